#pragma once

#include <list>
#include <span>
#include <string>
#include <unordered_map>

#include "engine/core/groups/WObjectGroup.h"
#include "platform/core/Maths.h"

namespace zelto {

class Node;
class WBaseEnviromentManager;
class WObject;

/// The object groups of a scene. They are rebuilt after a load from the owners' "GroupOwnerID" and the members'
/// "GroupID". A pointer to a group is valid until an object is removed or leaves a group.
class WGroupManager {
public:
    explicit WGroupManager(WBaseEnviromentManager& environment) : environment(environment) {}

    /// Whether the node has a Base behaviour whose "GroupOwnerID" holds a value.
    static bool IsGroupOwner(const Node& node);
    static bool IsObjectGrouped(const WObject& object);
    /// These answer null when there is no such group. The first goes by the node's "GroupOwnerID".
    WObjectGroup* GroupForOwnerNode(const Node& node);
    WObjectGroup* GroupForGroupID(const std::string& id);
    WObjectGroup* GroupOwnedBy(const WSceneObject& owner);
    static WObjectGroup* GroupForObject(const WObject& member);
    /// The extent of the members' images, in pixels at 300 to the scene unit.
    static Vec2 SizeOfObjectsInGroup(const WObjectGroup& group);
    std::string DebugListGroups() const;

    /// An empty group under a new owner called "Group 1", "Group 2", ...; without an id it gets a new one.
    WObjectGroup& CreateGroup(const std::string& id = {});
    /// An empty group under an object that exists, which takes the id.
    WObjectGroup& CreateGroupFor(WSceneObject& owner, std::string id = {});
    WObjectGroup& GroupObjects(std::span<WSceneObject* const> members);
    /// The member loses its class and its additional behaviours, and the owner moves to the middle of the members.
    /// Refused for an object that is in a group already, and for the owner and whatever the owner hangs under.
    void AddToGroup(WObjectGroup& group, WSceneObject& member);
    void AddToGroupWithGroupID(const std::string& id, WSceneObject& member);
    /// A group left with fewer than two members dissolves, and its owner is removed from the scene.
    void RemoveFromAnyGroup(WSceneObject& member);
    void UngroupGroupForObject(WSceneObject& member);
    static void RecalculateCenterPointForGroup(const WObjectGroup& group);

    /// Ends the group that `owner` has, if any, and removes the members from the scene.
    void RemoveMembersOf(const WSceneObject& owner);
    /// Removes owner and members from the scene.
    void DestroyGroup(WObjectGroup& group);
    void ClearAllGroups();
    void RecreateGroups();
    /// For objects that are being destroyed.
    void Forget(WSceneObject& object);
    void ForgetAll();

    static void RecreateColliderForGroup(const WObjectGroup& group);
    void CreateCollidersForAllGroups() const;
    void DisableCollidersForAllGroups() const;

private:
    using Groups = std::list<WObjectGroup>;

    static bool Join(WObjectGroup& group, WSceneObject& member);
    void Leave(WSceneObject& member);
    void Unlist(const WSceneObject& owner);
    void JoinStoredMembers(WObjectGroup& group, std::span<WSceneObject* const> members);

    WBaseEnviromentManager& environment;
    /// In the order they were made.
    Groups groupList;
    std::unordered_map<const WSceneObject*, Groups::iterator> groupsByOwner;
    std::unordered_map<std::string, WObjectGroup*> groupsById;
    int lastId = 0;
};

}  // namespace zelto
