#pragma once

#include <string_view>

#include "platform/layout/LayoutElement.h"
#include "platform/widgets/RectTransform.h"

namespace zelto {

/// Gathers the attributes that any element may have for its transform and its rectangle.
class NodeAttributes {
public:
    explicit NodeAttributes(Node& node) : node(node) {}

    /// Answers false for an attribute that is not one of them.
    bool Read(const LayoutAttribute& attribute);
    void Apply(RectTransform* rect) const;

private:
    Node& node;
    LayoutHints hints;
    /// On each axis, where in its parent it goes.
    std::array<Alignment, 2> anchor{Alignment::Stretch, Alignment::Stretch};
    Vec2 shift{0};
    std::optional<Vec2> pivot;
};

}  // namespace zelto
