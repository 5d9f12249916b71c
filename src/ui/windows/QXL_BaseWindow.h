#pragma once

#include <functional>
#include <string>

#include "platform/core/Event.h"
#include "platform/scene/Node.h"
#include "ui/windows/QXL_AnimationClip.h"

namespace zelto {

enum class QXL_WindowStates { Close, Closing, Open, Opening };

/// May be empty.
using WindowAction = std::function<void()>;

/// A named window that opens and closes with clips.
class QXL_BaseWindow : public Component {
public:
    const std::string& NameWindow() const { return nameWindow; }
    QXL_WindowStates State() const { return state; }

    /// The time in the current clip; below 0 while none runs. Setting one of 0 or more applies the clip at it.
    float Time() const { return time; }
    void SetTime(float value) {
        time = value;
        if (time >= 0) UpdateWindow();
    }
    float MaxTime() const { return currentClip ? currentClip->TimeDuration() : 0; }
    const QXL_ClipPtr& CurrentClip() const { return currentClip; }
    /// Open, or opening with its clip played forwards to its end: it shows as it will when open, though the clip's
    /// last frames are still to run.
    bool IsShownInFull() const {
        const bool isAtEnd = !currentClip || time >= MaxTime();
        return state == QXL_WindowStates::Open || (state == QXL_WindowStates::Opening && isAtEnd);
    }

    /// `force` skips the animation. `onStart` runs inside the call. `onFinish` runs while the state is still `Opening`
    /// or `Closing`, and never if another open or close interrupts this one.
    virtual void Open(bool force, bool modal, bool invertingClip, WindowAction onStart = {},
                      WindowAction onFinish = {}) = 0;
    /// `disable` deactivates the node at the end.
    virtual void Close(bool force, bool invertingClip, WindowAction onStart = {}, WindowAction onFinish = {},
                       bool disable = true) = 0;
    /// Applies the current clip at the current time.
    virtual void UpdateWindow() = 0;
    /// Plays the current clip, in place of one that is running, without touching the state.
    virtual Routine PlayAnimation(bool force, bool showShadow, bool invertingClip, WindowAction onStart = {},
                                  WindowAction onFinish = {}) = 0;
    /// Makes the open clip or the close clip the current one.
    virtual void SetAnimation(bool open) = 0;
    virtual void SetState(QXL_WindowStates value) = 0;
    virtual void ShowShadow() = 0;
    virtual void HideShadow() = 0;

    /// Raised when it is opened while closing; its node stayed active, so no `OnEnable` tells of that.
    Event<> reopened;
    /// Either may be absent; the window then opens or closes at once.
    QXL_ClipPtr openClip, closeClip;

protected:
    std::string nameWindow;
    QXL_WindowStates state = QXL_WindowStates::Close;
    QXL_ClipPtr currentClip;
    float time = -1;
};

}  // namespace zelto
