#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/protocol/WName.h"

namespace zelto {

class BehaviorClass;
class WBehavior;
class WSceneObject;

/// What a rule reads of a member of a class before it makes its call, so that a walk over the class reads one
/// array instead of every member. The member keeps it up to date.
struct ClassMember {
    WSceneObject* object;
    /// The member's first behaviour, which on a scene object is its Base, with its class and its name.
    WBehavior* first;
    const BehaviorClass* firstClass;
    WName firstName;
    /// `WObject::IsInPlay`: rules pass over the others.
    bool inPlay;
};

/// The scene objects whose "Group" holds one name, in the order they joined. Rules address them together, and they
/// share their additional behaviours.
class ObjectClass {
public:
    explicit ObjectClass(WName name) : name(name) {}

    const std::vector<WSceneObject*>& Members() const { return members; }
    /// One for each of `Members`, in the same order.
    const std::vector<ClassMember>& Walk() const { return walk; }
    void MemberLostBehavior(WName behaviorName) { offered.erase(behaviorName); }
    /// The member's first behaviour, or whether it is in play, has changed.
    void MemberChanged(const WSceneObject& object);

private:
    friend class ObjectClassTable;

    void Add(WSceneObject& object);
    void Remove(WSceneObject& object);
    std::size_t PlaceOf(const WSceneObject& object) const;
    /// Gives the newcomer's additional behaviours to the members that lack them, and it those of the first member.
    void SpreadBehaviors(WSceneObject& newcomer);
    void OfferToAll(const WBehavior& behavior);

    WName name;
    std::vector<WSceneObject*> members;
    std::vector<ClassMember> walk;
    std::uint64_t lastJoinOrder = 0;
    /// For a behaviour name, the join order up to which the members have been given it; this keeps joining cheap.
    std::unordered_map<WName, std::uint64_t> offered;
};

/// The object classes of a scene. An object is in at most one.
class ObjectClassTable {
public:
    /// Null for a class that is not declared. Holding it keeps it valid whatever happens to the table.
    std::shared_ptr<const ObjectClass> Find(WName name) const;

    /// False when it exists, and for the empty name.
    bool AddObjectClass(WName name);
    /// Takes its members out of it and deletes the phrases that address it. False when it is not declared.
    bool RemoveObjectClass(WName name);
    /// False when `newName` exists.
    bool RenameClass(WName oldName, const std::string& newName);
    void Clear();

    /// Moves the object to the class called `name`, declaring that if need be; null or empty for none.
    void Assign(WSceneObject& object, const std::string* name);
    /// A class that loses its last member takes its phrases with it, but stays declared.
    void RemoveFromObjectClass(WSceneObject& object);
    /// The same for a destroyed object, leaving the rules alone.
    static void Forget(WSceneObject& object);

private:
    std::unordered_map<WName, std::shared_ptr<ObjectClass>> objectClasses;
};

}  // namespace zelto
