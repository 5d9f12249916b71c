// How `WBaseEnviromentManager` makes objects from project records and from assets.

#include "engine/core/WBaseBehavior.h"
#include "engine/core/WBaseEnviromentManager.h"
#include "engine/core/WSceneObject.h"
#include "engine/core/protocol/ProjectError.h"
#include "engine/core/system/WCameraBehavior.h"
#include "platform/core/Strings.h"

namespace zelto {
namespace {

WBehavior& FindOrAddBehavior(WObject& object, const Json& record) {
    // The name is looked up first, so a record fills a behaviour the object already has instead of
    // adding a second.
    if (WBehavior* present = object.GetBehaviorByName(record["Behavior Name"].AsString())) return *present;
    const std::string className = record["Behavior Class Name"].AsString();
    if (WBehavior* added = object.AddBehavior(className)) return *added;
    throw ProjectError(fmt::format("cannot add a behaviour of class \"{}\"", className));
}

/// Calls `read(behavior, record)` for each behaviour record of an object record.
template <class Read>
void ReadBehaviors(WObject& object, const Json& objectRecord, Read read) {
    ReadingRecord("object", objectRecord["Object Name"].AsString(), [&] {
        for (const Json& record : objectRecord["Object Behaviors"].Items()) {
            ReadingRecord("behaviour", record["Behavior Name"].AsString(), [&] {
                WBehavior& behavior = FindOrAddBehavior(object, record);
                // Comes before the record is read, so the recorded values are applied last and win
                // over anything this call may set.
                behavior.ObjectAddedToScene();
                read(behavior, record);
            });
        }
    });
}

}  // namespace

// The object is not in `objects` yet; the code that asked for it adds it once it is set up.
WSceneObject& WBaseEnviromentManager::NewSceneObject(Vec2 position) {
    Node& node = Node::Create("New Object", &RootObject());
    node.SetLocalPosition(Vec3(position, 0));
    return node.AddComponent<WSceneObject>();
}

WSceneObject& WBaseEnviromentManager::AddObjectToWorldFromJSON(const Json& js) {
    WSceneObject& object = NewSceneObject(cameraBehavior->GetNode().LocalPosition());
    object.SetName(js["Object Name"].AsString());
    objects.Add(object);
    return object;
}

void WBaseEnviromentManager::AddBehaviorsToObjectFromJSON(WObject& kObject, const Json& js) {
    // The collider's properties come last, since an image resizes the collider as it arrives.
    std::vector<Json> colliderEntries;
    Ref<WBehavior> base;
    WVersion baseVersion;

    ReadBehaviors(kObject, js, [&](WBehavior& behavior, const Json& record) {
        const std::string name = record["Behavior Name"].AsString();
        // Other behaviours are read whole and at once; only these three have their entries sorted.
        if (name != "Base" && name != "Sprite" && name != "Gif") return behavior.ReadRecord(record);

        std::vector<Json> entries;
        for (const Json& entry : record["Behavior Properties"].Items()) {
            // Matches the word anywhere in the name, so "Show Collider" and "Center of Collider"
            // are held back too. Entries found on a Sprite or Gif join the same list and go to the
            // Base.
            const bool isHeldBack = Strings::Contains(entry["Property Name"].AsString(), "Collider");
            (isHeldBack ? colliderEntries : entries).push_back(entry);
        }
        const WVersion version = WBehavior::ReadVersion(record);
        behavior.SetPropertiesToJSON(entries, version);
        if (name != "Base") return;
        base = behavior;
        baseVersion = version;
    });
    // Runs once all records are read, so it does not matter whether the Base or the image comes
    // first among them. Without a Base record the held-back entries are dropped.
    if (base) base->SetPropertiesToJSON(colliderEntries, baseVersion);
}

void WBaseEnviromentManager::ConfigureSystemObjectFromJSON(const Json& js, WObject& kObject) {
    ReadBehaviors(kObject, js, [](WBehavior& behavior, const Json& record) { behavior.ReadRecord(record); });
}

WSceneObject& WBaseEnviromentManager::AddObjectToWorldWithUUIDAndPos(const std::string& asset_uuid,
                                                                     const std::string& object_name, Vec2 pos,
                                                                     std::string_view type) {
    WSceneObject& object = NewSceneObject(pos);
    // Any type but "gif" gives a sprite.
    object.AddBehavior(type == "gif" ? "WGifBehavior" : "WSpriteBehavior");
    std::string name = object_name;
    // If "Ball" is taken, "Ball 2" is tried, then "Ball 3", until a name is free.
    for (int number = 2; GetObject(name); ++number) name = fmt::format("{} {}", object_name, number);
    object.SetName(name);
    // The behaviours are told the name that was asked for, without the number that may have been
    // added.
    for (WBehavior* behavior : object.Behaviors()) behavior->ObjectAddedToScene(asset_uuid, object_name);
    objects.Add(object);
    return object;
}

void WBaseEnviromentManager::SceneLoaded() {
    for (const WSceneObject* object : SceneObjects()) {
        for (WBehavior* behavior : object->Behaviors()) {
            // Asked right before each call, so a behaviour destroyed during an earlier call of
            // this walk is passed over.
            if (behavior->IsAlive()) behavior->SceneLoaded();
        }
    }
}

}  // namespace zelto
