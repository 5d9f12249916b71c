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
    /// Calls `tick` once for each of them that has something to do in `EventManagerTick` or `EventManagerLateTick`,
    /// in order, even while it adds and removes objects: those it removes before they come up are skipped, and those
    /// it adds come last.
    template <class Tick>
    void ForEachTicking(const Tick& tick) const {
        for (std::size_t i = 0; i < ticking.size();) {
            WObject& object = *ticking[i];
            const std::uint64_t order = OrderOf(object);
            tick(object);
            i = IndexAfter(i, order);
        }
    }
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
    static std::uint64_t OrderOf(const WObject& object);
    /// Where the ticking objects go on after the one of that order, which was at `index`.
    std::size_t IndexAfter(std::size_t index, std::uint64_t order) const;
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
