#pragma once

#include <functional>
#include <string>

#include "platform/layout/Fields.h"
#include "server/PaidActions.h"

namespace zelto {

class CostSummary;
class Label;

/// A pop-up that asks whether to go on with a purchase. Each question gets exactly one answer: it counts as cancelled
/// when another takes its place, or the window is closed by something else.
class PaymentQuestionPanel : public Component {
public:
    using Action = std::function<void()>;

    static void Describe(Fields<PaymentQuestionPanel>& layout);

    /// Opens the window. `walkAway` (may be empty) is run after `cancel` only when the player presses cancel.
    void Ask(Action proceed, Action cancel, Action walkAway = {});
    /// Says what going on costs, where the panel has room for it.
    void ShowPrice(const std::string& currency, int amount);
    /// Closes the window without an answer: the question has lost its point.
    void Withdraw();

protected:
    void OnButtonOkClicked();
    const std::string& PanelName() const;

private:
    void OnDisable() override { Answer(onCancel); }

    void OnButtonCancelClicked();
    /// Forgets both actions, then runs this one.
    void Answer(Action action);

    Action onProceed, onCancel, onWalkAway;
    Ref<CostSummary> costSummary;
};

class ConfirmPaymentPanel final : public PaymentQuestionPanel {
public:
    static void Describe(Fields<ConfirmPaymentPanel>& layout);

    void SetContentText(const std::string& text1, const std::string& text2);

private:
    Ref<Label> textBox1, textBox2;
};

class ConfirmBoxPanel final : public PaymentQuestionPanel {
public:
    static void Describe(Fields<ConfirmBoxPanel>& layout);

    void SetContentText(const std::string& body);

private:
    Ref<Label> bodyText;
};

/// Going on means trying again.
class FailedPaymentPanel final : public PaymentQuestionPanel {
public:
    static void Describe(Fields<FailedPaymentPanel>& layout);

    /// Tells, until the next call, why the purchase of `item` was not made, in the service's own words, or that its
    /// outcome is not known for want of a connection: then it may have been made, and trying again makes it at most
    /// once. `item` names what was being bought as the screen that sold it does; its price is `ShowPrice`'s.
    void Tell(const PaidResult& result, const std::string& item);
    /// While the outcome is said to be unknown: once the player state shows `currency` down by `price` from `held`,
    /// which the player had before the purchase, says that it may have gone through, and that trying again checks
    /// that without paying twice.
    void WatchPayment(const std::string& currency, int price, int held);

private:
    void OnCreate() override;
    /// At each change of the player state while the window is open.
    void OnPlayerStateChanged();

    Ref<Label> titleText, itemText, bodyText;
    Ref<Node> failureIcon, noConnectionIcon;
    bool isUnknown = false;
    /// What `WatchPayment` looks for; no currency when nothing.
    std::string paidCurrency;
    int paidDown = 0;  ///< The amount held that shows the payment.
};

/// Tells the player that they cannot afford something.
class InsufficientFundsPanel final : public Component {
public:
    static void Describe(Fields<InsufficientFundsPanel>& layout);

    /// Chooses the message of the next showing, by the currency that is short. With a `cost` above 0 the panel also
    /// says what it costs and what the player holds.
    void Init(const std::string& shortCurrency, int cost = 0);

private:
    static constexpr const char* DEFAULT_MESSAGE = "lbl_insufficient_funds";

    void OnEnable() override { ShowMessage(); }
    void OnDisable() override;

    void ShowMessage();

    Ref<Label> messageText;
    Ref<CostSummary> costSummary;
    /// The price of the next showing, none when 0.
    std::string currency;
    int price = 0;
    /// A string key.
    std::string message = DEFAULT_MESSAGE;
};

}  // namespace zelto
