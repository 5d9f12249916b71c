/*
 * Ties scene objects into groups, each with an owner object whose node is the parent of the
 * members' nodes. `groupList` holds the groups, two maps find them by owner and by id, and each
 * member points back at its group; Join, Leave and Unlist keep these in step. CreateGroupFor is
 * where a group enters the records and Unlist is where it leaves them. Both ids are also stored as
 * properties, and RecreateGroups builds the records again from those.
 */
#include "engine/core/groups/WGroupManager.h"

#include <limits>

#include "engine/core/WBaseBehavior.h"
#include "engine/core/WBaseEnviromentManager.h"
#include "engine/core/WConstants.h"
#include "engine/core/WSceneObject.h"
#include "engine/core/WUtils.h"
#include "engine/core/groups/WGroupBehavior.h"
#include "platform/core/Strings.h"

namespace zelto {
namespace {

constexpr std::string_view kOwnerName = "Group";

/// The world rectangle around the members' images.
Rect BoundsOf(const WObjectGroup& group) {
    // The corners start inside out, so the first member sets both. With no members they would stay
    // that way, hence the empty rectangle below.
    Vec2 least(std::numeric_limits<float>::max()), most(std::numeric_limits<float>::lowest());
    for (const WSceneObject* member : group.groupObjects) {
        const Vec2 half = WUtils::SizeOfObject(*member, true) / WConstants::kPixelsPerUnit / 2.0f;
        const Vec2 place = member->GetNode().Position();
        least = glm::min(least, place - half);
        most = glm::max(most, place + half);
    }
    return group.groupObjects.empty() ? Rect{} : Rect::FromCorners(least, most);
}

}  // namespace

bool WGroupManager::IsGroupOwner(const Node& node) {
    const auto* base = node.GetComponent<WBaseBehavior>();
    return base && base->IsGroupOwner();
}

bool WGroupManager::IsObjectGrouped(const WObject& object) {
    return object.IsGrouped();
}

WObjectGroup* WGroupManager::GroupForOwnerNode(const Node& node) {
    if (!IsGroupOwner(node)) return nullptr;
    // IsGroupOwner has already shown that the node has a base behaviour, so it is used without a
    // test.
    return GroupForGroupID(node.GetComponent<WBaseBehavior>()->PropertyValue("GroupOwnerID").ToText());
}

WObjectGroup* WGroupManager::GroupForGroupID(const std::string& id) {
    const auto found = groupsById.find(id);
    return found == groupsById.end() ? nullptr : found->second;
}

WObjectGroup* WGroupManager::GroupOwnedBy(const WSceneObject& owner) {
    const auto found = groupsByOwner.find(&owner);
    return found == groupsByOwner.end() ? nullptr : &*found->second;
}

WObjectGroup* WGroupManager::GroupForObject(const WObject& member) {
    return member.group;
}

Vec2 WGroupManager::SizeOfObjectsInGroup(const WObjectGroup& group) {
    return BoundsOf(group).Size() * WConstants::kPixelsPerUnit;
}

std::string WGroupManager::DebugListGroups() const {
    std::string text;
    for (const WObjectGroup& group : groupList) {
        text += fmt::format("GroupOwnerID: {} ", group.groupID);
        for (std::size_t i = 0; i < group.groupObjects.size(); ++i) {
            const auto* mark = group.groupObjects[i]->GetComponent<WGroupBehavior>();
            // A member without a mark gets no line, but its index is still counted.
            if (mark) text += fmt::format("    Child{} groupID: {}\n", i, mark->GetText("GroupID"));
        }
    }
    return text;
}

WObjectGroup& WGroupManager::CreateGroup(const std::string& id) {
    // The new owner is numbered one above the highest in use: after owners numbered 2 and 5 comes
    // "Group 6". A name without a readable number counts as 0.
    std::int64_t highest = 0;
    for (const WObjectGroup& group : groupList) {
        const std::string& name = group.owner->GetNode().Name();
        // A name that contains the word is at least as long as it, so the substr below can't start
        // past the end.
        if (!Strings::Contains(name, kOwnerName)) continue;
        highest = std::max<std::int64_t>(highest, Strings::ParseInt(name.substr(kOwnerName.size())).value_or(0));
    }
    WSceneObject& owner = environment.NewSceneObject();
    const std::string name = fmt::format("{} {}", kOwnerName, highest + 1);
    // Named before it is listed, so that it is filed under its final name.
    owner.SetName(name);
    owner.GetNode().SetName(name);
    environment.Listed().Add(owner);
    return CreateGroupFor(owner, id);
}

WObjectGroup& WGroupManager::CreateGroupFor(WSceneObject& owner, std::string id) {
    // An empty id asks for a free one: if the counter stands at 3 and "4" is taken, the id is
    // emptied again and the next turn gives "5".
    while (id.empty()) {
        id = std::to_string(++lastId);
        if (groupsById.contains(id)) id.clear();
    }
    // An owner has one group at most; a former one is dropped first, since emplace would keep the
    // old entry.
    Unlist(owner);
    // The maps keep an iterator and a pointer to this element, and members point at it too, so
    // groups must not move within `groupList`.
    const auto group = groupList.insert(groupList.end(), {.groupID = id, .owner = &owner});
    groupsByOwner.emplace(&owner, group);
    groupsById.emplace(id, &*group);
    owner.Base().SetUpAsAGroup();
    owner.Base().SetProperty("GroupOwnerID", id);
    return *group;
}

WObjectGroup& WGroupManager::GroupObjects(std::span<WSceneObject* const> members) {
    WObjectGroup& group = CreateGroup();
    // Members that can't join are passed over, and the centre is worked out once, after the last.
    for (WSceneObject* member : members) Join(group, *member);
    RecalculateCenterPointForGroup(group);
    return group;
}

bool WGroupManager::Join(WObjectGroup& group, WSceneObject& member) {
    // An object is in one group at most. It also can't join a group whose owner lies beneath it,
    // because its node would become its own ancestor's child.
    if (member.IsGrouped() || group.owner->GetNode().IsWithin(member.GetNode())) return false;
    // Joining costs the object its class and its nonbase behaviours, and leaving does not bring
    // them back.
    member.SetClass("");
    member.RemoveNonbaseBehaviors();
    member.group = &group;
    group.groupObjects.push_back(&member);
    member.GetNode().SetParent(&group.owner->GetNode(), Keep::WorldPlacement);
    member.GetNode().GetOrAddComponent<WGroupBehavior>().GroupedTo(group);
    return true;
}

void WGroupManager::AddToGroup(WObjectGroup& group, WSceneObject& member) {
    if (Join(group, member)) RecalculateCenterPointForGroup(group);
}

void WGroupManager::AddToGroupWithGroupID(const std::string& id, WSceneObject& member) {
    // An unknown id creates the group, with a new owner, under that very id.
    WObjectGroup* group = GroupForGroupID(id);
    AddToGroup(group ? *group : CreateGroup(id), member);
}

// Moves the owner to the middle of its members while they stay where they are in x and y. With the
// owner at x 2 and the centre at 5, the move carries the members along by 3, and `back`, which is
// 2 - 5 = -3, returns them.
void WGroupManager::RecalculateCenterPointForGroup(const WObjectGroup& group) {
    const Vec3 centre(BoundsOf(group).Center(), 0);
    if (group.groupObjects.empty() || !WUtils::IsFinite(centre)) return;
    Node& owner = group.owner->GetNode();
    const Vec3 back(Vec2(owner.Position() - centre), 0);
    owner.SetPosition(centre);
    for (const WSceneObject* member : group.groupObjects)
        member->GetNode().SetPosition(member->GetNode().Position() + back);
}

void WGroupManager::Leave(WSceneObject& member) {
    // Expects a grouped member. The back pointer and the entry in the group go together, and the
    // group itself remains even when this empties it.
    std::erase(std::exchange(member.group, nullptr)->groupObjects, &member);
    member.GetNode().SetParent(&environment.RootObject(), Keep::WorldPlacement);
}

void WGroupManager::RemoveFromAnyGroup(WSceneObject& member) {
    WObjectGroup* group = member.group;
    if (!group) return;
    Leave(member);
    if (auto* mark = member.GetComponent<WGroupBehavior>()) mark->MarkUngrouped();

    // A group needs two members. Taking one of three only recentres the rest; taking one of two
    // releases the other as well and destroys the group with its owner.
    if (group->groupObjects.size() > 1) return RecalculateCenterPointForGroup(*group);
    if (!group->groupObjects.empty()) {
        WSceneObject& last = *group->groupObjects.front();
        Leave(last);
        last.RemoveBehavior("WGroupBehavior");
    }
    DestroyGroup(*group);
}

void WGroupManager::UngroupGroupForObject(WSceneObject& member) {
    if (!member.group) return;
    // Walks a copy, because each removal edits the group's own list. With three members the second
    // removal also frees the third and destroys the group, so the third call finds no group and
    // returns.
    for (WSceneObject* each : std::vector(member.group->groupObjects)) RemoveFromAnyGroup(*each);
}

void WGroupManager::Unlist(const WSceneObject& owner) {
    const auto found = groupsByOwner.find(&owner);
    if (found == groupsByOwner.end()) return;
    const auto group = found->second;
    for (WSceneObject* member : group->groupObjects) member->group = nullptr;
    // Two groups can be given the same id, and the map keeps the first, so the entry is erased
    // only if it leads to this group.
    if (GroupForGroupID(group->groupID) == &*group) groupsById.erase(group->groupID);
    groupsByOwner.erase(found);
    // Comes last, because the steps above still read the group through its iterator.
    groupList.erase(group);
}

void WGroupManager::RemoveMembersOf(const WSceneObject& owner) {
    const WObjectGroup* group = GroupOwnedBy(owner);
    if (!group) return;
    // Copied because Unlist destroys the group. Unlisting before the removals means that the
    // members no longer point at a group when they go.
    const auto members = group->groupObjects;
    Unlist(owner);
    for (WSceneObject* member : members) environment.RemoveObject(*member);
}

void WGroupManager::DestroyGroup(WObjectGroup& group) {
    // Fetched first, since `group` no longer exists after RemoveMembersOf.
    WSceneObject& owner = *group.owner;
    RemoveMembersOf(owner);
    environment.RemoveObject(owner, {.sort = true});
}

void WGroupManager::ClearAllGroups() {
    while (!groupList.empty()) DestroyGroup(groupList.back());
}

// Only drops the records: no node gets another parent, nothing is recentred, and a group may be
// left with a single member. An object can be both a member of one group and the owner of another,
// so both ties are cut.
void WGroupManager::Forget(WSceneObject& object) {
    if (object.group) std::erase(std::exchange(object.group, nullptr)->groupObjects, &object);
    Unlist(object);
}

void WGroupManager::ForgetAll() {
    while (!groupList.empty()) Unlist(*groupList.back().owner);
}

void WGroupManager::RecreateGroups() {
    const auto objects = environment.SceneObjects();
    // Members are gathered by id before any group is made, so an owner may stand before or after
    // its members in the scene.
    std::unordered_map<std::string, std::vector<WSceneObject*>> membersById;
    for (WSceneObject* object : objects) {
        const auto* mark = object->GetComponent<WGroupBehavior>();
        if (!mark || mark->PropertyValue("GroupID").IsNone()) continue;
        membersById[mark->PropertyValue("GroupID").ToText()].push_back(object);
    }

    for (WSceneObject* owner : objects) {
        if (!owner->IsAlive() || !owner->Base().IsGroupOwner()) continue;
        const std::string id = owner->Base().PropertyValue("GroupOwnerID").ToText();
        // When a second owner has the same id, the first keeps the group; the other gets no group
        // here but is still told to update.
        if (!GroupForGroupID(id)) {
            // An owner that has already joined an outer group stays beneath that group's owner.
            if (!owner->IsGrouped()) owner->GetNode().SetParent(&environment.RootObject(), Keep::WorldPlacement);
            JoinStoredMembers(CreateGroupFor(*owner, id), membersById[id]);
        }
        // Among other things this carries the whole group to the owner's stored position.
        for (WBehavior* behavior : owner->Behaviors()) behavior->PropertiesUpdated();
    }
}

void WGroupManager::JoinStoredMembers(WObjectGroup& group, std::span<WSceneObject* const> members) {
    for (WSceneObject* member : members) {
        if (!member->IsAlive() || group.owner->GetNode().IsWithin(member->GetNode())) continue;
        member->Base().SetColliderEnabled(false);
        // A member's stored scale is relative to its owner already.
        const Vec3 scale = member->GetNode().LocalScale();
        Join(group, *member);
        if (member == members.back()) RecalculateCenterPointForGroup(group);
        // Join keeps the world placement and so recalculates the local scale. Under an owner
        // scaled by 2, a stored 0.5 would become 0.25; putting it back lets the owner's scale take
        // effect on the member.
        member->GetNode().SetLocalScale(scale);
    }
}

void WGroupManager::RecreateColliderForGroup(const WObjectGroup& group) {
    group.owner->Base().RecreateColliderForGroup(group);
}

void WGroupManager::CreateCollidersForAllGroups() const {
    for (const WObjectGroup& group : groupList) RecreateColliderForGroup(group);
}

void WGroupManager::DisableCollidersForAllGroups() const {
    for (const WObjectGroup& group : groupList) {
        // The members' own colliders are switched off along with the one their owner has for the
        // group.
        for (const WSceneObject* member : group.groupObjects) member->Base().SetColliderEnabled(false);
        group.owner->Base().DisableCollidersForGroup();
    }
}

}  // namespace zelto
