/*
 * Takes a component through its life and keeps track of the coroutines it runs. Create runs first,
 * SyncService then turns the enabled flag and the node's activity into matching OnEnable and
 * OnDisable calls, and NotifyDestroyed and End close it in that order. Jobs are held weakly and
 * stopped through StopJobs, whatever the reason.
 */
#include "platform/scene/Component.h"

#include "platform/core/Log.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

namespace zelto {

void Component::SetActive(bool active) {
    ownNode->SetActive(active);
}

void Component::SetEnabled(bool enabled) {
    if (isEnabled == enabled) return;
    isEnabled = enabled;
    SyncService();
}

void Component::Destroy() {
    if (!std::exchange(isMarked, true)) ownNode->scene->markedComponents.emplace_back(this);
}

// A hook that calls this again returns at once, since NotifyDestroyed sets isEnding first.
// OnDestroy must come before End, which expires references to the component.
void Component::DestroyNow() {
    if (isEnding) return;
    NotifyDestroyed();
    End();
    ownNode->Discard(*this);
}

void Component::StopRoutine(std::string_view name) {
    StopJobs([&](const Job& job) { return job.IsRoutine() && job.Name() == name; });
}

void Component::StopAllRoutines() {
    StopJobs(&Job::IsRoutine);
}

Task<> Component::CallAfter(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    Contain(action);
}

Task<> Component::CallEvery(float delay, float period, std::function<void()> action) {
    // Counting from the due time keeps small delays from adding up: with period 2, a call due at
    // 11 that comes at 11.01 is followed by one due at 13. If that one comes at 15.5, the next is
    // due at 15.5 and not 15, so missed calls are not made up for.
    for (double due = Time::Now() + delay;; due = std::max(due + period, Time::Now())) {
        co_await Seconds(due - Time::Now());
        Contain(action);
    }
}

void Component::CancelCalls() {
    // Jobs carry the name of their coroutine function, so renaming either function means changing
    // its string here.
    StopJobs([](const Job& job) { return job.Name() == "CallAfter" || job.Name() == "CallEvery"; });
}

void Component::PhysicsStep() {
    ownNode->scene->physicsSteps.Exempt(*this);
}

void Component::Update() {
    ownNode->scene->updates.Exempt(*this);
}

void Component::LateUpdate() {
    ownNode->scene->lateUpdates.Exempt(*this);
}

void Component::Create() {
    if (wasCreated || isEnding || !ownNode->IsActiveInHierarchy()) return;
    // Set before the hook, so that switching the node off and on inside OnCreate cannot run it
    // twice.
    wasCreated = true;
    Contain([this] { OnCreate(); });
}

void Component::SyncService() {
    const bool serves = wasCreated && isEnabled && !isEnding && ownNode->IsActiveInHierarchy();
    if (serves == isInService) return;
    // Recorded before the hook runs: an OnEnable that disables its own component comes back here
    // and gets the matching OnDisable.
    isInService = serves;
    if (serves) {
        ownNode->scene->Enrol(*this);
        Contain([this] { OnEnable(); });
    } else {
        ownNode->scene->Withdraw(*this);
        Contain([this] { OnDisable(); });
    }
}

void Component::NotifyDestroyed() {
    isEnding = isMarked = true;
    // With isEnding set this can only take the component out of service, so OnDisable precedes
    // OnDestroy.
    SyncService();
    if (wasCreated && !std::exchange(wasToldOfEnd, true)) Contain([this] { OnDestroy(); });
}

void Component::End() {
    Expire();
    StopJobs([](const Job&) { return true; });
}

void Component::Adopt(std::shared_ptr<Job> job) {
    std::erase_if(ownJobs, [this](const auto& held) {
        const auto pending = held.lock();
        return !pending || !pending->IsPendingOn(*this);
    });
    ownJobs.push_back(std::move(job));
}

void Component::StopJobs(const std::function<bool(const Job&)>& picks) {
    // Held first, since the destructors in a stopped coroutine may start others, or end the last owner of another.
    std::vector<std::shared_ptr<Job>> held;
    for (const auto& entry : ownJobs) {
        if (auto job = entry.lock()) held.push_back(std::move(job));
    }
    for (const auto& job : held) {
        // Asked anew for each job, because stopping an earlier one may have ended this one or
        // moved it to another component.
        if (job->IsPendingOn(*this) && picks(*job)) job->Stop();
    }
}

}  // namespace zelto
