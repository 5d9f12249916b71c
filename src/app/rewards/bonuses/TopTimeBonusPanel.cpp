/*
 * Shows the countdown to the time bonus and carries out its claim. A tap runs Claim, which hands
 * the work to PaidActions under the road name that AddPaidRoad registers: FixVersions supplies the
 * values to send, SendClaim sends them and BookClaim books the outcome. While the panel is
 * enabled, a claimed bonus restarts its countdown routine, and an update of the user data only
 * decides anew whether the container shows.
 */
#include "app/rewards/bonuses/TopTimeBonusPanel.h"
#include "app/flow/PaidNotices.h"

#include "app/rewards/bonuses/ClaimTimeBonusPanel.h"
#include "app/rewards/bonuses/ExplanationPanels.h"
#include "app/rewards/bonuses/TimeBonusCollectorController.h"
#include "app/services/LocalNotificationManager.h"
#include "app/services/reporting/MixpanelWrapper.h"
#include "app/services/reporting/ZeltoABTweekUtils.h"
#include "foundation/Localization.h"
#include "platform/scene/Time.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "server/PaidActions.h"
#include "server/UserData.h"
#include "server/backend/GamesparksConfigUpdater.h"
#include "server/backend/GamesparksCurrencyHelper.h"
#include "server/backend/GamesparksManager.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

constexpr int kUnlockLevel = 2;
constexpr const char* kClaimRoad = "timeBonus";

// The old reminder goes before the new one is scheduled, so that only the new cooldown is
// announced. Its length comes from the controller, the elapsed time from the reply.
void RestartCooldown(const Json& reply) {
    LocalNotificationManager& reminders = LocalNotificationManager::I();
    reminders.DeleteOldBonusTimeNotification();
    const auto cooldown = TimeSpan::FromSeconds(TimeBonusCollectorController::I().bonusCooldown);
    // Part minutes are dropped: a cooldown of 5430 seconds is 90.5 minutes and gives 90.
    reminders.SendBonusTimerNotification(std::trunc(cooldown.TotalMinutes()));
    GamesparksConfigUpdater::I().UpdateBonusTimerElapsed(reply["bonusTimerElapsed"].AsFloat());
}

void ReportRewards(const Json& reply) {
    const UserData& user = UserData::I();
    for (const Json& reward : reply["rewards"].Items()) {
        MixpanelWrapper::I().OnCollectorRewardReceive(
            user.UserID(), user.PlatformSignIn(),
            GamesparksCurrencyHelper::GetCurrencyNameFromCode(reward["currencyCode"].AsString()),
            reward["currencyAmount"].AsInt());
    }
}

/// The A/B values that a claim is first sent with, which its every try sends.
Json FixVersions() {
    return Json::Object({{"collectorVersion", ZeltoABTweekUtils::GetBonusCollectorVersionTweek()},
                         {"stagesVersion", ZeltoABTweekUtils::GetStagesVersionTweek()}});
}

/// A claim kept by an older version is sent with today's A/B values.
Task<PaidResult> SendClaim(Json claim, std::string requestId) {
    // FixVersions writes both versions together, so the presence of one key vouches for the other.
    const Json versions = claim.Has("collectorVersion") ? claim : FixVersions();
    co_return AsPaidResult(co_await GamesparksManager::I().ClaimTimeBonusM5(
        versions["collectorVersion"].AsInt(), versions["stagesVersion"].AsInt(), requestId));
}

/// Also when a claim of an earlier try or run is learnt of late.
void BookClaim(const Json&, const PaidResult& result) {
    // A refusal or a missing answer leaves the reminder and the elapsed time untouched, and
    // reports no reward.
    if (!result.IsDone()) return;
    RestartCooldown(result.reply);
    ReportRewards(result.reply);
}

/// A refusal shows nothing; without an answer the player is told so, and the next tap is the same claim.
Task<> Claim() {
    const PaidResult result = co_await PaidActions::I().Carry(kClaimRoad, Json::Object());
    if (result.IsDone()) ClaimTimeBonusPanel::Show(result.reply.Dump());
    if (result.outcome == PaidOutcome::NoAnswer) {
        // This may run long after Claim has ended, so it captures nothing and works from the late
        // result alone.
        PaidNotices::TellUnknown(kClaimRoad, Json::Object(), [](const PaidResult& late) {
            if (late.IsDone()) ClaimTimeBonusPanel::Show(late.reply.Dump());
        });
    }
    if (result.outcome == PaidOutcome::NotKept) PaidNotices::TellNotKept();
    // Reached for every outcome, not just for a claim that is done.
    TimeBonusCollectorController::I().HandleBonusClaim();
}

}  // namespace

