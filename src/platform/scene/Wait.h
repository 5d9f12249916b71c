#pragma once

#include <coroutine>
#include <functional>
#include <memory>

namespace zelto {

class Job;

/// Something a `Routine` or a `Task` can `co_await`. It is a plain value: its time counts from when it is awaited.
struct Wait {
    enum class Kind { NextFrame, EndOfFrame, PhysicsStep, GameTime, RealTime, Condition, OtherJob };

    bool await_ready() const { return false; }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> coroutine) const {
        return coroutine.promise().Suspend(*this);
    }
    void await_resume() const {}

    Kind kind = Kind::NextFrame;
    double seconds = 0;
    std::function<bool()> condition;
    std::shared_ptr<Job> other;
    /// For `OtherJob`: suspend once even if that job is over.
    bool alwaysSuspends = false;
};

inline Wait NextFrame() {
    return {.kind = Wait::Kind::NextFrame};
}

/// Resumes after this frame is drawn.
inline Wait EndOfFrame() {
    return {.kind = Wait::Kind::EndOfFrame};
}

/// Resumes after the next physics step and its contacts.
inline Wait NextPhysicsStep() {
    return {.kind = Wait::Kind::PhysicsStep};
}

/// Game time, which follows the time scale and stands still within a frame. Lasts at least until the next frame.
inline Wait Seconds(double seconds) {
    return {.kind = Wait::Kind::GameTime, .seconds = seconds};
}

/// Real time, whatever the time scale, counted from the moment of the wait: it ends with the first frame that begins
/// at least `seconds` later, however long the frame that it began in.
inline Wait RealSeconds(double seconds) {
    return {.kind = Wait::Kind::RealTime, .seconds = seconds};
}

/// Real time until `period` after `beat`, which it then moves on by `period`: a clock or a count of seconds keeps to
/// its beat, however late in its frame each wait begins. Start `beat` at `Time::ExactRealNow()`.
Wait NextBeat(double& beat, double period);

/// Asks `condition` at once, then once a frame. It may capture the coroutine's `this` and locals.
inline Wait Until(std::function<bool()> condition) {
    return {.kind = Wait::Kind::Condition, .condition = std::move(condition)};
}

}  // namespace zelto
