#pragma once

#include "foundation/LocalSingletonBehaviour.h"
#include "platform/core/DateTime.h"
#include "platform/core/Event.h"

namespace zelto {

/// The app's own clock of the free-token bonus. The backend owns the truth: each new configuration sets the clock,
/// which counts whole real seconds from there and adds the time spent in the background. Times are in seconds.
class TimeBonusCollectorController final : public LocalSingletonBehaviour<TimeBonusCollectorController> {
public:
    /// False until a configuration has been read.
    bool IsInited() const { return isInited; }
    bool IsReady() const { return timeEllapsed >= bonusCooldown; }
    bool IsWalletFull() const { return UserTokensValue() >= bonusCollectorCap; }
    static int UserTokensValue();
    /// The whole seconds until it is ready, as "03:29:59".
    std::string TimeLeftText() const;

    /// Reads the configuration, if there is one, and counts on from it.
    void Initialize();
    /// Called after every attempt to claim the bonus.
    void HandleBonusClaim() const { onBonusTimerClaimed.Raise(); }

    /// Since the last collection.
    float timeEllapsed = 0;
    float bonusCooldown = 0;
    /// The tokens that one collection gives.
    int tokensReward = 0;
    /// With this many tokens no collection is offered.
    int bonusCollectorCap = 0;
    Event<> onBonusTimerClaimed;

private:
    void DoAwake() override;
    void OnAppPause(bool paused) override;
    Routine IETimer();

    DateTime pausedTime = DateTime::UtcNow();
    bool isInited = false;
};

}  // namespace zelto
