#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/protocol/BehaviorClass.h"
#include "engine/core/protocol/WAsset.h"
#include "platform/core/Log.h"
#include "platform/scene/Node.h"

namespace zelto {

class BehaviorTable;
class Body;
class WBaseEnviromentManager;
class WObject;
class WSceneObject;

/// Base of every behaviour: a component beside a `WObject`, with properties that projects store and with actions and
/// conditions that rules call. A class lists those in `static void Describe(BehaviorTable&)` and is registered with
/// `ComponentHelper`; see docs/behaviours.md.
///
/// Besides the hooks here it may override `Start`, `Update`, `LateUpdate`, `PhysicsStep`, `OnEnable` and `OnDisable`,
/// which come whether or not a run is on.
class WBehavior : public Component {
public:
    ~WBehavior() override;

    const BehaviorClass& Class() const { return *behaviorClass; }
    const std::string& BehaviorClassName() const { return behaviorClass->className; }
    bool HasAttribute(int flags) const { return ((behaviorClass->attributeMask | ownAttributes) & flags) == flags; }
    /// Adds to its class's attributes, for this behaviour alone.
    void AddAttribute(int flags) { ownAttributes |= flags; }
    /// The class's, until a record is read.
    const WVersion& Version() const { return storedVersion.empty() ? behaviorClass->version : storedVersion; }

    /// What projects and rules call it on its object; at first its class's default name.
    const std::string& BehaviorName() const { return behaviorName; }
    bool HasName(WName name) const { return nameKey == name; }
    void SetBehaviorName(std::string name);
    /// Files all its descriptors under another category.
    void ChangeCategoryName(std::string category) { categoryOverride = std::move(category); }
    bool DoesUseCategory(std::string_view category) const;

    /// The first two throw `DeadReference` when the node has no such component.
    WObject& ThisObject() const { return thisObject ? *thisObject : throw DeadReference(); }
    WSceneObject& ThisSceneObject() const;
    /// `ThisObject`, or null.
    WObject* Object() const { return thisObject; }
    WBaseEnviromentManager& Environment() const { return *environmentManager; }
    bool IsRunning() const { return behaviorRunning; }
    /// False during `BehaviorSetup` and the first report of the properties that follows it.
    bool IsSetUp() const { return setup; }

    // Properties

    /// The descriptor, or null when it has no such property.
    const WProperty* GetProperty(WName name) const;
    bool HasProperty(WName name) const { return SlotOf(name) != BehaviorClass::kNoSlot; }
    /// None when it has no such property.
    const WValue& PropertyValue(WName name) const {
        const int slot = SlotOf(name);
        return slot == BehaviorClass::kNoSlot ? WValue::None() : values[slot];
    }
    /// Calls `visit(descriptor, value)` for each property, in the order of registration.
    void ForEachProperty(const std::function<void(const WProperty&, const WValue&)>& visit) const;

    /// A project can store anything in any property. These convert between int and float, and answer the registered
    /// default (failing that, zero) for a value of any other kind. `WValue` has the more lenient readings.
    float GetFloat(WName name) const;
    int GetInt(WName name) const;
    bool GetBool(WName name) const;
    Vec3 GetVector3(WName name) const;
    Color GetColor(WName name) const;
    Rect GetRect(WName name) const;
    /// Valid until the property changes.
    const std::string& GetText(WName name) const;

    /// Stores the value and calls `PropertyUpdated`, unless there is no such property or it has this value already.
    void SetProperty(WName name, WValue value);
    /// Takes over the values of `other`'s properties, through `SetProperty`.
    void SetPropertiesToOther(const WBehavior& other) { SetPropertiesToOtherWithExceptions(other, {}); }
    void SetPropertiesToOtherWithExceptions(const WBehavior& other, std::span<const WName> exceptions);
    /// Calls `PropertyUpdated` for every property, in order.
    void PropertiesUpdated();

    /// Reads the "Behavior Properties" of a record of the given version.
    void SetPropertiesToJSON(std::span<const Json> entries, const WVersion& version);
    /// The same for a whole behaviour record. Throws `ProjectError`.
    void ReadRecord(const Json& record);
    /// Throws `ProjectError` unless the record's "Version" is whole numbers joined by points.
    static WVersion ReadVersion(const Json& record);
    Json ToJSON() const;

    // Runs

    /// On a change: reports all properties again, calls `RuntimeToggledLogic` and, for `physicsEnabled`, frees the
    /// body.
    void SetRuntime(bool running);
    void SaveState();
    /// Brings the saved values back silently; `SetRuntime(false)` then applies them.
    void RollbackState();

