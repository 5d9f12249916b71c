#include "app/paid/ShopPurchase.h"

#include <optional>
#include <set>

#include "app/common/BackpackPrizeUtils.h"
#include "app/common/Lobby.h"
#include "app/paid/BoughtBoxPanel.h"
#include "app/paid/PaidNotices.h"
#include "app/paid/PaymentPanels.h"
#include "app/services/reporting/MixpanelWrapper.h"
#include "app/services/reporting/ZeltoABTweekUtils.h"
#include "content/sound/AudioWrapper.h"
#include "foundation/Localization.h"
#include "platform/core/Format.h"
#include "platform/core/Services.h"
#include "platform/core/Strings.h"
#include "server/PaidActions.h"
#include "server/UserData.h"
#include "server/backend/GamesparksConfigUpdater.h"
#include "server/backend/GamesparksCurrencyHelper.h"
#include "server/backend/GamesparksManager.h"
#include "ui/windows/MessagePanel.h"
#include "ui/windows/Windows.h"

namespace zelto::ShopPurchase {
namespace {

using namespace GamesparksCurrencyHelper;

constexpr const char* kPurchaseRoad = "purchase";

struct Order {
    Json product;
    Ref<Node> spinner;
    /// Before each try; may be empty.
    std::function<void()> prepare;
    /// Shows the reply's "purchasedItem"; what it books is booked once the purchase is known to be made. May be empty.
    std::function<void(const Json&)> deliver;
    /// Whether the item is a box, whose window shows what it held.
    bool isBox = false;
    /// What the player held of the price's currency when the purchase was first sent from this press.
    std::optional<int> held;

