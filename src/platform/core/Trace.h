#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "platform/core/Event.h"

namespace zelto {

/// Stamps of where the time of a scene change goes: `Service<Trace>()`.
///
/// Off unless switched on (`ZELTO_VERBOSE=trace`, or the setting "trace"); while off, `Mark` costs a test of a flag.
/// Each stamp is logged as "[trace] <ms since the trace began> <step> <what>" and raised to listeners, so that a
/// benchmark can read the same steps that a developer reads in the log.
class Trace {
public:
    enum class Step {
        Press,        ///< A button or a tile was pressed.
        Sent,         ///< A request left; `what` is its method and address.
        Answered,     ///< Its reply came, or the transport gave up.
        WindowBuilt,  ///< A window's layout was made and set up.
        WaitBegun,    ///< A prescribed wait began, such as the splash's half second.
        WaitEnded,
        SceneLoaded,  ///< A scene was built; its components start in the next frame.
        TakesInput,   ///< A window that opened, or a screen that was held, takes input from the next frame on.
        Shown,        ///< The app's window drew its first frame.
    };
    struct Stamp {
        Step step;
        std::string what;
        std::chrono::steady_clock::time_point at;
    };

    bool IsOn() const { return isOn; }
    void SetOn(bool on);

    void Mark(Step step, std::string_view what) {
        if (isOn) Record(step, what);
    }
    /// Milliseconds from the moment the trace was switched on to `at`.
    double Milliseconds(std::chrono::steady_clock::time_point at) const;

    static std::string_view Name(Step step);

    Event<const Stamp&> onStamp;

private:
    void Record(Step step, std::string_view what);

    bool isOn = false;
    std::chrono::steady_clock::time_point begun;
};

}  // namespace zelto
