#pragma once

#include <coroutine>
#include <memory>
#include <optional>
#include <type_traits>

#include "platform/scene/Job.h"

namespace zelto {

template <class T>
class Completion;

namespace detail {

template <class T>
struct TaskJob : Job {
    TaskJob() : Job(Kind::Task) {}
    std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> result;
};

template <class T>
struct TaskPromise : JobPromise {
    using JobPromise::JobPromise;
    void return_value(T value) { static_cast<TaskJob<T>&>(*job).result.emplace(std::move(value)); }
};

template <>
struct TaskPromise<void> : JobPromise {
    using JobPromise::JobPromise;
    void return_void() {}
};

}  // namespace detail

/// A coroutine with a result, and a handle to it. Dropping the handle does not stop it.
///
/// Calling it runs it up to its first wait. It goes on while its owner is inactive and is dropped, destructors run,
/// when the owner is destroyed. The owner is `this` if that is `Tracked`, or else a `Tracked&` first parameter; with
/// neither the task belongs to the process. Its other parameters must be values.
///
/// `co_await` gives the result as soon as there is one, or throws what the task threw (or `TaskDropped`). An
/// exception that nobody awaits is logged. Any number of coroutines may await one task.
template <class T = void>
class Task {
public:
    struct promise_type : detail::TaskPromise<T> {
        template <class... Args>
        explicit promise_type(Args&... arguments)
            : detail::TaskPromise<T>(std::make_shared<detail::TaskJob<T>>(), JobPromise::OwnerAmong(arguments...)) {}

        Task get_return_object() {
            this->SetFrame(std::coroutine_handle<promise_type>::from_promise(*this));
            return Task(std::static_pointer_cast<detail::TaskJob<T>>(this->job));
        }
    };

    Task() = default;

    bool IsRunning() const { return job && !job->IsOver(); }
    /// Drops the task if it is running. From inside the task itself, it ends at its next wait.
    void Stop() const {
        if (job) job->Stop();
    }

    /// The result of a task that is over; throws as `co_await` would.
    T Result() const {
        if (!job || IsRunning()) throw std::logic_error("The task has no result yet");
        job->ThrowIfFailed();
        if constexpr (std::is_copy_constructible_v<T>) {
            return *job->result;
        } else if constexpr (!std::is_void_v<T>) {
            return std::move(*job->result);
        }
    }

    /// Resumes when the task is over, however it ended.
    Wait Ended() const { return job ? Wait{.kind = Wait::Kind::OtherJob, .other = job} : NextFrame(); }

    bool await_ready() const { return !job; }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> waiter) const {
        return waiter.promise().Suspend(Ended());
    }
    T await_resume() const { return Result(); }

    /// Awaits a copy, so that the variable may be given another task meanwhile.
    Task operator co_await() const { return *this; }

private:
    friend class Completion<T>;
    explicit Task(std::shared_ptr<detail::TaskJob<T>> job) : job(std::move(job)) {}

    std::shared_ptr<detail::TaskJob<T>> job;
};

/// Turns a callback into a task: hand a copy to the callback, and `co_await completion.GetTask()`.
template <class T = void>
class Completion {
public:
    Task<T> GetTask() const { return Task<T>(job); }

    /// Gives the task its result and resumes its waiters inside the call. Only the first call counts.
    template <class... Args>
    void Resolve(Args&&... result) const {
        if (job->IsOver()) return;
        const auto held = job;  // A waiter may destroy this object.
        held->result.emplace(std::forward<Args>(result)...);
        held->Complete();
    }

private:
    std::shared_ptr<detail::TaskJob<T>> job = std::make_shared<detail::TaskJob<T>>();
};

}  // namespace zelto
