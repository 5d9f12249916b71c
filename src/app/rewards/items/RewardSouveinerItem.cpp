/*
 * Switches the two win effects and leaves the icon, name and grey state to SouvenirItem, with a
 * fixed amount of 1.
 */
#include "app/rewards/items/RewardSouveinerItem.h"

#include "platform/layout/Fields.h"

namespace zelto {

void RewardSouveinerItem::Describe(Fields<RewardSouveinerItem>& layout) {
    layout.Include<SouvenirItem>();
    layout.Required("backgroundEffect", &RewardSouveinerItem::backgroundEffect);
    layout.Required("shinyEffect", &RewardSouveinerItem::shinyEffect);
}

void RewardSouveinerItem::Init(const std::string& name, SpritePtr icon, bool isUnlocked) {
    backgroundEffect->SetActive(isUnlocked);
    // Without an icon there is nothing to shine on; the test must precede the move below.
    shinyEffect->SetActive(isUnlocked && icon);
    SouvenirItem::Init(std::move(icon), name, 1, isUnlocked);
}

}  // namespace zelto
