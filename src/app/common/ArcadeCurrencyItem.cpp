/*
 * Shows one amount beside its currency's icon, after `Init` has filled the two widgets that the
 * layout must supply.
 */
#include "app/common/ArcadeCurrencyItem.h"

#include "content/library/ResourceManager.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace zelto {

void ArcadeCurrencyItem::Describe(Fields<ArcadeCurrencyItem>& layout) {
    layout.Required("iconImage", &ArcadeCurrencyItem::iconImage);
    layout.Required("valueText", &ArcadeCurrencyItem::valueText);
}

void ArcadeCurrencyItem::Init(std::string code, int amount) {
    currency = std::move(code);
    value = amount;
    // `code` has been moved from by now, so the lookup has to use the member.
    iconImage->SetSprite(ResourceManager::GetArcadeCurrencySprite(currency));
    valueText->SetText(std::to_string(value));
}

}  // namespace zelto
