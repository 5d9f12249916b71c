#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/protocol/WAsset.h"
#include "engine/core/protocol/WName.h"
#include "platform/scene/Node.h"

namespace zelto {

class Json;
class WBehavior;
class WSceneObject;
struct WObjectGroup;

/// An object of a game: the component that keeps the behaviours of its node and runs and stops them together.
/// The invisible ones (System, Camera, ...) are plain `WObject`s; the rest are `WSceneObject`s.
///
/// During a run it shows only the behaviours that it had when the run started, under the names they had then.
class WObject : public Component {
public:
    ~WObject() override;

    virtual std::string Name() const { return GetNode().Name(); }
    virtual void SetName(const std::string& name);
    virtual WSceneObject* AsSceneObject() { return nullptr; }

    /// False while its node is inactive, as a clone's is in its pool, and once it is destroyed.
    bool IsInPlay() const { return IsActiveAndEnabled(); }
    /// Whether it is a member, not the owner, of an object group.
    bool IsGrouped() const { return group != nullptr; }

    /// In the order they were added. The list is a copy.
    std::vector<WBehavior*> Behaviors() const;
    std::size_t BehaviorCount() const { return behaviors.size(); }
    /// On a scene object, its Base behaviour; null without any.
    WBehavior* FirstBehavior() const { return first.behavior; }
    WName FirstBehaviorName() const { return first.name; }
    /// These answer the first match, or null.
    WBehavior* GetBehaviorByName(WName behaviorName) const {
        if (first.name == behaviorName) return first.behavior;
        for (std::size_t i = 0; i < shownCount; ++i) {
            if (behaviors[i].name == behaviorName) return behaviors[i].behavior;
        }
        return nullptr;
    }
    WBehavior* GetBehaviorByClassName(std::string_view behaviorClassName) const;
    /// Short for the first behaviour of class "WSpriteBehavior".
    WBehavior* SpriteBehavior() const { return sprite; }
    std::vector<WBehavior*> GetBehaviorsByClassName(std::string_view behaviorClassName) const;
    std::vector<WBehavior*> GetBehaviorsThatUseCategory(std::string_view category) const;

    /// Adds a behaviour by class name; outside a load also to the members of its object class that lack one.
    /// `name` names a sound or a global parameter. Null for an unknown class, and for a member of a group.
    WBehavior* AddBehavior(std::string_view behaviorStr, const std::string& name = {});
    void AddBehaviors(const std::vector<std::string>& classNames);
    /// Destroys the behaviour, outside a load also on the members of its object class, and the phrases that call it.
    void RemoveBehavior(WName behaviorName);
    void RemoveNonbaseBehaviors();

    void SetRuntime(bool isRunningFlag);
    void SaveObjectState();
    void ResetObjectState();
    void EventManagerTick();
    void EventManagerLateTick();

    /// The first "Depth Index" of its behaviours that reads as a whole number, or the highest.
    std::optional<int> FirstDepthIndex() const;
    std::optional<int> HighestDepthIndex() const;

    WAssetSet AssetList() const;
    Json ToJSON() const;

    /// A clone made during the run; it ends with the run.
    bool createdAtRuntime = false;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    /// Before the behaviours are switched.
    virtual void SetRuntimeDerivied(bool /*isRunning*/) {}
    /// A behaviour of that name is gone from this object, or has another name now.
    virtual void BehaviorNameLost(WName /*name*/) {}
    /// The other members of its object class, outside a load.
    virtual std::vector<WObject*> ClassMates() const { return {}; }
    /// `FirstBehavior` or its name has changed.
    virtual void FirstBehaviorChanged() {}

private:
    friend class ObjectList;
    friend class WBehavior;
    friend class WGroupManager;

    struct NamedBehavior {
        WName name;
        WBehavior* behavior;
    };

    void Show(std::size_t count);
    void Attach(WBehavior& behavior);
    /// Hides a destroyed behaviour from lookups. It still knows its object until `Release`.
    void Detach(WBehavior& behavior);
    void Release(WBehavior& behavior);
    void BehaviorRenamed(WBehavior& behavior, WName oldName);
    void DepthChanged();
    std::vector<Ref<WBehavior>> BehaviorsOfPlainChildren() const;
    bool Ticks() const;
    void TicksChanged();
    void Tick(void (WBehavior::*hook)());

    // What a rule asks of every object of a class comes first, on the cache line after the component's own.

    /// A copy of the first of `behaviors`, which spares most rules the trip to the list.
    NamedBehavior first{};
    /// Lookups see that many of `behaviors`.
    std::uint32_t shownCount = 0;
    bool isRunning = false;
    WObjectGroup* group = nullptr;
    WBehavior* sprite = nullptr;
    std::vector<NamedBehavior> behaviors;
    /// All behaviours whose `thisObject` is this one, the destroyed ones included.
    std::vector<WBehavior*> dependants;
    /// The behaviours of child nodes that are no objects themselves; they run with this one.
    std::vector<Ref<WBehavior>> adopted;

    /// What `ObjectList` has it filed under; `order` is 0 while it is not listed.
    struct Listing {
        std::uint64_t order = 0;
        WName name;
        std::optional<int> depth;
        bool isClone = false;
        bool ticks = false;
    } listing;
};

}  // namespace zelto
