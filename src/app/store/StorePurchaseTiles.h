#pragma once

#include <optional>
#include <string>

#include "app/common/tiles/LobbyTile.h"

namespace zelto {

class Image;
class Label;

/// A tile that sells the shop item which its competition's name tags. Without one it shows no price and ignores taps.
class StorePurchaseTile : public LobbyTile {
public:
    static void Describe(Fields<StorePurchaseTile>& layout);

    /// The code of the currency that it sells; empty without a product.
    std::string SoldCurrency() const { return product ? (*product)["output"]["currency"].AsString() : ""; }

protected:
    void FillForStore(const Json& storeConfig) override;
    virtual void Buy() = 0;

    std::optional<Json> product;
    Ref<Node> spinner;

private:
    void OnClick();

    /// Holds the two below.
    Ref<Node> priceTag;
    Ref<Image> costIcon;
    Ref<Label> costText;
};

/// Sells an amount of a currency, or extra lives.
class StoreInnerPurchaseTileItem final : public StorePurchaseTile {
public:
    static void Describe(Fields<StoreInnerPurchaseTileItem>& layout);

private:
    void FillForStore(const Json& storeConfig) override;
    void Buy() override;

    Ref<Label> productText;
    /// The competition's name, where there is no product text: for extra lives, and without a product.
    Ref<Label> nameText;
};

/// Sells a mystery box. It works only in the lobby.
class StoreBoxPurchaseTileItem final : public StorePurchaseTile {
public:
    static void Describe(Fields<StoreBoxPurchaseTileItem>& layout) { layout.Include<StorePurchaseTile>(); }

private:
    void Buy() override;
};

}  // namespace zelto
