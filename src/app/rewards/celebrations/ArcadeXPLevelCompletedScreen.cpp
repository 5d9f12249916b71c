/*
 * Pays out level-up rewards with an animation, while making sure that closing early loses none.
 * Init builds a row per reward and keeps a claim for each one that has a payout. The button
 * streams these payouts one after another and then closes the window. OnDisable settles the claims
 * however the window closes, and Init settles leftovers before it fills the list anew.
 */
#include "app/rewards/celebrations/ArcadeXPLevelCompletedScreen.h"

#include "app/common/ArcadeCurrencyItem.h"
#include "app/rewards/TopBar.h"
#include "app/rewards/items/Payout.h"
#include "app/services/reporting/MixpanelWrapper.h"
#include "content/sound/AudioWrapper.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "server/UserData.h"
#include "server/backend/GamesparksConfigUpdater.h"
#include "server/backend/GamesparksCurrencyHelper.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

constexpr float kClaimDelay = 0.35f;

}  // namespace

void ArcadeXPLevelCompletedScreen::Describe(Fields<ArcadeXPLevelCompletedScreen>& layout) {
    using Self = ArcadeXPLevelCompletedScreen;
    layout.Required("levelText", &Self::levelText);
    layout.Required("winItemContent", &Self::winItemContent);
    layout.Required("winItemTemplate", &Self::winItemTemplate);
    layout.Required("fxCurrencyParent", &Self::fxCurrencyParent);
    layout.Required("fxCurrencyPrefab", &Self::fxCurrencyPrefab);
    layout.Required("claimButton", &Self::claimButton);
    layout.Handler("OnButtonClaimClicked", &Self::OnButtonClaimClicked);
}

void ArcadeXPLevelCompletedScreen::Init(const Json& levelUpReward, int stateRevision) {
    // Comes before the rows are destroyed and the list is refilled, so that payouts of an earlier
    // Init are still settled.
    SettleClaims();
    winItemContent->DestroyChildren();
    const int level = GamesparksConfigUpdater::I().GetUserLevel();
    levelText->SetText(std::to_string(level));

    const UserData& user = UserData::I();
    for (const Json& reward : levelUpReward.Items()) {
        const std::string currency = reward["currency"].AsString();
        const int amount = reward["amount"].AsInt();
        // A reward of zero or less is neither reported, shown nor paid.
        if (amount <= 0) continue;
        MixpanelWrapper::I().OnplayerLevelUpRewardReceive(user.UserID(), user.PlatformSignIn(),
                                                          GamesparksCurrencyHelper::GetCurrencyNameFromCode(currency),
                                                          amount, level);
        auto& row = winItemTemplate.Instantiate<ArcadeCurrencyItem>(*winItemContent);
        row.Init(currency, amount);
        // Create may give no payout; the row is then shown all the same, but nothing flies from
        // it.
        if (auto payout = Payout::Create(currency, amount, stateRevision)) claims.push_back({row, std::move(payout)});
    }
}

void ArcadeXPLevelCompletedScreen::OnEnable() {
    AudioWrapper::I().PlaySfx("xp-popover");
    // The last claim left the button blocked.
    claimButton->SetInteractable(true);
    TopBar::LiftAbove(GetNode());
}

void ArcadeXPLevelCompletedScreen::OnDisable() {
    // Pieces still in flight are removed first; then their payouts are settled.
    fxCurrencyParent->DestroyChildren();
    SettleClaims();
}

void ArcadeXPLevelCompletedScreen::OnButtonClaimClicked() {
    AudioWrapper::I().PlaySfx("claim-xp");
    claimButton->SetInteractable(false);
    IEAnimation();
}

Routine ArcadeXPLevelCompletedScreen::IEAnimation() {
    co_await Seconds(kClaimDelay);
    // Loops over a copy: the window may close during a wait, and SettleClaims then empties the
    // member. The copy also keeps the payouts alive.
    for (const Claim& claim : std::vector(claims)) {
        const Vec3 icon = claim.row->IconImage().GetNode().Position();
        claim.payout->Stream(fxCurrencyPrefab, *fxCurrencyParent, icon);
        co_await Seconds(Payout::kSecondsApart);
    }
    // Lowering the top bar undoes the lift made in OnEnable.
    Windows::Close(WindowNames::kArcadeXPLevelCompletedScreen, TopBar::Lower);
}

void ArcadeXPLevelCompletedScreen::SettleClaims() {
    // The list is emptied before the first payout is settled, so a further call finds nothing and
    // no claim is settled here twice.
    for (const Claim& claim : std::exchange(claims, {})) claim.payout->Settle();
}

}  // namespace zelto
