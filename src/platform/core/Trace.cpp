/*
 * Takes the time of a step, logs it relative to the moment of switching on, and then raises the
 * same stamp to listeners.
 */
#include "platform/core/Trace.h"

#include "platform/core/Log.h"

namespace zelto {

void Trace::SetOn(bool on) {
    // Switching on what is on already keeps the starting moment, so stamps stay comparable.
    if (on && !isOn) begun = std::chrono::steady_clock::now();
    isOn = on;
}

double Trace::Milliseconds(std::chrono::steady_clock::time_point at) const {
    return std::chrono::duration<double, std::milli>(at - begun).count();
}

std::string_view Trace::Name(Step step) {
    // Indexed by the value of `Step`, so the names must stay in the order of the enumerators.
    constexpr std::string_view kNames[] = {"press",      "sent",  "answered",    "window", "wait",
                                           "wait-ended", "scene", "takes-input", "shown"};
    return kNames[static_cast<int>(step)];
}

void Trace::Record(Step step, std::string_view what) {
    const Stamp stamp{step, std::string(what), std::chrono::steady_clock::now()};
    Log::Info("[trace] {:.1f} {} {}", Milliseconds(stamp.at), Name(step), what);
    onStamp.Raise(stamp);
}

}  // namespace zelto
