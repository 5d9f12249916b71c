/*
 * Stores the pause and focus flags, and tells the scene only when a value differs from the one it
 * replaces.
 */
#include "platform/scene/Application.h"

#include "platform/scene/Scene.h"

namespace zelto {

void Application::SetPaused(bool value) {
    if (std::exchange(paused, value) != value) Service<Scene>().NotifyPause(value);
}

void Application::SetFocused(bool value) {
    if (std::exchange(focused, value) != value) Service<Scene>().NotifyFocus(value);
}

}  // namespace zelto
