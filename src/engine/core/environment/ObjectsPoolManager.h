#pragma once

#include <deque>
#include <map>
#include <string>

#include "platform/core/Ref.h"

namespace zelto {

class WBaseEnviromentManager;
class WBehavior;
class WSceneObject;

/// Hidden clones made when a run starts, so that cloning during play creates nothing. There is one pool for each
/// object that a rule names as the argument of "CloneObject"; an empty pool grows.
class ObjectsPoolManager {
public:
    explicit ObjectsPoolManager(WBaseEnviromentManager& environment) : environment(environment) {}

    void InitPools();
    /// Destroys the clones that wait.
    void CleanPools();
    void CreateAndPopulatePoolFor(WSceneObject& objectToDup);

    /// An active, running clone with the model's current values and copies of its rules. The caller places and lists
    /// it. Null when the model has no pool.
    WSceneObject* GetCloneFromPool(WSceneObject& objectToDup);
    /// False when its name has no pool.
    bool ReturnCloneToPool(WSceneObject& clone);

    /// How many clones wait in the pool of that name.
    std::size_t Waiting(const std::string& name) const { return pools.contains(name) ? pools.at(name).size() : 0; }

    /// How far all pools together may grow in one run. Only a game that clones without end gets there.
    /// Nor do they grow while the physics is overloaded.
    int maxGrowth = 5000;

private:
    using Pool = std::deque<Ref<WSceneObject>>;

    WSceneObject& CreateCloneForPool(WSceneObject& objectToClone);
    void Prepare(WBehavior& behavior, WBehavior& original);

    WBaseEnviromentManager& environment;
    std::map<std::string, Pool> pools;
    int growth = 0;
};

}  // namespace zelto
