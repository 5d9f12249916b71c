#pragma once

#include <vector>

#include "engine/core/WBaseEnviromentManager.h"
#include "engine/core/WSceneObject.h"
#include "engine/core/groups/WObjectGroup.h"

namespace zelto {

/// The members of the object group that the behaviour's object owns, in order; none unless it owns one.
inline std::vector<WSceneObject*> GroupMembersOf(const WBehavior& behavior) {
    auto* environment = WBaseEnviromentManager::GetInstance();
    const WObjectGroup* group =
        environment ? environment->GroupManager().GroupForOwnerNode(behavior.GetNode()) : nullptr;
    return group ? group->groupObjects : std::vector<WSceneObject*>();
}

/// Of each of those members, its first behaviour of the very class of `behavior`, if it has one.
template <class T>
std::vector<T*> TwinsOnGroupMembers(const T& behavior) {
    std::vector<T*> twins;
    for (const WSceneObject* member : GroupMembersOf(behavior)) {
        const auto candidates = member->GetNode().GetComponents<T>();
        const auto twin =
            std::ranges::find_if(candidates, [&](const T* other) { return typeid(*other) == typeid(behavior); });
        if (twin != candidates.end()) twins.push_back(*twin);
    }
    return twins;
}

}  // namespace zelto
