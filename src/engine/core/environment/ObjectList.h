#pragma once

#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/core/protocol/WName.h"

namespace zelto {

class WObject;

/// The objects of a scene in the order they were added, indexed by name and by depth.
/// Objects take themselves off it when they are destroyed, so all that it holds are alive.
class ObjectList {
public:
    const std::vector<WObject*>& All() const { return objects; }
    /// Those among them that have something to do in `EventManagerTick` or `EventManagerLateTick`.
    const std::vector<WObject*>& Ticking() const { return ticking; }
    static bool Contains(const WObject& object);
    /// The first of that name; null for the empty name.
    WObject* Find(WName name) const;
    std::size_t CountNamed(WName name) const;
    /// Of those that were marked `createdAtRuntime` when they were added.
    int CloneCount() const { return cloneCount; }
    /// The highest "Depth Index", and at least 0.
    int HighestDepth() const { return depths.empty() ? 0 : std::max(depths.rbegin()->first, 0); }

    /// These do nothing to an object that is listed already, or not listed.
    void Add(WObject& object);
    void Remove(WObject& object);
    /// The object's name, its depth, or whether it ticks may have changed.
    void Refile(WObject& object);
    void RefileDepth(WObject& object);
    void RefileTicks(WObject& object);

private:
    static std::vector<WObject*>::iterator PlaceIn(std::vector<WObject*>& list, const WObject& object);
    void FileName(WObject& object);
    void UnfileName(WObject& object);
    void UnfileDepth(WObject& object);

    std::vector<WObject*> objects, ticking;
    /// Each in list order.
    std::unordered_map<WName, std::vector<WObject*>> namesakes;
    /// How many objects have each highest depth.
    std::map<int, int> depths;
    std::uint64_t lastOrder = 0;
    int cloneCount = 0;
};

}  // namespace zelto
