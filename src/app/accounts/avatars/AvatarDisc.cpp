/*
 * Draws a player's avatar in layers: a coloured disc with letters, the picture and a frame. The
 * picture's loading is left to AvatarBinding.
 */
#include "app/accounts/avatars/AvatarDisc.h"

#include <array>
#include <numeric>

#include "app/accounts/avatars/AvatarBinding.h"
#include "platform/core/Strings.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace zelto {
namespace {

constexpr std::array kDiscColors = {Color::Hex(0xFF5C8A), Color::Hex(0x1FA7E8), Color::Hex(0xFF7A45),
                                    Color::Hex(0x16A5A0), Color::Hex(0x2FB56B), Color::Hex(0xC98200),
                                    Color::Hex(0xB83BB0), Color::Hex(0x3447B8)};

// Sums the code points, so the colour needs no storing: "Al" is 65 + 108 = 173, and 173 % 8 picks
// colour 5. An empty name gets colour 0.
Color ColorOfName(const std::string& name) {
    const std::u32string letters = Strings::ToCodePoints(name);
    return kDiscColors[std::accumulate(letters.begin(), letters.end(), std::size_t{0}) % kDiscColors.size()];
}

}  // namespace

void AvatarDisc::Describe(Fields<AvatarDisc>& layout) {
    layout.Part("disc", &AvatarDisc::disc);
    layout.Part("frame", &AvatarDisc::frame);
    layout.Part("lettersText", &AvatarDisc::lettersText);
    layout.Part("avatarBinding", &AvatarDisc::avatarBinding);
}

void AvatarDisc::SetName(const std::string& name) {
    SetName(name, Strings::ToUpper(Strings::Substring(name, 0, 1)));
}

void AvatarDisc::SetName(const std::string& name, const std::string& letters) {
    disc->SetColor(ColorOfName(name));
    lettersText->SetText(letters);
}

void AvatarDisc::SetAvatar(const std::string& url) {
    // The binding would keep the old player's picture until the new one came. An unchanged address
    // keeps its picture, which avoids a flicker.
    if (url != avatarBinding->AvatarUrl()) avatarBinding->ApplyTexture(nullptr);
    avatarBinding->SetAvatar(url);
}

void AvatarDisc::SetFrame(SpritePtr sprite) {
    // The null test must precede the move, which empties sprite.
    frame->SetActive(sprite != nullptr);
    frame->SetSprite(std::move(sprite));
}

}  // namespace zelto
