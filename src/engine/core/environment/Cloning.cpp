// How `WBaseEnviromentManager` clones and removes objects.

#include "engine/core/WBaseBehavior.h"
#include "engine/core/WBaseEnviromentManager.h"
#include "engine/core/WSceneObject.h"
#include "engine/core/rules/WEventManager.h"

namespace zelto {
namespace {

/// During a run no object is copied while there are more clones than this. Pooled clones are not held to it.
constexpr int maxClones = 100;
/// Clones copy rules, and rules between two kinds of clone multiply. Only a runaway game has this many.
constexpr std::size_t kMostRules = 100'000;

}  // namespace

WSceneObject* WBaseEnviromentManager::DuplicateObject(WSceneObject& objectToDup, const CloneOptions& options) {
    WSceneObject* clone = MakeClone(objectToDup, options);
    const WObjectGroup* group = clone ? groupManager.GroupOwnedBy(*clone) : nullptr;
    // For a group the caller gets the first member of the cloned group, not its owner. With an
    // empty group, or none, it gets the clone itself, which may be null.
    return group && !group->groupObjects.empty() ? group->groupObjects.front() : clone;
}

WSceneObject* WBaseEnviromentManager::MakeClone(WSceneObject& model, const CloneOptions& options) {
    // Checked before anything is made, so a refusal leaves nothing to undo.
    if (eventManager->EventCount() > kMostRules) return nullptr;
    WSceneObject* clone = options.usePool ? pools.GetCloneFromPool(model) : SimpleDuplicate(model);
    if (!clone) return nullptr;

    Node& node = clone->GetNode();
    const Node& place = options.cloneAtObj ? options.cloneAtObj->GetNode() : model.GetNode();
    node.SetPosition(place.Position());
    node.SetRotation(place.Rotation());
    // With `cloneAtObj` only position and rotation come from the target, and the clone keeps the
    // scale it was made with. `CloneGroup` builds on that when it multiplies in the owner's scale.
    if (!options.cloneAtObj) node.SetLocalScale(place.LocalScale());
    clone->createdAtRuntime = isRunning;
    if (!isRunning) clone->SetName(FreeCloneName(model.Name()));

    if (options.duplicateEvents && !options.usePool) DuplicateEvents(model, *clone);
    objects.Add(*clone);
    if (clone->Base().IsGroupOwner()) CloneGroup(*clone, options);
    return clone;
}

/// "Ball" and "Ball-c1" both give the first free one of "Ball-c1", "Ball-c2", ...
std::string WBaseEnviromentManager::FreeCloneName(std::string name) const {
    // In "Ball-c12" this finds the c, since only digits follow it; "-c" is cut off with the number
    // and "Ball" remains. "Ball-c" has nothing after the c and stays whole, giving "Ball-c-c1". A
    // name of digits alone has no such place and stays whole too.
    const std::size_t last = name.find_last_not_of("0123456789-");
    const bool hasSuffix =
        last != name.npos && last > 0 && last + 1 < name.size() && name.compare(last - 1, 2, "-c") == 0;
    if (hasSuffix) name.resize(last - 1);
    for (int number = 1;; ++number) {
        if (std::string free = fmt::format("{}-c{}", name, number); !GetObject(free)) return free;
    }
}

void WBaseEnviromentManager::CloneGroup(WSceneObject& owner, const CloneOptions& options) {
    // The clone still carries its model's group id.
    const WObjectGroup* source = groupManager.GroupForOwnerNode(owner.GetNode());
    // The members are copied out before `CreateGroupFor` runs, and `source` is not used after it,
    // so a change to the manager's groups cannot upset the loop.
    const auto members = source ? source->groupObjects : std::vector<WSceneObject*>();
    WObjectGroup& group = groupManager.CreateGroupFor(owner);

    for (WSceneObject* member : members) {
        // Members are cloned without the pool even if the owner came from it, so during a run they
        // are held to the clone limit. One that is refused is skipped, and the new group is
        // smaller than its source.
        WSceneObject* copy = MakeClone(*member, {.duplicateEvents = options.duplicateEvents, .cloneAtObj = member});
        if (!copy) continue;
        // A member of scale 2 under an owner whose "Scale" is 3 becomes 6.
        copy->GetNode().SetLocalScale(copy->GetNode().LocalScale() * owner.Base().GetVector3("Scale"));
        groupManager.AddToGroup(group, *copy);
    }
    if (options.cloneAtObj) owner.GetNode().SetPosition(options.cloneAtObj->GetNode().Position());
    if (isRunning) groupManager.RecreateColliderForGroup(group);
}

WSceneObject* WBaseEnviromentManager::SimpleDuplicate(WSceneObject& objectToDup) {
    // With 100 active clones one more is made, with 101 none. Outside a run there is no limit.
    if (isRunning && ActiveClonedObjects() > maxClones) return nullptr;
    return &CopyObject(objectToDup, [this](WBehavior& behavior) {
        behavior.ObjectAddedToScene();
        RaiseToTop(behavior);
        if (isRunning) behavior.SetRuntime(true);
    });
}

WSceneObject& WBaseEnviromentManager::CopyObject(const WSceneObject& model,
                                                 const std::function<void(WBehavior&)>& copied) {
    WSceneObject& clone = NewSceneObject();
    for (const WBehavior* original : model.Behaviors()) {
        Contain([&] {
            // Reuses a behaviour the copy already has under this name, so that it is not doubled.
            WBehavior* behavior = clone.GetBehaviorByName(original->BehaviorName());
            if (!behavior) behavior = clone.AddBehavior(original->BehaviorClassName());
            if (!behavior) return;
            behavior->SetPropertiesToOther(*original);
            // A slider bears its object's name, which the copy did not have yet.
            if (!behavior->HasName(original->BehaviorName())) behavior->SetBehaviorName(original->BehaviorName());
            if (copied) copied(*behavior);
        });
    }
    return clone;
}

void WBaseEnviromentManager::DuplicateEvents(const WObject& objectToDup, WObject& obj) {
    const auto takesModel = [&](const WEventBlockPhrase& phrase) { return phrase.Argument().Object() == &objectToDup; };
    const auto staysWithModel = [&](const WEventBlockPhrase& phrase) {
        return takesModel(phrase) && (phrase.methodName == "CloneObject" || phrase.methodName == "SceneStart");
    };
    for (const auto& sentence : eventManager->EventsWithObject(objectToDup)) {
        // The whole sentence is left out, not just the phrase. Carried over, it would name the
        // clone as its argument, and each clone would bring one more such rule.
        if (sentence->AnyPhrase(staysWithModel)) continue;
        auto copy = sentence->Copy();
        copy->ForEachPhrase([&](WEventBlockPhrase& phrase) {
            // Only mentions of the model change; in a rule between the model and another object,
            // the other one stays.
            if (phrase.subscribedObject == &objectToDup) phrase.subscribedObject = obj;
            if (takesModel(phrase)) phrase.parameters = std::vector{WValue(&obj)};
        });
        eventManager->AddNewEventSentence(std::move(copy));
    }
}

void WBaseEnviromentManager::RemoveObject(WObject& obj, const RemovalOptions& options) {
    // A pooled clone has already left `objects`, so pool cleaning must be able to go on with an
    // object that is not listed.
    if (!ObjectList::Contains(obj) && !options.isCleaningPools) return;
    if (options.sort && !obj.createdAtRuntime && !options.isCleaningPools) CloseDepthGap(obj);
    objects.Remove(obj);

    WSceneObject* sceneObject = obj.AsSceneObject();
    if (sceneObject) {
        objectClasses.RemoveFromObjectClass(*sceneObject);
        groupManager.RemoveMembersOf(*sceneObject);
        groupManager.RemoveFromAnyGroup(*sceneObject);
    }
    if (options.soft) eventManager->DeleteSentencesWithObject(obj);

    const bool isPooled = sceneObject && options.usePool && obj.createdAtRuntime && !options.isCleaningPools;
    // A clone the pool takes keeps its node and skips the event deletion below; one it does not
    // take is destroyed like any other object. Pool cleaning never gets here with `isPooled` set,
    // or the clones would go back to where they are being cleared from.
    if (isPooled && pools.ReturnCloneToPool(*sceneObject)) return;
    eventManager->DeleteEventWithObject(obj);
    obj.GetNode().DestroyNow();
}

}  // namespace zelto
