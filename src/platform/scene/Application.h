#pragma once

#include "platform/core/Event.h"

namespace zelto {

/// The state of the process as the user sees it: `Service<Application>()`.
class Application {
public:
    /// Asks the main loop to end after this frame.
    void RequestQuit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }

    bool IsPaused() const { return paused; }
    /// Tells the components, if this is a change.
    void SetPaused(bool value);

    bool IsFocused() const { return focused; }
    /// Tells the components, if this is a change. The app starts focused, so the first focus is no regain.
    void SetFocused(bool value);

    /// Raised when the `Runtime` ends: after the components' `OnAppQuit`, before any node is destroyed.
    Event<> quitting;

private:
    bool quitRequested = false;
    bool paused = false;
    bool focused = true;
};

}  // namespace zelto
