/*
 * Runs the end of a stage run: it sends the score, fills the window from the reply, then animates
 * tickets, quests and reward windows in turn. Init drives this and opens the window through its
 * callback only once ShowResult has filled it. The reply's player state is held back during the
 * ticket and quest animations and applied after them, or in OnDisable if the window closes
 * earlier. The play again button follows the bet block, the player's currency and entries already
 * paid for.
 */
#include "app/competitions/play/ArcadeScoreScreen.h"

#include "app/common/ArcadeCurrencyItem.h"
#include "app/common/BackpackPrizeUtils.h"
#include "app/common/TransitionManager.h"
#include "app/competitions/play/BetScalingBlock.h"
#include "app/competitions/play/PlayManager.h"
#include "app/competitions/play/QuestSlot.h"
#include "app/paid/RunEntry.h"
#include "app/rewards/TopBar.h"
#include "app/rewards/items/Payout.h"
#include "app/rewards/prizes/PrizeAppearAnimation.h"
#include "app/services/reporting/MixpanelWrapper.h"
#include "content/sound/AudioWrapper.h"
#include "foundation/Localization.h"
#include "platform/core/Format.h"
#include "platform/widgets/Label.h"
#include "server/ScoreOutbox.h"
#include "server/UserData.h"
#include "server/backend/GamesparksConfigUpdater.h"
#include "server/backend/GamesparksCurrencyHelper.h"
#include "ui/effects/Tween.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

// Zero width at full height, so the ticket is invisible until IEAnimation unfolds it sideways.
constexpr Vec3 kTicketFolded(0, 1, 1);
constexpr float kTicketDelay = 0.35f;
constexpr int kMostTicketIcons = 100;

/// Ahead of the backend's word, and without changing the level; the top level has no progress.
void AddExperience(int experience) {
    GamesparksConfigUpdater& config = GamesparksConfigUpdater::I();
    if (config.UserInfos()["xpInfos"]["currentLevelDeltaXP"].AsInt() != 0) config.AddUserLevelProgress(experience);
}

/// The player's level once the run has counted: the reply's, whose player state waits until the rewards are shown.
int LevelAfter(const Json& reply) {
    const Json level = reply["userInfos"]["xpInfos"]["level"];
    return level.IsNumber() ? level.AsInt() : GamesparksConfigUpdater::I().GetUserLevel();
}

void ReportReward(const char* currencyType, int amount) {
    const Json& stage = TransitionManager::I().CurrentStage();
    MixpanelWrapper::I().OnGameEndRewardReceive(UserData::I().UserID(), UserData::I().PlatformSignIn(), currencyType,
                                                amount, stage["stageRef"].AsString(), stage["wexorID"].AsString());
}

}  // namespace

void ArcadeScoreScreen::Describe(Fields<ArcadeScoreScreen>& layout) {
    layout.Include<ScoreScreen>();
    layout.Required("ticketsValue", &ArcadeScoreScreen::ticketsValue);
    layout.Required("perkTicketBonusText", &ArcadeScoreScreen::perkTicketBonusText);
    layout.Required("paidBetText", &ArcadeScoreScreen::paidBetText);
    layout.Required("ticket", &ArcadeScoreScreen::ticket);
    layout.Required("fxCurrencyParent", &ArcadeScoreScreen::fxCurrencyParent);
    layout.Required("fxCurrencyPrefab", &ArcadeScoreScreen::fxCurrencyPrefab);
    // May be left out of the layout, as the class gives it a default.
    layout.Optional("ticketAnimationDuration", &ArcadeScoreScreen::ticketAnimationDuration);
    layout.Required("questSlots", &ArcadeScoreScreen::questSlots);
    layout.Required("prizeAppearAnimation", &ArcadeScoreScreen::prizeAppearAnimation);
    layout.Required("betScalingBlock", &ArcadeScoreScreen::betScalingBlock);
    layout.Required("costItem", &ArcadeScoreScreen::costItem);
    layout.Required("playAgainButton", &ArcadeScoreScreen::playAgainButton);
    layout.Required("moreTokensButton", &ArcadeScoreScreen::moreTokensButton);
    layout.Handler("OnPlayAgainClicked", &ArcadeScoreScreen::OnPlayAgainClicked);
    layout.Handler("OnMoreTokensClicked", &ArcadeScoreScreen::OnMoreTokensClicked);
}

