#pragma once

#include <utility>

#include "platform/core/Services.h"
#include "platform/core/TypeName.h"
#include "platform/scene/Scene.h"

namespace zelto {

/// What `GlobalSingletonBehaviour` and `LocalSingletonBehaviour` share: one registered component of type `T`.
/// A subclass has a public default constructor and does its work in `DoAwake` and `DoDestroy`.
template <class T, bool SurvivesSceneLoads>
class SingletonBehaviour : public Component {
public:
    /// The registered instance; else an active one in the scene; else a new one, on a node named after `T`.
    static T& I() {
        T* registered = IfInited();
        return registered ? *registered : Load();
    }
    /// The registered instance or null. It creates nothing, so it is the one for clean-up code.
    static T* IfInited() {
        const Slot* slot = FindService<Slot>();
        return slot ? static_cast<T*>(slot->instance.Get()) : nullptr;
    }
    static bool Inited() { return IfInited() != nullptr; }
    static void Init() { I(); }

protected:
    /// The creation step. A second instance is refused, and takes its whole node with it.
    virtual void RegisterInstance() {
        if (std::exchange(awaken, true)) return;
        if (Inited()) {
            GetNode().SetActive(false);
            GetNode().Destroy();
            return;
        }
        Service<Slot>().instance = this;
        if constexpr (SurvivesSceneLoads) GetNode().KeepAcrossScenes();
        DoAwake();
    }

    /// The destruction step.
    virtual void UnregisterInstance() {
        if (IfInited() != this) return;
        Service<Slot>().instance = nullptr;
        DoDestroy();
    }

    /// Only the registered instance gets these. Inside `DoAwake`, `I` already answers it; inside `DoDestroy`, no
    /// longer.
    virtual void DoAwake() {}
    virtual void DoDestroy() {}

private:
    struct Slot {
        Ref<SingletonBehaviour> instance;
    };

    static T& Load() {
        T* found = Scene::FindComponent<T>();
        SingletonBehaviour& instance = found ? *found : Node::Create(SimpleTypeName(typeid(T))).AddComponent<T>();
        instance.OnCreate();
        return static_cast<T&>(instance);
    }

    void OnCreate() final {
        if (!awaken) RegisterInstance();
    }
    void OnDestroy() final { UnregisterInstance(); }

    bool awaken = false;
};

}  // namespace zelto
