#pragma once

#include <vector>

#include "engine/core/WBehavior.h"

namespace zelto {

/// Behaviours of one kind in the order they joined. They leave it by being destroyed.
class BehaviorList {
public:
    void Add(WBehavior& behavior) {
        if (entries.size() == entries.capacity()) std::erase(entries, nullptr);
        entries.emplace_back(behavior);
    }

    template <class T = WBehavior>
    std::vector<T*> Live() const {
        std::vector<T*> live;
        for (const auto& entry : entries) {
            if (auto* behavior = dynamic_cast<T*>(entry.Get())) live.push_back(behavior);
        }
        return live;
    }

private:
    std::vector<Ref<WBehavior>> entries;
};

}  // namespace zelto
