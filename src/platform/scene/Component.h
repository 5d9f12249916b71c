#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Task.h"

namespace zelto {

class Node;

/// A piece of behaviour on a `Node`, which owns it. Made by `Node::AddComponent`.
///
/// The constructor only initialises members: the node is not known yet. From then on the component is fully usable,
/// also while its node is inactive and `OnCreate` has not run. An exception ends only the hook that threw it.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    Node& GetNode() const { return *ownNode; }

    /// Short for `GetNode().GetComponent<T>()`; defined in Node.h.
    template <class T>
    T* GetComponent() const;
    /// Short for `GetNode().SetActive(active)`.
    void SetActive(bool active);

    bool IsEnabled() const { return isEnabled; }
    /// A disabled component gets no per-frame hooks; its routines go on.
    void SetEnabled(bool enabled);
    /// True from `OnEnable` until `OnDisable`.
    bool IsActiveAndEnabled() const { return isInService; }

    /// Destroys this component, not its node, at the end of the frame. Lookups no longer find it.
    void Destroy();
    /// Destroys this component inside the call. Its memory stays valid to the end of the frame.
    void DestroyNow();

    /// Stops the routines of the member function called `name`, such as "Blink".
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

    /// Calls `action` once after `seconds` of game time, whether the node is active or not.
    Task<> CallAfter(float seconds, std::function<void()> action);
    /// Calls `action` after `delay` and from then on every `period` seconds of game time, at most once a frame.
    Task<> CallEvery(float delay, float period, std::function<void()> action);
    /// Cancels all pending `CallAfter` and `CallEvery` calls.
    void CancelCalls();

protected:
    /// Once, inside `AddComponent`, active or not: for tying itself to the other components of its node.
    virtual void OnAttach() {}
    /// Once, as soon as the node is active, even if the component is disabled. When a tree is activated all its
    /// `OnCreate` calls come before any `OnEnable`, parents first.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first per-frame hook.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only if `OnCreate` has run. References to this component, and to all that ends with it, are still alive.
    virtual void OnDestroy() {}

    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppQuit() {}

    /// The node got another parent. Like `OnChildrenChanged`, also called while inactive.
    virtual void OnParentChanged() {}
    /// A child of the node came, went or changed its place.
    virtual void OnChildrenChanged() {}
    /// The node's own placement or its parent changed; only for the node's `SetMoveListener`. Must not throw.
    virtual void OnMoved() {}

private:
    friend class FrameHook;
    friend class Job;
    friend class Node;
    friend class Scene;

    // The per-frame hooks are private so that an override cannot call them: reaching one of these bodies shows
    // that the component has no such hook, and takes it off that list for good.
    virtual void PhysicsStep();
    virtual void Update();
    virtual void LateUpdate();

    void Create();
    /// Calls `OnEnable` or `OnDisable` if the component's state asks for it.
    void SyncService();
    void NotifyDestroyed();
    void End();
    void Adopt(std::shared_ptr<Job> job);
    void StopJobs(const std::function<bool(const Job&)>& picks);

    // All of these share the first cache line with the virtual table, so that what a frame asks of every component is
    // there; the padding at the end is left for the first members of a subclass.
    Node* ownNode = nullptr;
    /// Its coroutines' frames keep them while they run; a finished task must not keep its result here.
    std::vector<std::weak_ptr<Job>> ownJobs;
    bool isEnabled = true;
    bool isInService = false;
    bool wasCreated = false;
    bool wasStarted = false;
    bool isMarked = false;
    bool isEnding = false;
    bool wasToldOfEnd = false;
    /// This component's place in each `FrameHook`.
    std::array<int, 3> hookPlaces{-1, -1, -1};
};

}  // namespace zelto
