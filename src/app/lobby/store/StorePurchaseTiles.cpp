/*
 * Turns a store entry into a tile that sells a shop item. FillForStore finds the item by the
 * reference in the tile's name and keeps it in `product`, an optional on which the price tag, the
 * tap and the texts depend. The base class handles price and tap and leaves Buy to the derived
 * tiles, which choose between the flows for plain items and for boxes.
 */
#include "app/lobby/store/StorePurchaseTiles.h"

#include "app/lobby/LobbyScreen.h"
#include "app/lobby/store/ShopPurchase.h"
#include "app/lobby/store/StoreTags.h"
#include "app/lobby/tiles/LobbyTileForm.h"
#include "content/library/ResourceManager.h"
#include "platform/core/Strings.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "server/backend/GamesparksCurrencyHelper.h"

namespace zelto {

void StorePurchaseTile::Describe(Fields<StorePurchaseTile>& layout) {
    layout.Include<LobbyTile>();
    layout.Required("priceTag", &StorePurchaseTile::priceTag);
    layout.Required("costIcon", &StorePurchaseTile::costIcon);
    layout.Required("costText", &StorePurchaseTile::costText);
    layout.Required("spinner", &StorePurchaseTile::spinner);
    layout.Handler("OnClick", &StorePurchaseTile::OnClick);
}

// Each call replaces the product, so an item that has gone from the configuration also loses its
// price tag and its response to taps.
void StorePurchaseTile::FillForStore(const Json& storeConfig) {
    const auto itemRef = StoreTags::ItemRefOf(Wexor()->header.name);
    product = itemRef ? ShopPurchase::FindProduct(storeConfig, *itemRef) : std::nullopt;
    priceTag->SetActive(product.has_value());
    if (!product) return;
    costIcon->SetSprite(ResourceManager::GetArcadeCurrencySprite((*product)["inputType"].AsString()));
    costText->SetText(Strings::ToUpper(ShopPurchase::PriceText(*product)));
}

void StorePurchaseTile::OnClick() {
    // The Buy overrides dereference the product without a test of their own and rely on this one.
    if (product) Buy();
}

void StoreInnerPurchaseTileItem::Describe(Fields<StoreInnerPurchaseTileItem>& layout) {
    layout.Include<StorePurchaseTile>();
    layout.Required("productText", &StoreInnerPurchaseTileItem::productText);
    layout.Required("nameText", &StoreInnerPurchaseTileItem::nameText);
}

void StoreInnerPurchaseTileItem::FillForStore(const Json& storeConfig) {
    using namespace GamesparksCurrencyHelper;
    // The base goes first, because it sets the product that the rest of this method reads.
    StorePurchaseTile::FillForStore(storeConfig);
    // It stays if the cover fails.
    if (product) Form().ApplyGraphics(ResourceManager::GetArcadeCurrencySprite(SoldCurrency()));
    // Without a product the tile still gets a name, taken from the wexor's header.
    if (!product) {
        nameText->SetText(StoreTags::DisplayName(Wexor()->header.name));
        return;
    }
    // A tile of lives leaves its product line empty and says its amount as its name, in the player's words too.
    const std::string amount = ShopPurchase::AmountText((*product)["output"]["amount"].AsInt(), SoldCurrency());
    // The amount goes to one label only: "50 TOKENS" is put in productText, while an amount of
    // lives is put in nameText.
    const bool isLives = GetCurrencyTypeFromCode(SoldCurrency()) == GamesparksCurrencyType::EL;
    (isLives ? nameText : productText)->SetText(Strings::ToUpper(amount));
}

void StoreInnerPurchaseTileItem::Buy() {
    ShopPurchase::BuyItem(*product, spinner);
}

void StoreBoxPurchaseTileItem::Buy() {
    // Needs the lobby to be present, since the animation that presents the prizes is taken from
    // it.
    ShopPurchase::BuyBox(*product, spinner, LobbyScreen::Find()->GetPrizeAppearAnimation());
}

}  // namespace zelto
