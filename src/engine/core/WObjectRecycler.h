#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/scene/Node.h"

namespace zelto {

/// A fixed number of inactive nodes, lent out and taken back.
class WObjectRecycler {
public:
    WObjectRecycler(const std::function<Node&()>& makeNode, int maxObjects) {
        for (int i = 0; i < maxObjects; ++i) objectStore.emplace_back(makeNode())->SetActive(false);
        availableObjects.assign(objectStore.size(), true);
    }

    /// The first free node, still inactive; null when all are taken.
    Node* NextFree() {
        for (; nextFreeLoopStart < objectStore.size(); ++nextFreeLoopStart) {
            if (!availableObjects[nextFreeLoopStart]) continue;
            availableObjects[nextFreeLoopStart] = false;
            return objectStore[nextFreeLoopStart].Get();
        }
        return nullptr;
    }

    /// Ignores a node that is not one of its own.
    void FreeObject(const Node& node) {
        const std::size_t index = std::find(objectStore.begin(), objectStore.end(), &node) - objectStore.begin();
        if (index == objectStore.size()) return;
        availableObjects[index] = true;
        nextFreeLoopStart = std::min(nextFreeLoopStart, index);
    }

private:
    std::vector<Ref<Node>> objectStore;
    std::vector<bool> availableObjects;
    std::size_t nextFreeLoopStart = 0;
};

}  // namespace zelto