    // Rules

    /// Null unless it registers such an action, or condition.
    const WProperty* ActionPropertyInfo(WName name) const;
    const WProperty* ConditionPropertyInfo(WName name) const;
    /// Calls an action or condition as a rule does. Answers a condition's result, and none for an action.
    WValue InvokeMethod(WName methodName, const WValue& argument = WValue::None());
    bool Invoke(const ActionInfo& method, const WValue& argument) {
        if (argument.IsLink()) [[unlikely]]
            return method.actionPointer(*this, Resolve(argument));
        return method.actionPointer(*this, argument);
    }

    // Hooks

    /// The behaviour was found or added while its object is loaded or cloned.
    virtual void ObjectAddedToScene() {}
    /// Its object was made from an asset.
    virtual void ObjectAddedToScene(const std::string& /*asset_uuid*/, const std::string& /*name*/) {}
    /// Applies a property. Called after each change, and for all properties at set-up, at run start and at run stop.
    virtual void PropertyUpdated(WName /*name*/) {}
    /// In each frame of a run, before and after the rules.
    virtual void EventManagerTick() {}
    virtual void EventManagerLateTick() {}
    /// The assets it needs preloaded.
    virtual WAssetSet AssetList() const { return {}; }
    /// Its object, a pooled clone, is being handed out; `original` is this behaviour's twin on the model.
    virtual void PrepareForOutOfPool(WBehavior& /*original*/) {}
    /// The whole project has been built.
    virtual void SceneLoaded() {}
    /// The app pauses or resumes the game's sounds, or mutes them.
    virtual void SetSoundPlaying(bool /*playing*/) {}
    virtual void SetSoundMuted(bool /*muted*/) {}

protected:
    /// Once, when it is added and before its properties are first reported. All properties hold their defaults.
    virtual void BehaviorSetup() {}
    /// A run has started or stopped, and the properties have been reported.
    virtual void RuntimeToggledLogic() {}
    /// A record is about to be read.
    virtual void VersionUpgrade(const WVersion& /*deserializedVersion*/) {}
    /// It is being destroyed during a run.
    virtual void OnBehaviorRemoved() {}
    /// It is being destroyed, at any time; after `OnBehaviorRemoved`.
    virtual void OnBehaviorDestroyed() {}

    /// Stores without calling `PropertyUpdated`: for a default that differs from object to object.
    void InitProperty(WName name, WValue value);
    /// The same, answering whether the value changed: for a hot path that applies the value itself.
    template <class T>
    bool StoreProperty(WName name, const T& value) {
        WValue& stored = values[behaviorClass->SlotOf(name)];
        if (T* held = stored.If<T>()) [[likely]]
            return std::exchange(*held, value) != value;
        stored = value;
        return true;
    }
    /// Makes a property of the class absent from this behaviour, or present again, as if it were registered only now.
    void SetPropertyRegistered(WName name, bool registered);

    // What a rule's call reads comes first, on the cache line after the component's own fields.

    /// Makes the body dynamic whenever a run starts. Set it in `BehaviorSetup`.
    bool physicsEnabled = false;
    bool behaviorRunning = false;

private:
    friend class ComponentHelper;
    friend class WObject;

    void OnCreate() final { Init(); }
    void OnDestroy() final;
    void Init();

    int SlotOf(WName name) const {
        const int slot = behaviorClass->SlotOf(name);
        return slot != BehaviorClass::kNoSlot && (unregistered >> slot & 1) ? BehaviorClass::kNoSlot : slot;
    }
    template <class Read>
    auto ReadOrDefault(WName name, Read read) const;
    static WValue Resolve(const WValue& link);

    bool setup = false;
    /// Whether `SaveState` has been called.
    bool hasSavedState = false;
    int ownAttributes = BehaviorAttribute::Undefined;
    const BehaviorClass* behaviorClass = nullptr;
    /// On the same node; cleared when that object is freed.
    WObject* thisObject = nullptr;
    /// By slot.
    std::vector<WValue> values;
    /// One bit for each slot.
    std::uint64_t unregistered = 0;

protected:
    /// Of a scene object; absent on the others.
    Ref<Body> rigidbody;

private:
    /// What `SaveState` found: the values that differ from their class's defaults, by slot, since most do not.
    std::vector<std::pair<std::size_t, WValue>> savedProperties;
    Ref<WBaseEnviromentManager> environmentManager;
    WName nameKey;
    std::string behaviorName;
    std::string categoryOverride;
    WVersion storedVersion;
};

}  // namespace zelto
