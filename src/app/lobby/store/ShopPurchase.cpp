/*
 * Carries a purchase from the tap to the delivery. BuyItem and BuyBox first pass Begin, which
 * checks the balance and lights the spinner, then put an Order to a confirmation panel; a yes runs
 * OnTryPurchase, which sends the request through Purchase. Success goes to the order's deliver
 * function, while failure brings the same order to the failed-payment panel, whose yes tries
 * again. The spinner stays lit through that loop and marks the tile as busy.
 */
#include "app/lobby/store/ShopPurchase.h"

#include "app/lobby/store/PaymentPanels.h"
#include "app/rewards/prizes/BackpackPrizeUtils.h"
#include "app/rewards/prizes/ClaimMysteryBoxPanel.h"
#include "app/services/reporting/MixpanelWrapper.h"
#include "app/services/reporting/ZeltoABTweekUtils.h"
#include "content/sound/AudioWrapper.h"
#include "foundation/Localization.h"
#include "platform/core/Format.h"
#include "platform/core/Services.h"
#include "platform/core/Strings.h"
#include "server/UserData.h"
#include "server/backend/GamesparksConfigUpdater.h"
#include "server/backend/GamesparksCurrencyHelper.h"
#include "server/backend/GamesparksManager.h"
#include "server/backend/PendingActions.h"
#include "server/backend/WalletSnapshot.h"
#include "ui/windows/Windows.h"

namespace zelto::ShopPurchase {
namespace {

using namespace GamesparksCurrencyHelper;

// All that a try needs, copied into the panel's callbacks so that a retry has it again. The
// spinner belongs to the scene and may be gone when the reply comes, hence the test in
// HideSpinner.
struct Order {
    Json product;
    Ref<Node> spinner;
    /// Before each try; may be empty.
    std::function<void()> prepare;
    /// Gets the reply's "purchasedItem".
    std::function<void(const Json&)> deliver;

