#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/layout/Fields.h"

namespace zelto {

class Button;
class ArcadeCurrencyItem;
class FailedPaymentPanel;
class Label;
struct PaidResult;

/// Trades gems for tokens: three offers, each bought with one press.
class ArcadeMoreTokenPanel final : public Component {
public:
    static void Describe(Fields<ArcadeMoreTokenPanel>& layout);

    /// Runs when the window has closed after a trade. It lapses with the next reply, whatever that is.
    std::function<void()> onSuccessPurchase;

private:
    void OnEnable() override;

    void ShowOffer(size_t row, const Json& item);
    Task<> OnPurchaseClick(int row);
    /// Books a trade that was made: the reply's player state.
    static void Traded(const PaidResult& result);
    /// A trade, unknown a moment ago, has been learnt while "no connection" is still said: the message gives way to it.
    static void TellLearnt(const Ref<FailedPaymentPanel>& failure, const std::string& item, const PaidResult& result);
    void OnCloseClick();

    /// One of each for every offer.
    std::vector<Ref<Label>> txtInput, txtOutput;
    std::vector<Ref<Button>> purchaseButton;
    Ref<Node> spinner;
    /// What the player holds to trade with; may be absent.
    Ref<ArcadeCurrencyItem> gemBalance;
    /// A trade is under way, or has been made in this showing.
    bool trading = false;
};

}  // namespace zelto
