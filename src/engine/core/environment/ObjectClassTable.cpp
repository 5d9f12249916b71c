/*
 * Keeps scene objects in named classes whose members share behaviours. `Assign` takes an object
 * out of its old class, declares the new one if need be, adds the object and then spreads
 * behaviours both ways. Within a class, `members` and `walk` run in parallel, sorted by a rising
 * join order; that order lets a member be found by binary search and lets `offered` tell how far a
 * behaviour has been handed out. Leaving goes through `Forget`, and the calls that also touch the
 * rules are built on top of it.
 */
#include "engine/core/environment/ObjectClassTable.h"

#include <algorithm>

#include "engine/core/ComponentHelper.h"
#include "engine/core/WBaseBehavior.h"
#include "engine/core/WSceneObject.h"
#include "engine/core/rules/WEventManager.h"

namespace zelto {
namespace {

/// A sound is nothing without its name and clip, which are not shared, so a copy would only remove itself again.
bool Spreads(const WBehavior& behavior) {
    return behavior.IsAlive() && !behavior.HasAttribute(BehaviorAttribute::ObjectBase) &&
           behavior.BehaviorClassName() != "WSoundBehavior";
}

void GiveUnlessPresent(const WBehavior& behavior, WSceneObject& object) {
    if (object.GetBehaviorByName(behavior.BehaviorName())) return;
    WBehavior* copy = ComponentHelper::AddComponent(object.GetNode(), behavior.BehaviorClassName());
    // Where several of a kind are allowed, the properties marked as shared are copied; for other
    // kinds no values are copied here.
    if (!copy || !behavior.HasAttribute(BehaviorAttribute::MultipleAllowed)) return;
    behavior.ForEachProperty([&](const WProperty& property, const WValue& value) {
        if (property.multipleBehaviorSharedProperty) copy->SetProperty(property.propertyName, value);
    });
}

// Takes a copy of the list, since setting "Group" can take an object out of the very class whose
// list was passed. Going backwards, a last member that leaves shifts no others.
void SetClassOfAll(std::vector<WSceneObject*> members, const WValue& className) {
    for (auto member = members.rbegin(); member != members.rend(); ++member) {
        (*member)->Base().SetProperty("Group", className);
    }
}

ClassMember Describe(WSceneObject& object) {
    WBehavior* first = object.FirstBehavior();
    return {&object, first, first ? &first->Class() : nullptr, object.FirstBehaviorName(), object.IsInPlay()};
}

}  // namespace

void ObjectClass::Add(WSceneObject& object) {
    object.objectClass = this;
    // Orders only rise, so appending keeps `members` sorted. If 2 leaves a class of 1, 2 and 3,
    // the next to join gets 4.
    object.joinOrder = ++lastJoinOrder;
    members.push_back(&object);
    walk.push_back(Describe(object));
}

void ObjectClass::Remove(WSceneObject& object) {
    const auto place = static_cast<std::ptrdiff_t>(PlaceOf(object));
    members.erase(members.begin() + place);
    walk.erase(walk.begin() + place);
    object.objectClass = nullptr;
}

// The object has to be a member: for any other the search gives the place where its order would
// fit, not a failure.
std::size_t ObjectClass::PlaceOf(const WSceneObject& object) const {
    return std::ranges::lower_bound(members, object.joinOrder, {}, &WSceneObject::joinOrder) - members.begin();
}

void ObjectClass::MemberChanged(const WSceneObject& object) {
    const std::size_t place = PlaceOf(object);
    walk[place] = Describe(*members[place]);
}

void ObjectClass::SpreadBehaviors(WSceneObject& newcomer) {
    for (const WBehavior* behavior : newcomer.Behaviors()) {
        if (Spreads(*behavior)) OfferToAll(*behavior);
    }
    if (members.empty()) return;
    for (const WBehavior* behavior : members.front()->Behaviors()) {
        if (Spreads(*behavior)) GiveUnlessPresent(*behavior, newcomer);
    }
}

void ObjectClass::OfferToAll(const WBehavior& behavior) {
    const WName behaviorName = behavior.BehaviorName();
    // With `offered` at 3 and members 1 to 5, just 4 and 5 are visited; a name not seen yet starts
    // at 0 and reaches everyone. The range is copied below, so a change to `members` cannot break
    // the loop.
    const auto firstNew = std::ranges::upper_bound(members, offered[behaviorName], {}, &WSceneObject::joinOrder);
    for (WSceneObject* member : std::vector(firstNew, members.end())) GiveUnlessPresent(behavior, *member);
    offered[behaviorName] = lastJoinOrder;
}

std::shared_ptr<const ObjectClass> ObjectClassTable::Find(WName name) const {
    const auto found = objectClasses.find(name);
    return found == objectClasses.end() ? nullptr : found->second;
}

bool ObjectClassTable::AddObjectClass(WName name) {
    if (name.IsEmpty() || objectClasses.contains(name)) return false;
    objectClasses.emplace(name, std::make_shared<ObjectClass>(name));
    return true;
}

bool ObjectClassTable::RemoveObjectClass(WName name) {
    const auto objectClass = Find(name);
    if (!objectClass) return false;
    SetClassOfAll(objectClass->members, {});
    while (!objectClass->members.empty()) Forget(*objectClass->members.back());
    objectClasses.erase(name);
    WEventManager::GetInstance()->DeleteGroupEventPhrases(name);
    return true;
}

bool ObjectClassTable::RenameClass(WName oldName, const std::string& newName) {
    // Refuses an empty new name as well, before anything has changed.
    if (!AddObjectClass(newName)) return false;
    // Has to come before the members move: when the old class loses its last member, the phrases
    // still under its name are deleted.
    WEventManager::GetInstance()->RenameGroupEventPhrases(oldName, newName);
    if (const auto objectClass = Find(oldName)) SetClassOfAll(objectClass->members, newName);
    RemoveObjectClass(oldName);
    return true;
}

void ObjectClassTable::Clear() {
    // Members hold a plain pointer to their class, so it is cleared before the table lets go of
    // the classes.
    for (const auto& [name, objectClass] : objectClasses) {
        while (!objectClass->members.empty()) Forget(*objectClass->members.back());
    }
    objectClasses.clear();
}

void ObjectClassTable::Assign(WSceneObject& object, const std::string* name) {
    const WName wanted = name ? WName(*name) : WName();
    if (object.objectClass && object.objectClass->name != wanted) RemoveFromObjectClass(object);
    if (wanted.IsEmpty() || !object.IsAlive()) return;

    AddObjectClass(wanted);
    const auto objectClass = objectClasses.at(wanted);
    if (!object.objectClass) objectClass->Add(object);
    // Runs even if the object was in the class already, so behaviours it has gained since are
    // spread too. `Add` comes first, so that the newcomer's join order is covered when `offered`
    // is brought up to date.
    objectClass->SpreadBehaviors(object);
}

void ObjectClassTable::RemoveFromObjectClass(WSceneObject& object) {
    // Kept aside because `Forget` clears the object's own pointer. The class stays declared, so
    // this one remains valid.
    const ObjectClass* objectClass = object.objectClass;
    Forget(object);
    if (objectClass && objectClass->members.empty())
        WEventManager::GetInstance()->DeleteGroupEventPhrases(objectClass->name);
}

void ObjectClassTable::Forget(WSceneObject& object) {
    if (object.objectClass) object.objectClass->Remove(object);
}

}  // namespace zelto
