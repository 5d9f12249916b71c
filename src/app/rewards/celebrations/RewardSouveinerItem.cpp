/*
 * Fills in a single souvenir, with one flag deciding text colour, greyness and effects together.
 */
#include "app/rewards/celebrations/RewardSouveinerItem.h"

#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace zelto {

void RewardSouveinerItem::Describe(Fields<RewardSouveinerItem>& layout) {
    layout.Required("nameText", &RewardSouveinerItem::nameText);
    layout.Required("iconImage", &RewardSouveinerItem::iconImage);
    layout.Required("backgroundEffect", &RewardSouveinerItem::backgroundEffect);
    layout.Required("shinyEffect", &RewardSouveinerItem::shinyEffect);
}

void RewardSouveinerItem::Init(const std::string& name, SpritePtr icon, bool isUnlocked) {
    nameText->SetText(name);
    nameText->SetColor(isUnlocked ? Color::White() : Color::Hex(0x808080));
    iconImage->SetGrey(isUnlocked ? 0 : 1);
    backgroundEffect->SetActive(isUnlocked);
    // Must come before the icon is moved away below, which may leave it empty. A souvenir that is
    // won but has no picture gets the background effect without the shine.
    shinyEffect->SetActive(isUnlocked && icon);
    iconImage->SetSprite(std::move(icon));
}

}  // namespace zelto
