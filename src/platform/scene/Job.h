#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Wait.h"

namespace zelto {

class Component;

/// Thrown by `co_await` when the awaited task was dropped or stopped. Left uncaught, it quietly drops the waiter too.
class TaskDropped : public std::runtime_error {
public:
    TaskDropped() : std::runtime_error("The awaited task was dropped") {}
};

/// The state that a coroutine shares with its `Routine` or `Task` handles and with the `Scheduler`.
class Job : public std::enable_shared_from_this<Job> {
public:
    enum class Kind { Routine, Task };

    /// Whose life a coroutine depends on; neither, for one that belongs to the process.
    struct Owner {
        const Tracked* tracked = nullptr;
        const Component* component = nullptr;
    };

    explicit Job(Kind kind) : kind(kind) {}
    /// Logs an exception that nobody awaited.
    ~Job();

    bool IsRoutine() const { return kind == Kind::Routine; }
    std::string_view Name() const { return name; }
    bool IsOver() const { return outcome != Outcome::Pending; }
    bool IsPendingOn(const Component& component) const { return !IsOver() && host == &component; }

    /// Ends the coroutine and runs its destructors: at once, or at its next wait if it is running now.
    void Stop();
    void SetOwner(Owner newOwner);
    /// Changes the component that runs the job; an owner that it has still bounds its life.
    void MoveTo(const Component& component);
    /// Makes `Stop` stop `child` too.
    void Nest(std::shared_ptr<Job> child) { nested = std::move(child); }

    /// Marks a job that has no coroutine as done, and resumes those waiting for it.
    void Complete();
    /// Throws what the coroutine threw, or `TaskDropped`.
    void ThrowIfFailed();

private:
    friend class JobPromise;
    friend class Scheduler;
    enum class Outcome { Pending, Done, Stopped };

    bool Suspend(const Wait& wanted);
    bool IsDue(Wait::Kind phase);
    void Resume();
    void DestroyFrame();
    void ResumeWaiters();
    void Fail(std::exception_ptr exception);

    Kind kind;
    std::string_view name;
    std::coroutine_handle<> frame;
    Outcome outcome = Outcome::Pending;
    bool executing = false;
    Lifeline owner;
    const Component* host = nullptr;

    Wait wait;
    double deadline = 0;
    std::uint64_t suspendedInFrame = 0;
    /// Counts the resumptions, so that the scheduler can tell an entry for an earlier wait.
    std::uint64_t turn = 0;

    std::shared_ptr<Job> nested;
    std::vector<std::weak_ptr<Job>> waiters;
    std::exception_ptr error;
    bool errorWasSeen = false;
};

/// What the promise types of `Routine` and `Task` have in common.
class JobPromise {
public:
    /// Starts at once, unless the owner cannot run it.
    struct Opening {
        bool await_ready() const { return !job->IsOver(); }
        void await_suspend(std::coroutine_handle<>) const { job->Suspend(NextFrame()); }
        void await_resume() const {}
        Job* job;
    };

    Opening initial_suspend(const char* function = __builtin_FUNCTION()) {
        job->name = function;
        return {job.get()};
    }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() { job->Fail(std::current_exception()); }

    /// Answers whether the coroutine has to suspend for `wait`.
    bool Suspend(const Wait& wait) { return job->Suspend(wait); }
    Job& GetJob() { return *job; }

protected:
    JobPromise(std::shared_ptr<Job> newJob, Job::Owner owner);
    ~JobPromise();

    void SetFrame(std::coroutine_handle<> frame) { job->frame = frame; }

    /// The owner is `*this`, or else a first parameter that refers to something `Tracked`.
    static Job::Owner OwnerAmong() { return {}; }
    template <class First>
    static Job::Owner OwnerAmong(First& first) {
        if constexpr (std::is_convertible_v<First*, const Component*>) return {&first, &first};
        if constexpr (std::is_convertible_v<First*, const Tracked*>) return {&first, nullptr};
        return {};
    }
    template <class First, class Second, class... Rest>
    static Job::Owner OwnerAmong(First& first, Second& second, Rest&...) {
        const Job::Owner owner = OwnerAmong(first);
        return owner.tracked ? owner : OwnerAmong(second);
    }

    std::shared_ptr<Job> job;
};

}  // namespace zelto
