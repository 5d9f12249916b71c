/*
 * Keeps inactive copies of objects in queues by the model's name and hands them out during play.
 * InitPools empties the old pools and fills new ones from the rules. GetCloneFromPool takes the
 * clone at the front, wakes it and brings it up to the model's present state, and
 * ReturnCloneToPool puts it to sleep at the back. A pool that runs dry makes one more clone per
 * request, within a limit that all pools share.
 */
#include "engine/core/environment/ObjectsPoolManager.h"

#include "engine/core/WBaseBehavior.h"
#include "engine/core/WBaseEnviromentManager.h"
#include "engine/core/WSceneObject.h"
#include "engine/core/rules/WEventManager.h"
#include "platform/physics/Physics.h"

namespace zelto {
namespace {

constexpr int kInitialPoolSize = 7;

}  // namespace

void ObjectsPoolManager::InitPools() {
    CleanPools();
    // Models are gathered first and copied afterwards, so no object is created while the rules are
    // being walked. Each reference is tested again before use.
    std::vector<Ref<WSceneObject>> models;
    for (const auto& sentence : environment.EventManager().Events()) {
        sentence->ForEachPhrase([&](const WEventBlockPhrase& phrase) {
            WObject* model = phrase.Argument().Object();
            if (model && phrase.methodName == "CloneObject" && phrase.IsValid())
                models.push_back(model->AsSceneObject());
        });
    }
    for (const auto& model : models) {
        if (model) CreateAndPopulatePoolFor(*model);
    }
}

void ObjectsPoolManager::CleanPools() {
    growth = 0;
    // The map is emptied before the first removal, so whatever a removal sets off finds no pools.
    for (const auto& [name, pool] : std::exchange(pools, {})) {
        for (auto clone = pool.rbegin(); clone != pool.rend(); ++clone) {
            if (*clone) environment.RemoveObject(**clone, {.isCleaningPools = true});
        }
    }
}

void ObjectsPoolManager::CreateAndPopulatePoolFor(WSceneObject& objectToDup) {
    // A name that already has a pool gets no further clones, so a model that three rules name
    // still starts with 7.
    const auto [place, isNew] = pools.try_emplace(objectToDup.Name());
    for (int i = 0; isNew && i < kInitialPoolSize; ++i) place->second.emplace_back(CreateCloneForPool(objectToDup));
}

WSceneObject& ObjectsPoolManager::CreateCloneForPool(WSceneObject& objectToClone) {
    WSceneObject& clone = environment.CopyObject(objectToClone);
    // The suffix goes on the node; the pools are looked up by the object's own Name().
    clone.GetNode().SetName(objectToClone.Name() + "(Clone)");
    clone.SetActive(false);
    return clone;
}

WSceneObject* ObjectsPoolManager::GetCloneFromPool(WSceneObject& objectToDup) {
    const auto place = pools.find(objectToDup.Name());
    if (place == pools.end()) return nullptr;
    Pool& pool = place->second;
    while (!pool.empty() && !pool.front()) pool.pop_front();
    if (pool.empty()) {
        // `growth` counts since the last CleanPools. The request that reaches `maxGrowth` still
        // gets its clone and logs the one warning; later requests on a dry pool get null.
        if (growth >= maxGrowth || Physics::IsOverloaded()) return nullptr;
        if (++growth == maxGrowth) Log::Warning("The game clones without end; its pools stop growing");
        pool.emplace_back(CreateCloneForPool(objectToDup));
    }
    WSceneObject& clone = *pool.front();
    pool.pop_front();

    clone.SetActive(true);
    // Behaviours are paired by name, and one without a partner is logged while the others are
    // still prepared.
    for (WBehavior* original : objectToDup.Behaviors()) {
        if (WBehavior* behavior = clone.GetBehaviorByName(original->BehaviorName())) {
            Contain([&] { Prepare(*behavior, *original); });
        } else {
            Log::Error("Problem: Behaviour in clone is missing");
        }
    }
    environment.DuplicateEvents(objectToDup, clone);
    return &clone;
}

void ObjectsPoolManager::Prepare(WBehavior& behavior, WBehavior& original) {
    // The model's values come first, so that the later steps see its present state and not the one
    // from when the pool was filled.
    behavior.SetPropertiesToOther(original);
    behavior.ObjectAddedToScene();
    environment.RaiseToTop(behavior);
    behavior.PrepareForOutOfPool(original);
    behavior.PropertiesUpdated();
    behavior.SetRuntime(true);
    if (auto* base = dynamic_cast<WBaseBehavior*>(&behavior)) base->IsColliderUpdateDisabled = true;
}

bool ObjectsPoolManager::ReturnCloneToPool(WSceneObject& clone) {
    const auto place = pools.find(clone.Name());
    // Without a pool the clone is left untouched, still active and with its rules, for the caller
    // to deal with.
    if (place == pools.end()) return false;
    environment.EventManager().DeleteEventWithObject(clone);
    clone.SetActive(false);
    place->second.emplace_back(clone);
    return true;
}

}  // namespace zelto
