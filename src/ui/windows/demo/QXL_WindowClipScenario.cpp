/*
 * Plays the steps of a layout one after another, with one run at a time. It sets the clip and
 * state itself and calls PlayAnimation directly, going round Open and Close and the final state
 * they would set.
 */
#include "ui/windows/demo/QXL_WindowClipScenario.h"

#include "platform/input/Input.h"

namespace zelto {

void QXL_WindowInspector::Describe(Fields<QXL_WindowInspector>& layout) {
    // Required, because Play dereferences it without a test.
    layout.Required("target", &QXL_WindowInspector::window);
    layout.Optional("force", &QXL_WindowInspector::force);
    layout.Optional("modal", &QXL_WindowInspector::modal);
    layout.Optional("invertingClip", &QXL_WindowInspector::invertingClip);
    layout.Optional("animationState", &QXL_WindowInspector::animationState);
    layout.Optional("delayBefore", &QXL_WindowInspector::delayBefore);
    layout.Optional("delayAfter", &QXL_WindowInspector::delayAfter);
}

void QXL_WindowClipScenario::Describe(Fields<QXL_WindowClipScenario>& layout) {
    layout.Optional("windows", &QXL_WindowClipScenario::windows);
}

void QXL_WindowClipScenario::Update() {
    if (Input::I().KeyDown(KeyOf('s'))) PlayScenario();
}

void QXL_WindowClipScenario::PlayScenario() {
    if (!scenarioPlaying.IsRunning()) scenarioPlaying = Play();
}

Routine QXL_WindowClipScenario::Play() {
    for (const auto& step : windows) {
        co_await Seconds(step->delayBefore);
        QXL_BaseWindow& window = *step->window;
        window.SetActive(true);
        // Needed in each step, since PlayAnimation clears the current clip when it ends.
        window.SetAnimation(step->animationState);
        // Set before the clip plays, because a window's UpdateWindow may read the state to decide
        // whether it takes touches.
        window.SetState(step->animationState ? QXL_WindowStates::Opening : QXL_WindowStates::Closing);
        co_await window.PlayAnimation(step->force, step->modal, step->invertingClip);
        co_await Seconds(step->delayAfter);
    }
}

}  // namespace zelto
