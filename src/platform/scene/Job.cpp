/*
 * Runs the life of a coroutine: Suspend records a wait and queues the job with the scheduler,
 * IsDue tests that wait, and Resume continues the coroutine or clears it away. Stopping only
 * records the outcome while the coroutine is executing, as a frame may be destroyed only when
 * suspended. The promise holds a shared reference to its job, so functions that may end the frame
 * first take one of their own. Its destructor clears the frame handle and turns a job still
 * pending into a finished one.
 */
#include "platform/scene/Job.h"

#include "platform/core/Log.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/Time.h"

namespace zelto {
namespace {

/// Frame times do not add up exactly, and a wait must not last a frame longer for that.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

Job::~Job() {
    if (error && !errorWasSeen) Contain([this] { std::rethrow_exception(error); });
}

void Job::Stop() {
    if (IsOver()) return;
    const auto self = shared_from_this();
    outcome = Outcome::Stopped;
    // Unhooked before it is stopped, so the child is stopped through this job only once.
    if (nested) std::exchange(nested, nullptr)->Stop();
    if (!executing) DestroyFrame();
}

void Job::SetOwner(Owner newOwner) {
    owner = Lifeline(newOwner.tracked);
    host = newOwner.component;
    const bool hostIsInactive = host && !(host->ownNode && host->ownNode->IsActiveInHierarchy());
    // An inactive host stops a routine but not a task. A component whose node is not set yet
    // counts as inactive.
    if (owner.HasEnded() || (IsRoutine() && hostIsInactive)) return Stop();
    if (host) const_cast<Component*>(host)->Adopt(shared_from_this());
}

void Job::MoveTo(const Component& component) {
    const Lifeline first = owner;
    SetOwner({&component, &component});
    // SetOwner has replaced the owner by the component; an earlier owner is put back, while the
    // component stays as host.
    if (first != Lifeline()) owner = first;
}

void Job::Complete() {
    outcome = Outcome::Done;
    ResumeWaiters();
}

void Job::ThrowIfFailed() {
    errorWasSeen = true;
    if (error) std::rethrow_exception(error);
    if (outcome == Outcome::Stopped) throw TaskDropped();
}

bool Job::Suspend(const Wait& wanted) {
    const auto isOverAlready = [&] {
        if (wanted.kind == Wait::Kind::Condition) return wanted.condition();
        return wanted.kind == Wait::Kind::OtherJob && wanted.other->IsOver() && !wanted.alwaysSuspends;
    };
    if (owner.HasEnded()) Stop();
    // A condition that holds already, or a job that is over, lets the coroutine go on without a
    // suspension, unless the wait insists on one.
    if (!IsOver() && isOverAlready()) return false;

    // A job that was stopped while it ran is queued too: its frame is destroyed once it has been left.
    executing = false;
    wait = wanted;
    suspendedInFrame = Time::FrameCount();
    // Real time counts from this moment, game time from the frame's, which stands still within it.
    deadline = wait.seconds + (wait.kind == Wait::Kind::RealTime ? Time::ExactRealNow() : Time::Now());
    if (wait.other) wait.other->waiters.push_back(weak_from_this());
    Service<Scheduler>().Add(shared_from_this());
    return true;
}

bool Job::IsDue(Wait::Kind phase) {
    using enum Wait::Kind;
    // These two waits can come due in the very frame they began in; timed and conditional waits
    // cannot.
    if (wait.kind == EndOfFrame || wait.kind == PhysicsStep) return phase == wait.kind;
    if (phase != NextFrame) return false;
    if (wait.kind == OtherJob) return wait.other->IsOver();
    if (suspendedInFrame == Time::FrameCount()) return false;
    // With a deadline of 12, a frame at 11.9999995 is in time, as the tolerance lifts it past 12.
    if (wait.kind == GameTime) return Time::Now() + kTimeTolerance >= deadline;
    if (wait.kind == RealTime) return Time::RealNow() + kTimeTolerance >= deadline;
    if (wait.kind != Condition) return true;

    executing = true;  // The condition may point into the frame, so stopping must not destroy that meanwhile.
    bool holds = false;
    try {
        holds = wait.condition();
    } catch (...) {
        Log::CurrentException();
        Stop();
    }
    executing = false;
    return holds;
}

void Job::Resume() {
    const auto self = shared_from_this();
    if (owner.HasEnded()) Stop();
    if (!IsOver()) {
        ++turn;
        wait = {};
        nested = nullptr;
        executing = true;
        frame.resume();
    }
    // Reached with a live frame if the job was stopped while it ran or while it was queued. A
    // coroutine that ran to its end has already destroyed its frame.
    if (outcome == Outcome::Stopped) DestroyFrame();
    if (outcome == Outcome::Done) ResumeWaiters();
}

void Job::DestroyFrame() {
    if (frame) std::exchange(frame, nullptr).destroy();
    wait = {};
}

void Job::ResumeWaiters() {
    // The list is taken out first, since a resumed waiter may make others wait on this job.
    for (const auto& entry : std::exchange(waiters, {})) {
        const auto waiter = entry.lock();
        // A waiter that was resumed or destroyed meanwhile has another wait by now, and must not
        // be woken for this one.
        if (waiter && waiter->wait.other.get() == this) waiter->Resume();
    }
}

void Job::Fail(std::exception_ptr exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const TaskDropped&) {
        // Ending as stopped passes the drop on: ThrowIfFailed throws TaskDropped to whoever awaits
        // this job.
        outcome = Outcome::Stopped;
    } catch (...) {
        // A routine's exception ends here in the log, and its job then counts as done. A task
        // keeps its exception for the one who awaits it.
        if (IsRoutine()) return Log::CurrentException();
        error = exception;
    }
}

JobPromise::JobPromise(std::shared_ptr<Job> newJob, Job::Owner owner) : job(std::move(newJob)) {
    // Must precede SetOwner, which may stop the job: Stop then leaves the frame, still under
    // construction, alone. The opening suspension sees that the job is over and queues it, so the
    // body never runs.
    job->executing = true;
    job->SetOwner(owner);
}

JobPromise::~JobPromise() {
    job->frame = nullptr;
    job->executing = false;
    if (!job->IsOver()) job->outcome = Job::Outcome::Done;
}

}  // namespace zelto
