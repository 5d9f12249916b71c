#include "content/library/FontManager.h"

namespace zelto::ZeltoBuilder {
namespace {

/// The radius of the picture's corners, plus its lower edge at the bottom.
constexpr Insets kButtonBorder{.left = 20, .bottom = 26, .right = 20, .top = 20};

}  // namespace

void FontManager::DoAwake() {
    const std::pair<const char*, Font> fonts[] = {
        {"Inter Display ExtraBold", {"Inter Display", Font::kExtraBold}},
        {"Inter Bold", {"Inter", Font::kBold}},
        {"Inter", {"Inter", Font::kRegular}},
        {"Noto Serif", {"Noto Serif", Font::kRegular}},
    };
    for (const auto& [name, font] : fonts) {
        newfonts.push_back(font);
        newfontsNames.emplace_back(name);
    }
    if (const SpritePtr picture = Sprite::Load("Sprites/DefaultButton")) {
        defaultButton = picture->Copy();
        defaultButton->border = kButtonBorder;
    }
}

}  // namespace zelto::ZeltoBuilder
