/*
 * Runs the payment pop-ups: questions that end in going on or cancelling, and a plain notice that
 * funds are short. A question's callbacks are stored by Ask, and the buttons, a newer question or
 * the window's disabling consume them through Answer, which empties the slots first so that no
 * callback runs twice. The failure panel adds state to this: Tell sets whether the outcome is
 * unknown, WatchPayment must follow it, and later player state updates may then change the body
 * text.
 */
#include "app/paid/PaymentPanels.h"

#include "app/common/CostSummary.h"
#include "app/paid/PaidNotices.h"
#include "foundation/Localization.h"
#include "platform/widgets/Label.h"
#include "server/backend/GamesparksConfigUpdater.h"
#include "server/backend/GamesparksCurrencyHelper.h"
#include "ui/windows/Windows.h"

namespace zelto {

void PaymentQuestionPanel::Describe(Fields<PaymentQuestionPanel>& layout) {
    layout.Handler("OnButtonOkClicked", &PaymentQuestionPanel::OnButtonOkClicked);
    layout.Handler("OnButtonCancelClicked", &PaymentQuestionPanel::OnButtonCancelClicked);
    layout.Optional("costSummary", &PaymentQuestionPanel::costSummary);
}

void PaymentQuestionPanel::ShowPrice(const std::string& currency, int amount) {
    // The summary is optional in the layout, so a panel without one skips the price.
    if (costSummary) costSummary->Show({CostSummary::PriceIn(currency, amount)});
}

void PaymentQuestionPanel::Ask(Action proceed, Action cancel, Action walkAway) {
    // A question still open is cancelled before its callbacks are overwritten; with none open,
    // onCancel is empty and nothing runs.
    Answer(onCancel);
    onProceed = std::move(proceed);
    onCancel = std::move(cancel);
    onWalkAway = std::move(walkAway);
    Windows::OpenModal(PanelName());
}

void PaymentQuestionPanel::Withdraw() {
    // Cleared before closing, so that OnDisable finds no cancel action to run.
    onProceed = onCancel = onWalkAway = nullptr;
    Windows::Close(PanelName());
}

void PaymentQuestionPanel::OnButtonOkClicked() {
    // Answered before the close, since OnDisable would otherwise count the closing window as a
    // cancel.
    Answer(onProceed);
    Windows::Close(PanelName());
}

void PaymentQuestionPanel::OnButtonCancelClicked() {
    // Taken out first because Answer empties all three slots; it then runs after the cancel
    // action.
    const Action walkAway = std::exchange(onWalkAway, nullptr);
    Answer(onCancel);
    if (walkAway) walkAway();
    Windows::Close(PanelName());
}

// The action is taken by value: callers pass onProceed or onCancel itself, which the next line
// empties. The slots are already free when it runs, so it may cause another Answer without
// repeating itself.
void PaymentQuestionPanel::Answer(Action action) {
    onProceed = onCancel = onWalkAway = nullptr;
    if (action) action();
}

const std::string& PaymentQuestionPanel::PanelName() const {
    return GetComponent<QXL_BaseWindow>()->NameWindow();
}

void ConfirmPaymentPanel::Describe(Fields<ConfirmPaymentPanel>& layout) {
    layout.Include<PaymentQuestionPanel>();
    layout.Required("textBox1", &ConfirmPaymentPanel::textBox1);
    layout.Required("textBox2", &ConfirmPaymentPanel::textBox2);
}

void ConfirmPaymentPanel::SetContentText(const std::string& text1, const std::string& text2) {
    textBox1->SetText(text1);
    textBox2->SetText(text2);
}

void ConfirmBoxPanel::Describe(Fields<ConfirmBoxPanel>& layout) {
    layout.Include<PaymentQuestionPanel>();
    layout.Required("bodyText", &ConfirmBoxPanel::bodyText);
}

void ConfirmBoxPanel::SetContentText(const std::string& body) {
    bodyText->SetText(body);
}

void FailedPaymentPanel::Describe(Fields<FailedPaymentPanel>& layout) {
    layout.Include<PaymentQuestionPanel>();
    layout.Required("titleText", &FailedPaymentPanel::titleText);
    layout.Required("itemText", &FailedPaymentPanel::itemText);
    layout.Required("bodyText", &FailedPaymentPanel::bodyText);
    layout.Required("failureIcon", &FailedPaymentPanel::failureIcon);
    layout.Required("noConnectionIcon", &FailedPaymentPanel::noConnectionIcon);
    // Trying again is the same answer as OK: it runs the proceed action.
    layout.Handler("OnButtonTryAgainClicked", &FailedPaymentPanel::OnButtonOkClicked);
}

void FailedPaymentPanel::Tell(const PaidResult& result, const std::string& item) {
    isUnknown = result.outcome == PaidOutcome::NoAnswer;
    // Drops the watch of an earlier purchase, so WatchPayment has to be called after this.
    paidCurrency.clear();
    titleText->SetText(Localization::GetString(isUnknown ? "lbl_oops" : "lbl_payment_failed"));
    itemText->SetText(item);
    failureIcon->SetActive(!isUnknown);
    noConnectionIcon->SetActive(isUnknown);
    bodyText->SetText(isUnknown || result.reason.empty()
                          ? Localization::GetString(isUnknown ? "dsc_no_connection" : "dsc_payment_failed")
                          : PaidNotices::RefusalInWords(result.reason));
}

void FailedPaymentPanel::OnCreate() {
    GamesparksConfigUpdater::I().onUserDataUpdate.Subscribe(this, [this](const std::string&) {
        // The subscription outlasts a single showing, so updates that come while the window is
        // closed are ignored.
        if (Windows::IsOpen(PanelName())) OnPlayerStateChanged();
    });
}

void FailedPaymentPanel::WatchPayment(const std::string& currency, int price, int held) {
    if (!isUnknown || price <= 0) return;
    paidCurrency = currency;
    // With 50 held and a price of 20 this is 30: a balance of 30 or less counts as the price
    // taken, 31 does not.
    paidDown = held - price;
    OnPlayerStateChanged();  // The state may have been read already.
}

void FailedPaymentPanel::OnPlayerStateChanged() {
    if (!isUnknown || paidCurrency.empty()) return;
    // Other spending can lower the balance as well, so the text says only that the purchase may
    // have landed. It stays until the next Tell, even if the balance rises again.
    if (GamesparksConfigUpdater::I().GetCurrencyAmount(paidCurrency) > paidDown) return;
    bodyText->SetText(Localization::GetString("dsc_purchase_may_have_landed"));
}

void InsufficientFundsPanel::Describe(Fields<InsufficientFundsPanel>& layout) {
    layout.Required("messageText", &InsufficientFundsPanel::messageText);
    layout.Required("costSummary", &InsufficientFundsPanel::costSummary);
}

void InsufficientFundsPanel::Init(const std::string& shortCurrency, int cost) {
    message =
        shortCurrency == GamesparksCurrencyHelper::kTicketCode ? "lbl_insufficient_funds_tickets" : DEFAULT_MESSAGE;
    currency = shortCurrency;
    price = cost;
    ShowMessage();  // A window that is still closing is not enabled anew.
}

void InsufficientFundsPanel::OnDisable() {
    // Back to the defaults, so a showing without a new Init has the general message and no price.
    // The currency can stay, as it is read only when the price is above 0.
    message = DEFAULT_MESSAGE;
    price = 0;
}

void InsufficientFundsPanel::ShowMessage() {
    messageText->SetText(Localization::GetString(message));
    // The balance as it is when the panel shows.
    costSummary->Show(price > 0 ? std::vector{CostSummary::PriceIn(currency, price)}
                                : std::vector<CostSummary::Price>{});
}

}  // namespace zelto