    void HideSpinner() const {
        if (spinner) spinner->SetActive(false);
    }
};

// Declared ahead because Ask and OnTryPurchase lead to each other: a failed try asks again.
Task<> OnTryPurchase(Order order);

/// Has the panel ask whether to send the order. In a scene without that panel the order lapses.
void Ask(const Ref<PaymentQuestionPanel>& panel, const Order& order) {
    if (!panel) return;
    panel->ShowPrice(order.product["inputType"].AsString(), order.product["inputAmt"].AsInt());
    // Both answers hold a copy of the order, as the player's choice comes after this function has
    // returned. Only the refusal hides the spinner; a yes leaves it lit for the request.
    panel->Ask([order] { OnTryPurchase(order); }, [order] { order.HideSpinner(); });
}

// The order is a parameter by value, so the coroutine owns it across the co_await even if the tile
// that began it is destroyed.
Task<> OnTryPurchase(Order order) {
    if (order.prepare) order.prepare();
    const std::optional<Json> reply = co_await Purchase(order.product);
    if (reply) {
        order.HideSpinner();
        order.deliver((*reply)["purchasedItem"]);
    } else if (QXL_WindowManager::Inited()) {
        // The spinner is left lit here, since the order stays open until this panel is answered.
        Ask(Windows::Get<PaymentQuestionPanel>(WindowNames::kFailedPaymentPanel), order);
    }
}

/// Answers whether to go on to the confirmation. A player who is short of the price is told so.
bool Begin(const Json& product, Node& spinner, std::string_view sound) {
    // An active spinner means that an earlier order is still open, so a second tap is dropped
    // before anything else.
    if (spinner.IsActive()) return false;
    const std::string currency = product["inputType"].AsString();
    // Shortage is found before the spinner is lit, so returning here does not leave the tile
    // marked as busy.
    if (!GamesparksConfigUpdater::I().UserHaveCurrency(currency, product["inputAmt"].AsInt())) {
        Windows::Get<InsufficientFundsPanel>(WindowNames::kInsufficientFundsPanel)->Init(currency);
        Windows::OpenModal(WindowNames::kInsufficientFundsPanel);
        return false;
    }
    spinner.SetActive(true);
    AudioWrapper::I().PlaySfx(sound);
    return true;
}

void ReportDebit(const Json& item) {
    const std::string currency = GetCurrencyNameFromCode(item["inputType"].AsString());
    const float price = item["inputAmt"].AsFloat();
    MixpanelWrapper::I().OnInnerStorePurchase(currency, "debit", price, "shop", item["packageRef"].AsString());
    MixpanelWrapper::I().OnIncrementTotalCurrencySpent(currency, price);
}

void ReportCredit(const Json& item) {
    const std::string currency = GetCurrencyNameFromCode(item["output"]["currency"].AsString());
    const float amount = item["output"]["amount"].AsFloat();
    MixpanelWrapper::I().OnInnerStorePurchase(currency, "credit", amount, "shop", item["packageRef"].AsString());
    MixpanelWrapper::I().OnIncrementTotalCurrencyPurchased(currency, amount);
}

// Reports each content of the box under the box's own currency code. A box with 50 of one currency
// and two prizes makes three reports, the last two with an amount of 1.
void ReportBoxContents(const Json& item) {
    const auto report = [box = item["output"]["currency"].AsString()](const std::string& what, int amount) {
        const UserData& user = UserData::I();
        MixpanelWrapper::I().OnGatchaBoxRewardReceive(user.UserID(), user.PlatformSignIn(), what, amount, box);
    };
    for (const Json& reward : item["boxRewards"].Items()) {
        report(GetCurrencyNameFromCode(reward["currency"].AsString()), reward["amount"].AsInt());
    }
    for (const Json& prize : item["boxPrizes"].Items()) report(prize["prizeRef"].AsString(), 1);
}

void DeliverItem(const Json& item) {
    if (Strings::ToLower(item["output"]["currency"].AsString()) == kExtraLifeCode) {
        UserData::I().needShowBoomNotification = true;
        UserData::I().ReloadUser();
    }
    ReportDebit(item);
    ReportCredit(item);
}

void DeliverBox(const Json& item, const Ref<PrizeAppearAnimation>& animation) {
    // The animation is the lobby's: without it, the player has left the scene. A box that is known only from the
    // player state has no list of contents to open; the backpack shows them.
    if (animation && item.Has("boxRewards")) {
        Windows::Get<ClaimMysteryBoxPanel>(WindowNames::kClaimMysteryBoxPanel)
            ->Init(item["boxRewards"], item["boxPrizes"], animation);
        Windows::OpenModal(WindowNames::kClaimMysteryBoxPanel);
    }
    // The reports and the update of the configuration run even if no window was opened, since the
    // purchase has been made either way.
    ReportDebit(item);
    ReportBoxContents(item);
    GamesparksConfigUpdater::I().ForceUpdateConfig();
}

}  // namespace

// Answers with the reply, or with nothing if the purchase counts as failed. A request that got no
// answer may still have gone through, so in that case the wallet decides.
Task<std::optional<Json>> Purchase(Json product) {
    const std::string itemRef = product["itemRef"].AsString();
    // The action's text holds the itemRef, so different items are kept under different keys in
    // PendingActions.
    const std::string action = "PURCHASE_INTERNAL_4 " + itemRef;
    PendingActions& pending = Service<PendingActions>();
    // Taken before the request is sent; a later snapshot could already contain the change it is
    // meant to reveal.
    const WalletSnapshot before;
    const GSDataResponse reply = co_await GamesparksManager::I().PurchaseInternalM4(
        itemRef, ZeltoABTweekUtils::GetMissionsVersionTweek(), pending.IdFor(action));
    pending.Conclude(action, reply);
    if (reply.success) co_return Json::Parse(reply.json);

    const Json output = product["output"];
    // An answered failure is final, and the wallet is not consulted. Without an answer both signs
    // are required: for a price of 10 that buys 500, the 10 spent without the 500 gained still
    // counts as a failure.
    if (reply.answered || !before.ShowsSpent(product["inputType"].AsString(), product["inputAmt"].AsInt()) ||
        !before.ShowsGained(output["currency"].AsString(), output["amount"].AsInt())) {
        co_return std::nullopt;
    }
    pending.Settle(action);
    // Shaped like the server's reply, so OnTryPurchase can read "purchasedItem" without knowing
    // how the purchase was confirmed.
    co_return Json::Object({{"purchasedItem", product}});
}

std::optional<Json> FindProduct(const Json& shop, const std::string& itemRef) {
    for (const Json& item : shop["shopItems"].Items()) {
        if (item["itemRef"].AsString() == itemRef) return item;
    }
    return std::nullopt;
}

std::string AmountText(int amount, const std::string& currency) {
    // Only an amount of exactly 1 takes the singular name; 0 gets the plural.
    return ToText(amount) + " " + GetCurrencyDisplayNameFromCode(currency, amount == 1);
}

std::string PriceText(const Json& product) {
    return AmountText(product["inputAmt"].AsInt(), product["inputType"].AsString());
}

void BuyItem(const Json& product, const Ref<Node>& spinner) {
    if (!Begin(product, *spinner, "ok1")) return;
    const Json output = product["output"];
    // The plural name serves both texts, whatever the amount.
    const std::string name = GetCurrencyDisplayNameFromCode(output["currency"].AsString(), false);
    const auto panel = Windows::Get<ConfirmPaymentPanel>(WindowNames::kConfirmPaymentPanel);
    panel->SetContentText(Format(Localization::GetString("lbl_get_more_something"), name),
                          Format(Localization::GetString("lbl_please_confirm"), output["amount"].AsInt(), name));
    Ask(panel, {.product = product, .spinner = spinner, .deliver = DeliverItem});
}

void BuyBox(const Json& product, const Ref<Node>& spinner, const Ref<PrizeAppearAnimation>& animation,
            const std::function<void()>& onBought) {
    if (!Begin(product, *spinner, "store-tile")) return;
    // `onBought` runs after the delivery, so an order that is given up never reaches it.
    const auto deliver = [animation, onBought](const Json& item) {
        DeliverBox(item, animation);
        if (onBought) onBought();
    };
    const auto panel = Windows::Get<ConfirmBoxPanel>(WindowNames::kConfirmBoxPurchase);
    panel->SetContentText(Format(Localization::GetString("lbl_trade_in_box"), PriceText(product)));
    // The inventory is cached anew ahead of each try, retries included, so that this precedes
    // whichever request succeeds.
    Ask(panel, {.product = product,
                .spinner = spinner,
                .prepare = [] { BackpackPrizeUtils::I().CacheUserInventory(); },
                .deliver = deliver});
}

}  // namespace zelto::ShopPurchase