    void HideSpinner() const {
        if (spinner) spinner->SetActive(false);
    }
};

Json ActionOf(const Json& product) {
    return Json::Object({{"itemRef", product["itemRef"].AsString()}});
}

/// The items whose purchase a press waits for, and those whose player was told in this run that its outcome is not
/// known: either learns how it went by itself. A purchase learnt otherwise, as at the start after the app was ended
/// while it waited, is told by the lobby, which opens a box as well.
struct Purchases {
    std::multiset<std::string> awaited;
    std::set<std::string> toldUnknown;
    std::vector<Json> learntElsewhere;
};

bool IsBox(const Json& item) {
    return GetCurrencyTypeFromCode(item["output"]["currency"].AsString()) == GamesparksCurrencyType::Box;
}

/// "You got 1 life."
std::string GotText(const Json& item) {
    const Json output = item["output"];
    return Format(Localization::GetString("dsc_purchase_got"),
                  AmountText(output["amount"].AsInt(), output["currency"].AsString()));
}

bool IsFollowed(const Json& action) {
    const Purchases& purchases = Service<Purchases>();
    const std::string item = action["itemRef"].AsString();
    return purchases.awaited.contains(item) || purchases.toldUnknown.contains(item);
}

Task<> OnTryPurchase(Order order);

/// Has the panel ask whether to send the order. In a scene without that panel the order lapses.
void Ask(const Ref<PaymentQuestionPanel>& panel, const Order& order, std::function<void()> walkAway = {}) {
    if (!panel) return;
    panel->ShowPrice(order.product["inputType"].AsString(), order.product["inputAmt"].AsInt());
    panel->Ask([order] { OnTryPurchase(order); }, [order] { order.HideSpinner(); }, std::move(walkAway));
}

/// Tells what the purchase brought: by its box window, and before that, when it was not this press that made it, by
/// a message that says so.
void Deliver(const Order& order, const Json& item, bool isEarlier) {
    order.HideSpinner();
    const auto deliver = [order, item] {
        if (order.deliver) order.deliver(item);
    };
    if (!isEarlier || !QXL_WindowManager::Inited()) return deliver();
    if (order.isBox) return MessagePanel::ShowNews("lbl_earlier_purchase", "dsc_box_held", deliver);
    deliver();
    MessagePanel::ShowNews("lbl_earlier_purchase", GotText(item));
}

/// The purchase, unknown a moment ago, has been learnt: the "no connection" panel that is still up gives way to it.
void TellLearnt(const Order& order, const Ref<FailedPaymentPanel>& panel, const PaidResult& result) {
    if (!panel || !Windows::IsOpen(panel->GetComponent<QXL_BaseWindow>()->NameWindow())) return;
    panel->Withdraw();
    if (!result.IsDone()) {
        panel->Tell(result, ItemName(order.product));
        return Ask(panel, order);
    }
    Deliver(order, result.reply["purchasedItem"], false);
    if (!order.isBox) TellMade(result.reply["purchasedItem"]);
}

/// Its outcome is not known. Trying again sends the same purchase; cancelling walks away from it, so that nothing is
/// sent for it unless the item is pressed again.
void AskAfterNoAnswer(const Ref<FailedPaymentPanel>& panel, const Order& order) {
    if (!panel) return;
    WhenLearnt(*panel, order.product, [order, panel](const PaidResult& result) { TellLearnt(order, panel, result); });
    panel->WatchPayment(order.product["inputType"].AsString(), order.product["inputAmt"].AsInt(),
                        order.held.value_or(0));
    Ask(panel, order, [order, panel] {
        if (panel) PaidNotices::StopWaiting(*panel);
        WalkAway(order.product);
    });
}

Task<> OnTryPurchase(Order order) {
    // A press of Try again learns the outcome itself, which is then told once.
    if (const auto panel = Windows::Get<FailedPaymentPanel>(WindowNames::kFailedPaymentPanel))
        PaidNotices::StopWaiting(*panel);
    if (order.prepare) order.prepare();
    const std::string item = order.product["itemRef"].AsString();
    Purchases& purchases = Service<Purchases>();
    const auto awaited = purchases.awaited.insert(item);
    if (!order.held) order.held = GamesparksConfigUpdater::I().GetCurrencyAmount(order.product["inputType"].AsString());
    const PaidResult result = co_await Purchase(order.product);
    purchases.awaited.erase(awaited);
    if (result.outcome == PaidOutcome::NoAnswer) purchases.toldUnknown.insert(item);
    if (result.IsDone()) co_return Deliver(order, result.reply["purchasedItem"], result.isEarlier);
    if (!QXL_WindowManager::Inited()) co_return;
    // A player who has left the item's screen meanwhile is not asked about it over another: they walked away from it.
    if (!order.spinner || !order.spinner->IsActiveInHierarchy()) {
        order.HideSpinner();
        if (result.outcome == PaidOutcome::NoAnswer) WalkAway(order.product);
        co_return;
    }
    if (result.outcome == PaidOutcome::NotKept) {
        order.HideSpinner();
        co_return PaidNotices::TellNotKept();
    }
    const auto panel = Windows::Get<FailedPaymentPanel>(WindowNames::kFailedPaymentPanel);
    if (panel) panel->Tell(result, ItemName(order.product));
    result.outcome == PaidOutcome::NoAnswer ? AskAfterNoAnswer(panel, order) : Ask(panel, order);
}

bool IsPending(const Json& product) {
    const Json purchase = ActionOf(product);
    return PaidActions::I().IsPending(kPurchaseRoad, [&](const Json& action) { return action == purchase; });
}

/// Answers whether to go on to the confirmation. A player who is short of the price is told so.
bool Begin(const Json& product, Node& spinner, std::string_view sound) {
    if (spinner.IsActive()) return false;
    const std::string currency = product["inputType"].AsString();
    const int price = product["inputAmt"].AsInt();
    // A purchase that waits for its outcome may have been paid already: it is taken up whatever the balance.
    if (!IsPending(product) && !GamesparksConfigUpdater::I().UserHaveCurrency(currency, price)) {
        Windows::Get<InsufficientFundsPanel>(WindowNames::kInsufficientFundsPanel)->Init(currency, price);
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

void BookItem(const Json& item) {
    if (Strings::ToLower(item["output"]["currency"].AsString()) == kExtraLifeCode) {
        UserData::I().needShowBoomNotification = true;
        UserData::I().ReloadUser();
    }
    ReportDebit(item);
    ReportCredit(item);
}

void BookBox(const Json& item) {
    ReportDebit(item);
    ReportBoxContents(item);
    GamesparksConfigUpdater::I().ForceUpdateConfig();
}

void ShowBox(const Json& item, const Ref<PrizeAppearAnimation>& animation) {
    // The animation is the lobby's: without it, the player has left the scene, and the backpack shows the prizes.
    if (!animation || !item.Has("boxRewards")) return;
    Windows::Get<BoughtBoxPanel>(WindowNames::kClaimMysteryBoxPanel)
        ->Init(item["boxRewards"], item["boxPrizes"], animation);
    Windows::OpenModal(WindowNames::kClaimMysteryBoxPanel);
}

/// The members of a purchase that hold the A/B values that it was first sent with.
constexpr const char* kVersion = "version";
constexpr const char* kExchangeVersion = "exchangeVersion";

Json FixVersions() {
    return Json::Object({{kVersion, ZeltoABTweekUtils::GetMissionsVersionTweek()},
                         {kExchangeVersion, ZeltoABTweekUtils::GetCurrencyExchangeVersionTweek()}});
}

/// The A/B value that a purchase was first sent with; one kept by an older version, which fixed fewer, takes today's.
int VersionOf(const Json& action, const char* member, int (*today)()) {
    return action[member].IsNumber() ? action[member].AsInt() : today();
}

/// Only the purchased item proves a purchase.
Task<PaidResult> SendPurchase(Json action, std::string requestId) {
    PaidResult result = AsPaidResult(co_await GamesparksManager::I().PurchaseInternalM4(
        action["itemRef"].AsString(), VersionOf(action, kVersion, ZeltoABTweekUtils::GetMissionsVersionTweek),
        VersionOf(action, kExchangeVersion, ZeltoABTweekUtils::GetCurrencyExchangeVersionTweek), requestId));
    if (result.IsDone() && !result.reply["purchasedItem"].IsObject()) result = {};
    co_return result;
}

void Book(const Json& action, const PaidResult& result) {
    if (!result.IsDone()) return;
    const Json item = result.reply["purchasedItem"];
    IsBox(item) ? BookBox(item) : BookItem(item);
    if (IsFollowed(action)) return;
    Service<Purchases>().learntElsewhere.push_back(item);
    // In the lobby it is told at once; otherwise when the lobby opens.
    const Ref<Lobby> lobby = Lobby::Find();
    if (lobby && lobby->IsActiveAndEnabled() && !lobby->IsLoading() && !Windows::IsOpen(WindowNames::kMessagePanel))
        TellLearntElsewhere(lobby->GetPrizeAppearAnimation());
}

}  // namespace

void AddRoads() {
    PaidActions::I().AddRoad(kPurchaseRoad, {.send = SendPurchase, .settled = Book, .fix = FixVersions});
}

Task<PaidResult> Purchase(Json product) {
    return PaidActions::I().Carry(kPurchaseRoad, ActionOf(product));
}

void WhenLearnt(const Tracked& owner, const Json& product, PaidNotices::OnLearnt onLearnt) {
    PaidNotices::WhenSettled(owner, kPurchaseRoad, ActionOf(product), std::move(onLearnt));
}

bool IsUnderWay() {
    return !Service<Purchases>().awaited.empty();
}

void WalkAway(const Json& product) {
    if (!PaidActions::I().Leave(kPurchaseRoad, ActionOf(product))) PaidNotices::TellLeaveNotKept();
}

bool TellLearntElsewhere(const Ref<PrizeAppearAnimation>& animation) {
    std::vector<Json>& learnt = Service<Purchases>().learntElsewhere;
    if (learnt.empty() || !animation) return false;
    const Json item = learnt.front();
    learnt.erase(learnt.begin());
    if (!IsBox(item)) {
        MessagePanel::ShowNews("lbl_earlier_purchase", GotText(item));
    } else {
        MessagePanel::ShowNews("lbl_earlier_purchase", "dsc_box_held", [item, animation] { ShowBox(item, animation); });
    }
    return true;
}

void TellMade(const Json& item) {
    MessagePanel::ShowNews("lbl_purchase_made", GotText(item));
}

std::optional<Json> FindProduct(const Json& shop, const std::string& itemRef) {
    for (const Json& item : shop["shopItems"].Items()) {
        if (item["itemRef"].AsString() == itemRef) return item;
    }
    return std::nullopt;
}

std::string AmountText(int amount, const std::string& currency) {
    return GetCurrencyAmountText(currency, amount);
}

std::string PriceText(const Json& product) {
    return AmountText(product["inputAmt"].AsInt(), product["inputType"].AsString());
}

std::string ItemName(const Json& product) {
    const std::string currency = product["output"]["currency"].AsString();
    if (GetCurrencyTypeFromCode(currency) == GamesparksCurrencyType::Box)
        return Localization::GetString("lbl_mystery_box");
    return Strings::ToUpper(AmountText(product["output"]["amount"].AsInt(), currency));
}

void BuyItem(const Json& product, const Ref<Node>& spinner) {
    if (!Begin(product, *spinner, "ok1")) return;
    const Json output = product["output"];
    const std::string name = GetCurrencyDisplayNameFromCode(output["currency"].AsString(), false);
    const auto panel = Windows::Get<ConfirmPaymentPanel>(WindowNames::kConfirmPaymentPanel);
    panel->SetContentText(Format(Localization::GetString("lbl_get_more_something"), name),
                          Format(Localization::GetString("lbl_please_confirm"),
                                 AmountText(output["amount"].AsInt(), output["currency"].AsString())));
    Ask(panel, {.product = product, .spinner = spinner});
}

void BuyBox(const Json& product, const Ref<Node>& spinner, const Ref<PrizeAppearAnimation>& animation,
            const std::function<void()>& onBought) {
    if (!Begin(product, *spinner, "store-tile")) return;
    const auto deliver = [animation, onBought](const Json& item) {
        ShowBox(item, animation);
        if (onBought) onBought();
    };
    const auto panel = Windows::Get<ConfirmBoxPanel>(WindowNames::kConfirmBoxPurchase);
    panel->SetContentText(Format(Localization::GetString("lbl_trade_in_box"), PriceText(product)));
    Ask(panel, {.product = product,
                .spinner = spinner,
                .prepare = [] { BackpackPrizeUtils::I().CacheUserInventory(); },
                .deliver = deliver,
                .isBox = true});
}

}  // namespace zelto::ShopPurchase
