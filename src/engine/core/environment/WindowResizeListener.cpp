/*
 * Polls the screen's aspect in an endless routine and raises an event when it differs from the
 * last one, and on quitting stores a 1024 by 768 window in the preferences.
 */
#include "engine/core/environment/WindowResizeListener.h"

#include "platform/core/Preferences.h"
#include "platform/graphics/Screen.h"

namespace zelto::ZeltoBuilder {

Routine WindowResizeListener::Watch() {
    constexpr float kPeriod = 0.5f;
    for (;;) {
        const float aspect = Screen::I().Aspect();
        // The new aspect is stored before the event is raised, so a handler that asks
        // AspectRatio() gets it too.
        if (std::exchange(aspectRatio, aspect) != aspect) onWindowResized.Raise(aspect);
        co_await Seconds(kPeriod);
    }
}

void WindowResizeListener::OnAppQuit() {
    auto& preferences = Service<Preferences>();
    preferences.SetInt("Screenmanager Resolution Width", 1024);
    preferences.SetInt("Screenmanager Resolution Height", 768);
    preferences.SetInt("Screenmanager Is Fullscreen mode", 0);
}

}  // namespace zelto::ZeltoBuilder
