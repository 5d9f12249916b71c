#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/LocalSingletonBehaviour.h"
#include "ui/windows/QXL_BaseWindow.h"

namespace zelto {

template <class T>
class Fields;

/// Opens, closes and finds the scene's windows by name. It keeps no history: the window opened last is on top.
/// A name that no window has does nothing. Windows.h has short forms of the usual calls.
class QXL_WindowManager final : public LocalSingletonBehaviour<QXL_WindowManager> {
public:
    static void Describe(Fields<QXL_WindowManager>& layout);

    /// Passes over a window that is `Open`. `force` skips the animation; `modal` puts the backdrop behind it.
    void OpenWindow(const WindowAction& onStartOpen, const WindowAction& onFinishOpen, std::string_view name,
                    bool force, bool modal, bool invertingClip = false);
    /// After `delay` seconds of game time.
    Routine OpenWindowWithDelay(float delay, WindowAction onStartOpen, WindowAction onFinishOpen, std::string name,
                                bool force, bool modal, bool invertingClip = false);
    void CloseWindow(const WindowAction& onStartClose, const WindowAction& onFinishClose, std::string_view name,
                     bool force, bool invertingClip = false);
    void CloseAllWindow();

    /// True from the start of its opening to the end of its closing.
    bool IsOpen(std::string_view name) const;
    /// The first window of that name, open or not, or null.
    QXL_BaseWindow* GetWindow(std::string_view name) const;
    const std::vector<Ref<QXL_BaseWindow>>& Windows() const { return windows; }

private:
    static bool CanOpen(const QXL_BaseWindow& window) { return window.State() != QXL_WindowStates::Open; }
    static bool CanClose(const QXL_BaseWindow& window) { return window.State() != QXL_WindowStates::Close; }
    std::vector<QXL_BaseWindow*> Named(std::string_view name) const;
    /// However wide the screen, what is in each window keeps to the phone's column, as wide as the reference canvas.
    void DoAwake() override;

    std::vector<Ref<QXL_BaseWindow>> windows;
};

}  // namespace zelto
