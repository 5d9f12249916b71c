/*
 * Fills a souvenir's icon and, where the layout has them, its name and amount, choosing colours by
 * whether the player has it.
 */
#include "app/rewards/items/SouvenirItem.h"

#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace zelto {
namespace {

constexpr Color kMissingNameColor{0.501f, 0.501f, 0.501f, 1};
constexpr float kMissingIconAlpha = 0.4f;

}  // namespace

void SouvenirItem::Describe(Fields<SouvenirItem>& layout) {
    layout.Required("iconImage", &SouvenirItem::iconImage);
    layout.Optional("nameText", &SouvenirItem::nameText);
    layout.Optional("amountText", &SouvenirItem::amountText);
}

// Both looks are set in full on each call, so an item can be filled again after hasItem changes.
void SouvenirItem::Init(SpritePtr icon, const std::string& name, int amount, bool hasItem) {
    iconImage->SetSprite(std::move(icon));
    iconImage->SetGrey(hasItem ? 0 : 1);
    iconImage->SetAlpha(hasItem ? 1 : kMissingIconAlpha);
    // Optional in the layout, so the reference may be empty.
    if (nameText) {
        nameText->SetText(name);
        nameText->SetColor(hasItem ? Color::White() : kMissingNameColor);
    }
    if (amountText) amountText->SetText(std::to_string(amount));
}

}  // namespace zelto
