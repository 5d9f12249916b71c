#pragma once

#include <string_view>

#include "platform/core/Services.h"
#include "platform/scene/Node.h"

namespace zelto::UThen {

/// An always active component that runs routines for others, so that they go on when their own node is deactivated.
template <class T>
class CoroutineRunner : public Component {
public:
    /// Made on first use, and again after it was destroyed.
    static T& I() {
        Ref<T>& instance = Service<Slot>().instance;
        if (!instance) instance = Node::Create("GlobalCoroutineRunner").AddComponent<T>();
        return *instance;
    }

    /// Takes over a routine that was just called. It ends with the runner, or sooner with its own component.
    /// A routine does not start on an inactive node: what must start there is written as a `Task<>`.
    static Routine RunCoroutine(Routine routine) {
        routine.MoveTo(I());
        return routine;
    }

    static void BrakeCoroutine(const Routine& routine) { routine.Stop(); }
    static void BrakeCoroutine(std::string_view name) { I().StopRoutine(name); }

private:
    struct Slot {
        Ref<T> instance;
    };
};

/// Survives scene loads.
class GlobalCoroutineRunner final : public CoroutineRunner<GlobalCoroutineRunner> {
    void OnCreate() override { GetNode().KeepAcrossScenes(); }
};

/// Ends with the scene.
class LocalCoroutineRunner final : public CoroutineRunner<LocalCoroutineRunner> {};

}  // namespace zelto::UThen
