/*
 * Sells one mystery box from the backpack: a tap looks the product up in the shop document and
 * passes it to `ShopPurchase` with the lobby's prize animation, and a successful purchase comes
 * back as `onPurchaseSuccess`.
 */
#include "app/rewards/prizes/BoxTrade.h"

#include "app/common/Lobby.h"
#include "app/paid/ShopPurchase.h"
#include "content/sound/AudioWrapper.h"
#include "server/backend/GamesparksConfigUpdater.h"

namespace zelto {
namespace {

constexpr char kBoxItemRef[] = "shopPurchase_015";

}  // namespace

void BoxTrade::Describe(Fields<BoxTrade>& layout) {
    layout.Required("spinner", &BoxTrade::spinner);
    layout.Handler("GetPrizesButton_Click", &BoxTrade::GetPrizesButton_Click);
}

void BoxTrade::GetPrizesButton_Click() {
    const Json shop = GamesparksConfigUpdater::I().Document(GamesparksConfigUpdater::Kind::Shop);
    const std::optional<Json> product = ShopPurchase::FindProduct(shop, kBoxItemRef);
    const Ref<Lobby> lobby = Lobby::Find();
    // Both are checked before the sound, so a tap that cannot buy stays silent.
    if (!product || !lobby) return;
    AudioWrapper::I().PlaySfx("tap");
    ShopPurchase::BuyBox(*product, spinner, lobby->PrizeAppearAnimationForBackpack(),
                         WhileAlive(this, [this] { onPurchaseSuccess.Raise(); }));
}

}  // namespace zelto
