/*
 * Keeps the behaviours of a node in order, answers lookups among them and passes run, save and
 * tick calls on to them. Lookups see only the first `shownCount` entries, a number that grows with
 * the list outside a run but not during one. `Attach` and `Detach` keep the list, the cached first
 * entry and the environment's filing in step. `SetRuntime` refreshes names and shows everything
 * again at both ends of a run.
 */
#include "engine/core/WObject.h"

#include <algorithm>

#include "engine/core/ComponentHelper.h"
#include "engine/core/WBaseEnviromentManager.h"
#include "engine/core/WBehavior.h"
#include "engine/core/parameters/WGlobalUserBehavior.h"
#include "engine/core/rules/WEventManager.h"

namespace zelto {

WObject::~WObject() {
    // Behaviours can outlive the object, so their pointers to it are cleared here.
    for (WBehavior* behavior : dependants) behavior->thisObject = nullptr;
}

void WObject::OnCreate() {
    // Picks up behaviours that were on the node before the object; those without a class or with
    // an object already are passed over.
    for (WBehavior* behavior : GetNode().GetComponents<WBehavior>()) {
        if (behavior->behaviorClass && !behavior->thisObject) Attach(*behavior);
    }
}

void WObject::OnDestroy() {
    // Empties the lookups first, so that `FirstBehavior` is null from here on.
    Show(0);
    adopted.clear();
    if (auto* environment = WBaseEnviromentManager::GetInstance()) environment->Forget(*this);
}

void WObject::SetName(const std::string& name) {
    GetNode().SetName(name);
    if (auto* environment = WBaseEnviromentManager::GetInstance()) environment->Listed().Refile(*this);
}

void WObject::Show(std::size_t count) {
    shownCount = static_cast<std::uint32_t>(count);
    const NamedBehavior shownFirst = count > 0 ? behaviors.front() : NamedBehavior{};
    // `FirstBehaviorChanged` is called only for a real change of the behaviour or its name, though
    // this runs on every attach and detach.
    if (shownFirst.behavior == first.behavior && shownFirst.name == first.name) return;
    first = shownFirst;
    FirstBehaviorChanged();
}

void WObject::Attach(WBehavior& behavior) {
    behavior.thisObject = this;
    dependants.push_back(&behavior);
    behaviors.push_back({behavior.nameKey, &behavior});
    // A behaviour added during a run stays hidden: with 3 shown, a fourth makes `BehaviorCount` 4
    // while lookups still see 3.
    if (!isRunning) Show(behaviors.size());
    if (behavior.Class().ticks) TicksChanged();
    if (!sprite && behavior.BehaviorClassName() == "WSpriteBehavior") sprite = &behavior;
    if (behavior.HasProperty("Depth Index")) DepthChanged();
}

void WObject::Detach(WBehavior& behavior) {
    const auto place = std::ranges::find(behaviors, &behavior, &NamedBehavior::behavior);
    if (place == behaviors.end()) return;
    // Worked out before the erase, which shifts the places. With 3 of 4 shown, losing the second
    // leaves 2 shown; losing the hidden fourth leaves 3.
    const bool wasShown = place - behaviors.begin() < shownCount;
    const WName name = place->name;
    behaviors.erase(place);
    Show(shownCount - wasShown);
    if (sprite == &behavior) sprite = nullptr;
    // An object that is itself going away has nobody to tell about a lost name or depth.
    if (!IsAlive()) return;
    BehaviorNameLost(name);
    DepthChanged();
}

void WObject::Release(WBehavior& behavior) {
    Detach(behavior);  // `OnDestroy` does not come to a behaviour whose node has never been active.
    std::erase(dependants, &behavior);
}

void WObject::BehaviorRenamed(WBehavior& behavior, WName oldName) {
    const auto place = std::ranges::find(behaviors, &behavior, &NamedBehavior::behavior);
    // During a run the old name stays valid for lookups; `SetRuntime` takes over the new one when
    // the run ends.
    if (isRunning || place == behaviors.end()) return;
    place->name = behavior.nameKey;
    // The count is the same, but the cached first entry may carry the old name.
    Show(shownCount);
    BehaviorNameLost(oldName);
}

void WObject::DepthChanged() {
    if (auto* environment = WBaseEnviromentManager::GetInstance()) environment->Listed().RefileDepth(*this);
}

std::vector<WBehavior*> WObject::Behaviors() const {
    std::vector<WBehavior*> shown(shownCount);
    for (std::size_t i = 0; i < shownCount; ++i) shown[i] = behaviors[i].behavior;
    return shown;
}

WBehavior* WObject::GetBehaviorByClassName(std::string_view behaviorClassName) const {
    for (std::size_t i = 0; i < shownCount; ++i) {
        if (behaviors[i].behavior->BehaviorClassName() == behaviorClassName) return behaviors[i].behavior;
    }
    return nullptr;
}

std::vector<WBehavior*> WObject::GetBehaviorsByClassName(std::string_view behaviorClassName) const {
    auto found = Behaviors();
    std::erase_if(found, [&](WBehavior* behavior) { return behavior->BehaviorClassName() != behaviorClassName; });
    return found;
}

std::vector<WBehavior*> WObject::GetBehaviorsThatUseCategory(std::string_view category) const {
    auto found = Behaviors();
    std::erase_if(found, [&](WBehavior* behavior) { return !behavior->DoesUseCategory(category); });
    return found;
}

WBehavior* WObject::AddBehavior(std::string_view behaviorStr, const std::string& name) {
    if (IsGrouped() && behaviorStr != "WGroupBehavior") return nullptr;
    // Mates get the component directly rather than through their own `AddBehavior`, which would
    // come back to this object and its mates.
    for (WObject* mate : ClassMates()) {
        if (!mate->GetBehaviorByClassName(behaviorStr)) ComponentHelper::AddComponent(mate->GetNode(), behaviorStr);
    }

    WBehavior* behavior = ComponentHelper::AddComponent(GetNode(), behaviorStr);
    if (behavior && behaviorStr == "WSoundBehavior") behavior->SetProperty("SoundName", name);
    if (dynamic_cast<WGlobalUserBehavior*>(behavior) && !name.empty()) behavior->SetBehaviorName(name);
    return behavior;
}

void WObject::AddBehaviors(const std::vector<std::string>& classNames) {
    for (const std::string& className : classNames) AddBehavior(className);
}

// The name is taken by value because it may come from the very behaviour destroyed here, as in
// `RemoveNonbaseBehaviors`.
void WObject::RemoveBehavior(WName behaviorName) {
    auto holders = ClassMates();
    holders.push_back(this);
    for (WObject* holder : holders) {
        WBehavior* behavior = holder->GetBehaviorByName(behaviorName);
        if (!behavior) continue;
        behavior->DestroyNow();
        // Leaves the lists at once; does nothing if the destruction has already detached it.
        holder->Detach(*behavior);
    }
    if (auto* rules = WEventManager::GetInstance()) rules->DeleteEventPhrasesWithBehavior(*this, behaviorName);
}

void WObject::RemoveNonbaseBehaviors() {
    // Walks a copy, since each removal shortens the real list.
    for (WBehavior* behavior : Behaviors()) {
        if (!behavior->HasAttribute(BehaviorAttribute::ObjectBase)) RemoveBehavior(behavior->nameKey);
    }
}

std::vector<Ref<WBehavior>> WObject::BehaviorsOfPlainChildren() const {
    std::vector<Ref<WBehavior>> found;
    for (int index = 0; index < GetNode().ChildCount(); ++index) {
        const Node& child = GetNode().Child(index);
        // A child that is an object itself runs its own behaviours. Only direct children are
        // looked at.
        if (child.GetComponent<WObject>()) continue;
        for (WBehavior* behavior : child.GetComponents<WBehavior>()) {
            if (behavior->behaviorClass) found.emplace_back(behavior);
        }
    }
    return found;
}

void WObject::SetRuntime(bool isRunningFlag) {
    for (NamedBehavior& entry : behaviors) entry.name = entry.behavior->nameKey;
    // Has to precede `Behaviors()` below, or behaviours added during the last run would not be
    // switched.
    Show(behaviors.size());
    isRunning = isRunningFlag;
    DepthChanged();
    SetRuntimeDerivied(isRunningFlag);

    const auto own = Behaviors();
    std::vector<Ref<WBehavior>> toggled = BehaviorsOfPlainChildren();
    // Filled only for the length of a run, so behaviours of child nodes do not tick outside one.
    adopted = isRunningFlag ? toggled : std::vector<Ref<WBehavior>>();
    // After `adopted` is set, because `Ticks` looks at it.
    TicksChanged();
    toggled.insert(toggled.begin(), own.begin(), own.end());
    for (const auto& behavior : toggled) {
        // Switching one behaviour may destroy another, so each reference is checked when its turn
        // comes.
        if (behavior) Contain([&] { behavior->SetRuntime(isRunningFlag); });
    }
}

void WObject::SaveObjectState() {
    for (std::size_t i = 0; i < shownCount; ++i) behaviors[i].behavior->SaveState();
}

void WObject::ResetObjectState() {
    for (std::size_t i = 0; i < shownCount; ++i) behaviors[i].behavior->RollbackState();
}

bool WObject::Ticks() const {
    // Counts hidden behaviours too, unlike `Tick`, which calls only the shown ones.
    return !adopted.empty() ||
           std::ranges::any_of(behaviors, [](const NamedBehavior& entry) { return entry.behavior->Class().ticks; });
}

void WObject::TicksChanged() {
    if (auto* environment = WBaseEnviromentManager::GetInstance()) environment->Listed().RefileTicks(*this);
}

void WObject::Tick(void (WBehavior::*hook)()) {
    // Goes by index and reads the count anew each time, because a hook may add or remove
    // behaviours and so move the list's storage.
    for (std::size_t i = 0; i < shownCount; ++i) Contain([&] { (behaviors[i].behavior->*hook)(); });
    for (std::size_t i = 0; i < adopted.size(); ++i) {
        if (WBehavior* behavior = adopted[i].Get()) Contain([&] { (behavior->*hook)(); });
    }
}

void WObject::EventManagerTick() {
    Tick(&WBehavior::EventManagerTick);
}

void WObject::EventManagerLateTick() {
    Tick(&WBehavior::EventManagerLateTick);
}

std::optional<int> WObject::FirstDepthIndex() const {
    for (std::size_t i = 0; i < shownCount; ++i) {
        // A behaviour without the property, or with a value that is no whole number, is passed
        // over.
        if (const auto depth = behaviors[i].behavior->PropertyValue("Depth Index").ToInt()) return depth;
    }
    return std::nullopt;
}

std::optional<int> WObject::HighestDepthIndex() const {
    std::optional<int> highest;
    for (std::size_t i = 0; i < shownCount; ++i) {
        // An empty optional compares below every number, so unreadable depths never win: none, 3
        // and -2 give 3.
        highest = std::max(highest, behaviors[i].behavior->PropertyValue("Depth Index").ToInt());
    }
    return highest;
}

WAssetSet WObject::AssetList() const {
    WAssetSet assets;
    for (const WBehavior* behavior : Behaviors()) assets.merge(behavior->AssetList());
    return assets;
}

Json WObject::ToJSON() const {
    Json records = Json::Array();
    for (const WBehavior* behavior : Behaviors()) {
        // Behaviours marked as unserializable leave no trace in the record.
        if (!behavior->HasAttribute(BehaviorAttribute::Unserializable)) records.Add(behavior->ToJSON());
    }
    return Json::Object({{"Object Name", Name()}, {"Object Behaviors", records}});
}

}  // namespace zelto
