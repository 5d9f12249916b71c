#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/core/Maths.h"
#include "platform/layout/LayoutElement.h"

namespace zelto {

/// What all layouts share: colours, styles, pieces and clips, read from `layouts/theme` and `layouts/pieces`.
/// Reach it as `Service<Theme>()`.
class Theme {
public:
    Theme();

    /// The colour of a name such as "main", or of "#RRGGBB" or "#RRGGBBAA"; "/50" after either sets the opacity in
    /// per cent. Throws for anything else.
    Color ColorOf(std::string_view text) const;

    /// The `<Clip>` of that name. Throws when there is none.
    const LayoutElement& Clip(std::string_view name) const;

    /// The component that an element gets for carrying `attribute` when none of its own takes it, or null.
    const std::string* ComponentImpliedBy(std::string_view attribute) const;

    /// Replaces styles, pieces and includes in `element` and below it by what they stand for.
    void Expand(LayoutElement& element) const;

private:
    template <class Value>
    using Table = std::map<std::string, Value, std::less<>>;

    void Define(LayoutElement definition);
    void ApplyStyles(LayoutElement& element) const;
    bool ApplyStyle(LayoutElement& element, std::string_view name) const;

    Table<Color> colors;
    Table<LayoutElement> styles;  ///< By "Tag.name".
    Table<LayoutElement> pieces;
    Table<LayoutElement> clips;
    Table<std::string> implied;
};

}  // namespace zelto
