#pragma once

#include <memory>

#include "platform/core/Json.h"
#include "platform/layout/Fields.h"

namespace zelto {

class ArcadeCurrencyItem;
class Button;
class Label;
class Payout;

/// Shows the level just reached and its rewards. Claiming them flies the tokens and tickets to the top bar and closes
/// the window; whatever has not landed by then is added as it closes.
class ArcadeXPLevelCompletedScreen final : public Component {
public:
    static void Describe(Fields<ArcadeXPLevelCompletedScreen>& layout);

    /// `levelUpReward` is an array of {"currency", "amount"}. `stateRevision` is that of the player state which lacks
    /// its tokens and tickets.
    void Init(const Json& levelUpReward, int stateRevision);

private:
    struct Claim {
        Ref<ArcadeCurrencyItem> row;
        std::shared_ptr<Payout> payout;
    };

    void OnEnable() override;
    void OnDisable() override;

    void OnButtonClaimClicked();
    Routine IEAnimation();
    void SettleClaims();

    Ref<Label> levelText;
    Ref<Node> winItemContent, fxCurrencyParent;
    Template winItemTemplate, fxCurrencyPrefab;
    Ref<Button> claimButton;
    std::vector<Claim> claims;
};

}  // namespace zelto
