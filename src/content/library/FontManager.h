#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/LocalSingletonBehaviour.h"
#include "platform/graphics/Sprite.h"
#include "platform/text/TextStyle.h"

namespace zelto::ZeltoBuilder {

/// The fonts that games can name, of which the first is the default, and the picture of a game's button.
///
/// Each font is a file in assets/Fonts, such as `{"name": "Inter Bold", "family": "Inter", "weight": 700}`, and the
/// files' names set the order.
class FontManager final : public LocalSingletonBehaviour<FontManager> {
public:
    static constexpr std::string_view FONT_PATH = "Fonts";

    std::vector<Font> newfonts;
    /// In the order of `newfonts`.
    std::vector<std::string> newfontsNames;
    /// White, to be tinted, and with a border for drawing it in nine slices.
    SpritePtr defaultButton;

private:
    void DoAwake() override;
};

}  // namespace zelto::ZeltoBuilder
