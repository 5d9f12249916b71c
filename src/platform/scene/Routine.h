#pragma once

#include <coroutine>
#include <memory>

#include "platform/scene/Job.h"

namespace zelto {

/// A coroutine that belongs to a component, and a handle to it. Dropping the handle does not stop it.
///
/// Calling it runs it up to its first wait. It stops when its node is deactivated or its component destroyed, and does
/// not start on an inactive node. An exception ends it and is logged. Its parameters must be values.
/// Its component is `this`, or a `Component&` first parameter; with neither it belongs to the process.
class Routine {
public:
    struct promise_type : JobPromise {
        template <class... Args>
        explicit promise_type(Args&... arguments)
            : JobPromise(std::make_shared<Job>(Job::Kind::Routine), OwnerAmong(arguments...)) {}

        Routine get_return_object() {
            SetFrame(std::coroutine_handle<promise_type>::from_promise(*this));
            return Routine(job);
        }
        void return_void() {}
    };

    Routine() = default;

    /// False for a handle that was never given a routine.
    bool IsValid() const { return job != nullptr; }
    bool IsRunning() const { return job && !job->IsOver(); }
    /// Does nothing unless it is running. From inside the routine itself, it ends at its next wait.
    void Stop() const {
        if (job) job->Stop();
    }
    /// Hands a running routine to another component. It still ends with its first one, whose `this` it may use.
    void MoveTo(Component& component) const;

    /// Resumes when the routine has ended or was stopped; it suspends once even if that is so already.
    Wait Ended() const {
        return job ? Wait{.kind = Wait::Kind::OtherJob, .other = job, .alwaysSuspends = true} : NextFrame();
    }

    /// `co_await handle;` is `co_await handle.Ended();`.
    Wait operator co_await() const& { return Ended(); }

    /// `co_await Child();` nests the routine: it stops with its parent, and if it never waits, nor does the parent.
    auto operator co_await() && { return Nested{job}; }

private:
    struct Nested {
        bool await_ready() const { return !child; }
        template <class Promise>
        bool await_suspend(std::coroutine_handle<Promise> parent) const {
            parent.promise().GetJob().Nest(child);
            return parent.promise().Suspend({.kind = Wait::Kind::OtherJob, .other = child});
        }
        void await_resume() const {}

        std::shared_ptr<Job> child;
    };

    explicit Routine(std::shared_ptr<Job> job) : job(std::move(job)) {}

    std::shared_ptr<Job> job;
};

}  // namespace zelto
