#pragma once

#include <functional>

#include "engine/core/OneFrameFlag.h"
#include "engine/core/WBehavior.h"

namespace zelto {

/// Base of the behaviours that change their object over "Speed" seconds, one change at a time, and tell rules when
/// it starts, lasts and ends.
class WTweenBehavior : public WBehavior {
protected:
    /// The conditions.
    static void Describe(BehaviorTable& table);
    /// Rises from 0 to 1 early, then falls back and returns three times, by less each time.
    static float BounceLogic(float progress);

    bool Transitioning() const { return transitioning; }
    /// Calls `step` at once and then once a frame with the share of the time that is left, at last with 0.
    /// Ends in the frame after that, or at once if there is no time at all.
    Routine Tween(std::function<void(float)> step, std::function<void()> ended = {});
    /// Leaves the object as it is, and the rules hear no more of it.
    void StopTransition();

private:
    void Update() override;
    void OnDisable() override { StopTransition(); }

    OneFrameFlag transitionStarted, transitionEnded;
    bool transitioning = false;
};

}  // namespace zelto
