/*
 * Sends the claim of the collector's tokens through `PaidActions` and hands the reply to the
 * caller's `show`. `AddRoad` registers one function that fixes the A/B values, one that sends them
 * and one that books the outcome. `Claim` only names the road, so `AddRoad` has to run first.
 * Booking is kept apart from showing, because a claim may be learnt when no window waits for it.
 */
#include "app/paid/TimeBonusClaim.h"

#include <cmath>

#include "app/common/TimeBonusCollectorController.h"
#include "app/paid/PaidNotices.h"
#include "app/services/LocalNotificationManager.h"
#include "app/services/reporting/MixpanelWrapper.h"
#include "app/services/reporting/ZeltoABTweekUtils.h"
#include "platform/core/TimeSpan.h"
#include "server/PaidActions.h"
#include "server/UserData.h"
#include "server/backend/GamesparksConfigUpdater.h"
#include "server/backend/GamesparksCurrencyHelper.h"
#include "server/backend/GamesparksManager.h"

namespace zelto::TimeBonusClaim {
namespace {

constexpr const char* kClaimRoad = "timeBonus";

// Replaces the old reminder before the new cooldown is counted. The cooldown is held in seconds
// and the reminder takes whole minutes, so 5430 seconds are 90.5 minutes and give 90.
void RestartCooldown(const Json& reply) {
    LocalNotificationManager& reminders = LocalNotificationManager::I();
    reminders.DeleteOldBonusTimeNotification();
    const auto cooldown = TimeSpan::FromSeconds(TimeBonusCollectorController::I().bonusCooldown);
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
    // `FixVersions` writes both values together, so finding one of them is enough to know that the
    // claim has both.
    const Json versions = claim.Has("collectorVersion") ? claim : FixVersions();
    co_return AsPaidResult(co_await GamesparksManager::I().ClaimTimeBonusM5(
        versions["collectorVersion"].AsInt(), versions["stagesVersion"].AsInt(), requestId));
}

/// Also when a claim of an earlier try or run is learnt of late.
void BookClaim(const Json&, const PaidResult& result) {
    // A claim that was not made leaves the cooldown and the reminder as they are.
    if (!result.IsDone()) return;
    RestartCooldown(result.reply);
    ReportRewards(result.reply);
}

}  // namespace

void AddRoad() {
    PaidActions::I().AddRoad(kClaimRoad, {.send = SendClaim, .settled = BookClaim, .fix = FixVersions});
}

Task<> Claim(void (*show)(const std::string& reply, int order)) {
    const PaidResult result = co_await PaidActions::I().Carry(kClaimRoad, Json::Object());
    if (result.IsDone()) show(result.reply.Dump(), result.order);
    if (result.outcome == PaidOutcome::NoAnswer) {
        // The callback may run after this coroutine has ended, so it holds its own copy of `show`,
        // a plain function pointer.
        PaidNotices::TellUnknown("lbl_unknown_free_tokens", kClaimRoad, Json::Object(), [show](const PaidResult& late) {
            if (late.IsDone()) show(late.reply.Dump(), late.order);
        });
    }
    if (result.outcome == PaidOutcome::NotKept) PaidNotices::TellNotKept();
    // Reached after every outcome, a refusal included, and after `show` if the claim was made.
    TimeBonusCollectorController::I().HandleBonusClaim();
}

}  // namespace zelto::TimeBonusClaim
