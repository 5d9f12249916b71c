/*
 * Drives one timed change and turns its start, course and end into conditions for rules. Tween
 * hands the caller's step function a share that falls to 0, raising one flag before the first step
 * and another a frame after the last. Update advances both flags, and StopTransition drops the
 * running change together with them.
 */
#include "engine/presentation/transitions/WTweenBehavior.h"

#include <limits>

#include "engine/core/BehaviorTable.h"
#include "platform/scene/Time.h"

namespace zelto {

void WTweenBehavior::Describe(BehaviorTable& table) {
    const auto started = [](WTweenBehavior& self) { return self.transitionStarted.IsUp(); };
    const auto complete = [](WTweenBehavior& self) { return self.transitionEnded.IsUp(); };
    table.AddCondition("TransitionStarted", started, Gui::None, "lbl_dsp_transition_start");
    table.AddCondition("Transitioning", &WTweenBehavior::Transitioning, Gui::None, "lbl_dsp_transitioning");
    table.AddCondition("TransitionComplete", complete, Gui::None, "lbl_transition_complete");
}

float WTweenBehavior::BounceLogic(float progress) {
    const auto arc = [=](float middle, float bottom) {
        return 7.5625f * (progress - middle) * (progress - middle) + bottom;
    };
    // Neighbouring arcs meet near 1: at 0.363636 the first gives 7.5625 * 0.1322 and the second
    // 7.5625 * 0.0331 + 0.75, both about 1.
    if (progress < 0.363636f) return arc(0, 0);
    if (progress < 0.727272f) return arc(0.545454f, 0.75f);
    if (progress < 0.90909f) return arc(0.818181f, 0.9375f);
    return arc(0.9545454f, 0.984375f);
}

Routine WTweenBehavior::Tween(std::function<void(float)> step, std::function<void()> ended) {
    // An infinite time is cut to the largest finite float, because infinity divided by infinity
    // would make the share NaN.
    const float maxtime = std::min(GetFloat("Speed"), std::numeric_limits<float>::max());
    transitionStarted.Raise();
    transitioning = true;
    // The negated test also catches NaN, so zero, negative and NaN times all get the single final
    // step.
    if (!(maxtime > 0)) step(0);
    for (float time = maxtime; time > 0;) {
        time -= Time::Delta();
        // With 1 second and frames of 0.4 the shares are 0.6, 0.2 and 0; the clamp turns the
        // overshoot of -0.2 into 0.
        step(Clamp01(time / maxtime));
        co_await NextFrame();
    }
    transitioning = false;
    transitionEnded.Raise();
    if (ended) ended();
}

void WTweenBehavior::StopTransition() {
    StopAllRoutines();
    CancelCalls();
    transitioning = false;
    transitionStarted = transitionEnded = {};
}

void WTweenBehavior::Update() {
    transitionStarted.Advance();
    transitionEnded.Advance();
}

}  // namespace zelto
