/*
 * Fills the fonts and their names in step from JSON files on awaking, then prepares the button
 * picture.
 */
#include "content/library/FontManager.h"

#include "platform/core/Json.h"
#include "platform/core/Resources.h"
#include "platform/core/Services.h"

namespace zelto::ZeltoBuilder {
namespace {

/// The radius of the picture's corners, plus its lower edge at the bottom.
constexpr Insets kButtonBorder{.left = 20, .bottom = 26, .right = 20, .top = 20};

}  // namespace

void FontManager::DoAwake() {
    const Resources& resources = Service<Resources>();
    for (const std::string& name : resources.List(FONT_PATH, {".json"})) {
        const Json font = Json::Parse(resources.ReadText(name, {".json"}).value_or(""));
        newfonts.push_back({font["family"].AsString(), font["weight"].AsInt(Font::kRegular), font["italic"].AsBool()});
        newfontsNames.push_back(font["name"].AsString());
    }
    if (const SpritePtr picture = Sprite::Load("Sprites/DefaultButton")) {
        // The border is set on a copy, so that the loaded sprite stays as it is for other users.
        // Without the picture, `defaultButton` stays null.
        defaultButton = picture->Copy();
        defaultButton->border = kButtonBorder;
    }
}

}  // namespace zelto::ZeltoBuilder