void TopTimeBonusPanel::AddPaidRoad() {
    PaidActions::I().AddRoad(kClaimRoad, {.send = SendClaim, .settled = BookClaim, .fix = FixVersions});
}

void TopTimeBonusPanel::Describe(Fields<TopTimeBonusPanel>& layout) {
    layout.Required("container", &TopTimeBonusPanel::container);
    layout.Optional("btnClaim", &TopTimeBonusPanel::btnClaim);
    layout.Optional("timerValue", &TopTimeBonusPanel::timerValue);
    layout.Optional("showOnlyIfReady", &TopTimeBonusPanel::showOnlyIfReady);
    layout.Optional("timerEnabled", &TopTimeBonusPanel::timerEnabled);
    layout.Handler("OnClaim_Click", &TopTimeBonusPanel::OnClaim_Click);
}

bool TopTimeBonusPanel::IsUnlocked() {
    // The level itself counts: at 1 the bonus is still locked, at 2 it is open.
    return UserData::I().lastArcadeLevel >= kUnlockLevel;
}

void TopTimeBonusPanel::SetForceDisable(bool value) {
    forceDisable = value;
    UpdateContainerActive();
}

void TopTimeBonusPanel::OnEnable() {
    TimeBonusCollectorController::I().onBonusTimerClaimed.Subscribe(this, &TopTimeBonusPanel::StartTimer);
    GamesparksConfigUpdater::I().onUserDataUpdate.Subscribe(this, &TopTimeBonusPanel::UpdateContainerActive);
    // Claims made while the panel was disabled went unheard, so the state is read afresh here.
    StartTimer();
}

void TopTimeBonusPanel::OnDisable() {
    // Either singleton may be gone by now, hence the null checks; OnEnable, by contrast, asks for
    // them outright.
    if (auto* collector = TimeBonusCollectorController::IfInited()) collector->onBonusTimerClaimed.Unsubscribe(this);
    if (auto* config = GamesparksConfigUpdater::IfInited()) config->onUserDataUpdate.Unsubscribe(this);
}

void TopTimeBonusPanel::UpdateContainerActive() {
    const TimeBonusCollectorController& collector = TimeBonusCollectorController::I();
    // Each condition can hide the container by itself. With showOnlyIfReady set, a running
    // countdown hides it; without it, only a full wallet or forceDisable does.
    container->SetActive(!forceDisable && !collector.IsWalletFull() && (!showOnlyIfReady || collector.IsReady()));
}

void TopTimeBonusPanel::StartTimer() {
    UpdateContainerActive();
    // StartTimer runs on enabling and after each claim. Without this stop, an older countdown
    // would go on writing to the same label.
    StopAllRoutines();
    if (timerEnabled && IsActiveAndEnabled()) UpdateTimer();
}

Routine TopTimeBonusPanel::UpdateTimer() {
    const TimeBonusCollectorController& collector = TimeBonusCollectorController::I();
    // Before the controller has read its config, its remaining time means nothing, so neither the
    // text nor the readiness is used until then.
    co_await Until([&collector] { return collector.IsInited(); });
    for (double beat = Time::ExactRealNow(); !collector.IsReady();) {
        // The text is set ahead of the wait, so the label is right at once and not a second late.
        if (timerValue) timerValue->SetText(collector.TimeLeftText());
        co_await NextBeat(beat, 1);
    }
    co_await NextFrame();
    // The countdown has changed what IsReady answers, so visibility is decided again. With
    // showOnlyIfReady this is the call that can bring the container up when the time runs out.
    UpdateContainerActive();
    if (timerValue) timerValue->SetText(Localization::GetString("lbl_time_bonus_ready"));
}

Task<> TopTimeBonusPanel::OnClaim_Click() {
    Windows::Close(WindowNames::kUnlockTokenCollectorPopOver);
    if (timerValue && !TimeBonusCollectorController::I().IsReady()) {
        // The explanation gets the label's text as it stands at the tap.
        Windows::Get<ExplanationTokenBoxPanel>(WindowNames::kExplanationTokenBoxPanel)->Init(timerValue->Text());
        co_return Windows::OpenModal(WindowNames::kExplanationTokenBoxPanel);
    }
    // Blocked before the claim starts, so that a second tap on the button cannot start another one
    // beside it.
    if (btnClaim) btnClaim->SetInteractable(false);
    const Task<> claim = Claim();
    // Polling the task, instead of awaiting its result, lets the line below run after a failure
    // too; otherwise the button would stay blocked. The lambda may refer to `claim` because the
    // local lives on in this coroutine while it waits.
    co_await Until([&claim] { return !claim.IsRunning(); });  // However it ends.
    if (btnClaim) btnClaim->SetInteractable(true);
}

}  // namespace zelto
