#pragma once

#include <vector>

#include "engine/core/WBaseEnviromentManager.h"
#include "engine/core/WSceneObject.h"
#include "engine/core/groups/WObjectGroup.h"

namespace zelto {

/// The members of the object group that the behaviour's object owns, in order; none unless it owns one.
inline std::vector<WSceneObject*> GroupMembersOf(const WBehavior& behavior) {
    auto* environment = WBaseEnviromentManager::GetInstance();
    const auto* owner = behavior.GetComponent<WSceneObject>();
    // Not by the group's id, which a fresh clone shares with its model.
    const WObjectGroup* group = environment && owner ? environment->GroupManager().GroupOwnedBy(*owner) : nullptr;
    return group ? group->groupObjects : std::vector<WSceneObject*>();
}

/// The first behaviour on `object` of the very class of `behavior`, or null.
template <class T>
T* TwinOn(const WSceneObject& object, const T& behavior) {
    for (T* other : object.GetNode().GetComponents<T>()) {
        if (typeid(*other) == typeid(behavior)) return other;
    }
    return nullptr;
}

/// The twins of `behavior` on those members of its group that have one.
template <class T>
std::vector<T*> TwinsOnGroupMembers(const T& behavior) {
    std::vector<T*> twins;
    for (const WSceneObject* member : GroupMembersOf(behavior)) {
        if (T* twin = TwinOn(*member, behavior)) twins.push_back(twin);
    }
    return twins;
}

}  // namespace zelto