Task<> ArcadeScoreScreen::Init(float value, float nbrOfCommon, float nbrOfRare, float nbrOfEpic, float nbrOfLegendary,
                               std::function<void()> callback) {
    // Subscribed ahead of the block's Init, because that ends in UpdateUI, which raises the event.
    betScalingBlock->onBetUpdated.Resubscribe(this, &ArcadeScoreScreen::UpdateButtonPlayAgain);
    const Json stage = TransitionManager::I().CurrentStage();
    const std::string stageRef = stage["stageRef"].AsString();
    betScalingBlock->Init(stageRef);
    SetScore(value);
    MixpanelWrapper::I().OnGameEndScoreReceive(UserData::I().UserID(), UserData::I().PlatformSignIn(), ToInt(value),
                                               stageRef, stage["wexorID"].AsString());
    BackpackPrizeUtils::I().CacheUserInventory();

    result = co_await ArcadeRunResult::Send({stageRef, ToInt(value), ToInt(nbrOfCommon), ToInt(nbrOfRare),
                                             ToInt(nbrOfEpic), ToInt(nbrOfLegendary), UserData::I().currentEntryId});
    // Cleared before ShowResult, whose PrepareMissionUnlock already writes to it. Otherwise a
    // prize or stage from the previous run would be presented again.
    unlocks = {};
    ShowResult();
    callback();
    // Ends a chain left over from an earlier call, which would go on beside the new one and read
    // the new result.
    StopRoutine("IEAnimateArcadeScoreScreen");
    IEAnimateArcadeScoreScreen();
}

void ArcadeScoreScreen::ShowResult() {
    const Json& stage = TransitionManager::I().CurrentStage();
    const int tickets = result.Reply()["ticketsReward"].AsInt();
    // A missing reward reads as 0, which would look like a run that won nothing, so an unknown
    // result gets the ellipsis instead.
    ticketsValue->SetText(result.IsUnknown() ? "…" : ToText(tickets));  // Until the backend has granted them.
    // A waiting score is unknown too, so this has to be tested first for the player to learn that
    // it will still be sent.
    if (result.IsWaiting()) {
        ShowScoreWaiting();
    } else if (result.IsUnknown()) {
        ShowScoreUnknown();
    }
    perkTicketBonusText->SetText(
        Format(Localization::GetString("lbl_perk_ticket_bonus"), result.Reply()["perkBonusTickets"].AsInt()));

    if (const Ref<TopBar> bar = TopBar::Find()) {
        bar->noUpdateOnEnable = true;
        // Ahead of AddExperience, so the bar takes its values from before this run's experience.
        bar->UpdateUserValues();
    }
    AddExperience(stage["baseXP"].AsInt());
    PrepareMissionUnlock();
    ReportReward("ticket", tickets);
    ReportReward("xp", stage["baseXP"].AsInt());

    costItem->Init(stage["costType"]["currency"].AsString(), stage["costType"]["amount"].AsInt());
    ShowPaidBet();
    // The config still has the old level, since the reply's player state is not applied yet.
    // Taking the level from the reply opens a newly reached bet tier for the next run at once.
    betScalingBlock->ReadLevel(LevelAfter(result.Reply()));
    UpdateButtonPlayAgain();
}

void ArcadeScoreScreen::ShowPaidBet() {
    const Json tiers = GamesparksConfigUpdater::I().Document(GamesparksConfigUpdater::Kind::BetScaling)["betTiers"];
    const int paid = UserData::I().currentRunBetTier;
    // Tiers count from 1 and the array from 0: a run paid at tier 2 reads element 1. A tier of 0
    // gives an empty Json, which hides the text.
    const Json tier = paid > 0 ? tiers[static_cast<std::size_t>(paid - 1)] : Json();
    paidBetText->SetActive(tier.IsObject());
    paidBetText->SetText(Format(Localization::GetString("lbl_bet_paid"), tier["costType"]["amount"].AsInt(),
                                Localization::GetMultiplierString(tier["ticketMultiplier"].AsDouble())));
}

