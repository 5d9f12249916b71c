/*
 * Keeps the count of the time bonus in seconds, from a config document that gives it in minutes.
 * Initialize runs once on awake and again on every bonus timer update, and restarts the count from
 * what the document says. From there IETimer adds a second per beat until the bonus is ready, and
 * OnAppPause swaps the beats for a clock difference while the app is away.
 */
#include "app/rewards/bonuses/TimeBonusCollectorController.h"

#include <algorithm>

#include "foundation/TextUtils.h"
#include "platform/core/Format.h"
#include "platform/core/Strings.h"
#include "platform/scene/Time.h"
#include "server/backend/GamesparksConfigUpdater.h"
#include "server/backend/GamesparksCurrencyHelper.h"

namespace zelto {
namespace {

using GamesparksCurrencyHelper::kTokenCode;

constexpr float kSecondsPerMinute = 60;

}  // namespace

int TimeBonusCollectorController::UserTokensValue() {
    return GamesparksConfigUpdater::I().GetCurrencyAmount(kTokenCode);
}

std::string TimeBonusCollectorController::TimeLeftText() const {
    return TextUtils::ToClockText(TimeSpan::FromSeconds(ToInt(bonusCooldown - timeEllapsed)));
}

void TimeBonusCollectorController::DoAwake() {
    GamesparksConfigUpdater::I().onBonusTimerUpdate.Subscribe(this, &TimeBonusCollectorController::Initialize);
    Initialize();
}

void TimeBonusCollectorController::Initialize() {
    const GamesparksConfigUpdater& config = GamesparksConfigUpdater::I();
    // Without a config text all members stay as they are, and isInited with them, until an update
    // brings one.
    if (config.BonusTimerConfigJson().empty()) return;

    const Json& document = config.Document(GamesparksConfigUpdater::Kind::BonusTimer);
    const Json settings = document["bonusTimerConfig"];
    // The document counts to its arrival; a scene that reads it later, after a run say, adds the time since.
    const auto age = static_cast<float>(config.AgeOf(GamesparksConfigUpdater::Kind::BonusTimer).TotalSeconds());
    // With 2.5 minutes elapsed and an age of 30 seconds this gives 150 + 30 = 180. A negative age
    // counts as none.
    timeEllapsed = document["bonusTimerElapsed"].AsFloat() * kSecondsPerMinute + std::max(age, 0.0f);
    bonusCooldown = settings["bonusCollectorCooldown"].AsFloat() * kSecondsPerMinute;
    bonusCollectorCap = settings["bonusCollectorCap"].AsInt();
    // The first reward whose code contains the token code decides; if none does, tokensReward
    // keeps its value.
    for (const Json& reward : settings["rewards"].Items()) {
        if (!Strings::Contains(reward["currencyCode"].AsString(), kTokenCode)) continue;
        tokensReward = reward["currencyAmount"].AsInt();
        break;
    }
    // An earlier IETimer must end first, or two of them would add two seconds per second.
    StopAllRoutines();
    IETimer();
    isInited = true;
}

Routine TimeBonusCollectorController::IETimer() {
    for (double beat = Time::ExactRealNow(); !IsReady();) {
        co_await NextBeat(beat, 1);
        timeEllapsed += 1;
    }
}

void TimeBonusCollectorController::OnAppPause(bool paused) {
    // The count rests in the background: a minimised app may go on running frames, and that time must not count twice.
    StopAllRoutines();
    if (paused) {
        pausedTime = DateTime::UtcNow();
    } else {
        timeEllapsed += static_cast<float>((DateTime::UtcNow() - pausedTime).TotalSeconds());
        IETimer();
    }
}

}  // namespace zelto