// Corrects the ticket count and the bet block only. The stored result stays as it was, so no quest
// progress or reward window is played from the late reply.
void ArcadeScoreScreen::OnLateDelivery(const std::string& kind, const GSDataResponse& reply) {
    if (kind == ScoreOutbox::kStage) {
        const Json delivered = Json::Parse(reply.json);
        ticketsValue->SetText(ToText(delivered["ticketsReward"].AsInt()));
        betScalingBlock->ReadLevel(LevelAfter(delivered));
    }
    ScoreScreen::OnLateDelivery(kind, reply);
}

void ArcadeScoreScreen::OnEnable() {
    GamesparksConfigUpdater::I().onUserDataUpdate.Subscribe(this, &ArcadeScoreScreen::UpdateButtonPlayAgain);
    TopBar::ShowAbove(GetNode());
    // A successful replay leaves this set. If it stayed so, UntilNotLeaving would hold back the
    // reward windows of the next run for good.
    isEnteringNextRun = false;
    LockWhileOpening();
    PlayManager::I().ApplyGameMute();
    ticket->SetLocalScale(kTicketFolded);
    for (const Ref<QuestSlot>& slot : questSlots) slot->ShowActiveQuest();
}

void ArcadeScoreScreen::OnDisable() {
    // The config may be gone by the time the window is disabled, so it is not taken for granted
    // here as it is in OnEnable.
    if (auto* config = GamesparksConfigUpdater::IfInited()) config->onUserDataUpdate.Unsubscribe(this);
    fxCurrencyParent->DestroyChildren();
    // Covers a window closed before the animations were through. If the routine got as far as
    // applying the state, this call does nothing.
    result.ApplyPlayerState();
}

// Shows exactly one of the two buttons. With an entry cost of 5 and 3 in hand it is the one for
// more tokens, unless an unused entry is already paid for the chosen bet. It runs again on a
// change of the bet block or the user data, since either can turn the answer.
void ArcadeScoreScreen::UpdateButtonPlayAgain() {
    const bool canPay =
        betScalingBlock->IsPaid() || GamesparksConfigUpdater::I().UserHaveCurrency(costItem->currency, costItem->value);
    playAgainButton->SetActive(canPay);
    moreTokensButton->SetActive(!canPay);
}

// The order matters: tickets and quests are animated against the state that lacks them, the quest
// rewards are recorded while the result's revision is still the old one, and only then is the new
// state applied and the chain of windows started.
Routine ArcadeScoreScreen::IEAnimateArcadeScoreScreen() {
    co_await IEAnimation(result.Reply()["ticketsReward"].AsInt());
    for (const Ref<QuestSlot>& slot : questSlots) {
        co_await slot->IEAnimationQuest(result.Reply()["questsUpdateInfos"], result.StateRevision());
    }
    RecordQuestRewards();
    result.ApplyPlayerState();
    co_await PostScreenHandler();
}

Routine ArcadeScoreScreen::IEAnimation(int tickets) {
    // PostScreenHandler does not wait for the level window to close, so it can still be open when
    // the next result is animated.
    co_await Until([] { return !Windows::IsOpen(WindowNames::kArcadeXPLevelCompletedScreen); });
    co_await Seconds(kTicketDelay);
    // Without a payout no icons fly, but the ticket still unfolds.
    if (const auto payout = Payout::Create(GamesparksCurrencyHelper::kTicketCode, tickets, result.StateRevision())) {
        payout->Burst(fxCurrencyPrefab, *fxCurrencyParent, kMostTicketIcons);
    }
    co_await TweenScale(*this, ticket, kTicketFolded, Vec3(1), ticketAnimationDuration);
    AudioWrapper::I().PlaySfx("score-screen");
}

Task<> ArcadeScoreScreen::OnPlayAgainClicked() {
    AudioWrapper::I().PlaySfx("inserting-coin");
    // Set before the entry is requested, so that the reward chain opens no window in the meantime.
    // A refusal clears it and the chain goes on where it waited.
    isEnteringNextRun = true;
    if (!co_await ReplayAfter(RunEntry::EnterStage)) {
        isEnteringNextRun = false;
        co_return;
    }
    // The chain does not wait for the level's window, and a tap made while it was fading in got through to here.
    Windows::CloseAtOnce(WindowNames::kArcadeXPLevelCompletedScreen);
}

void ArcadeScoreScreen::OnMoreTokensClicked() {
    Windows::OpenModal(WindowNames::kStoreScreen);
}

}  // namespace zelto
