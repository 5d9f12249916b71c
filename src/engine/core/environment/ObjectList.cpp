/*
 * Indexes the objects of a scene through a record that each object carries itself, `listing`,
 * whose order number rises with every addition. The vectors, including those kept per name, are
 * sorted by that number, so a binary search finds an object's place in any of them. Add gives the
 * number and then files the object by name, depth and ticking. Removing and refiling work from
 * what the record says, not from the object's present state, so a change made in between does no
 * harm.
 */
#include "engine/core/environment/ObjectList.h"

#include <algorithm>

#include "engine/core/WObject.h"

namespace zelto {

// Add counts up before it hands out a number, so the first is 1 and 0 is left to mean unlisted.
bool ObjectList::Contains(const WObject& object) {
    return object.listing.order != 0;
}

// The front is the one added earliest. A name's list is erased when it runs empty, so there is a
// front whenever the name is found.
WObject* ObjectList::Find(WName name) const {
    const auto found = namesakes.find(name);
    return name.IsEmpty() || found == namesakes.end() ? nullptr : found->second.front();
}

std::size_t ObjectList::CountNamed(WName name) const {
    const auto found = namesakes.find(name);
    return found == namesakes.end() ? 0 : found->second.size();
}

// Gives the place of a listed object as well as the place to insert one; the list must be sorted
// by order.
std::vector<WObject*>::iterator ObjectList::PlaceIn(std::vector<WObject*>& list, const WObject& object) {
    return std::lower_bound(list.begin(), list.end(), object.listing.order,
                            [](const WObject* listed, std::uint64_t order) { return listed->listing.order < order; });
}

std::uint64_t ObjectList::OrderOf(const WObject& object) {
    return object.listing.order;
}

// Finds where to go on after a tick that may have changed the list. With orders 3, 5, 8 and 5
// ticking at index 1, removing 3 leaves 5, 8; index 1 now holds 8, so the search for the first
// order above 5 gives 1 and 8 is not skipped.
std::size_t ObjectList::IndexAfter(std::size_t index, std::uint64_t order) const {
    if (index < ticking.size() && ticking[index]->listing.order == order) return index + 1;
    const auto after =
        std::upper_bound(ticking.begin(), ticking.end(), order,
                         [](std::uint64_t order, const WObject* listed) { return order < listed->listing.order; });
    return after - ticking.begin();
}

void ObjectList::Add(WObject& object) {
    if (Contains(object) || !object.IsAlive()) return;
    // Must come before the filing, which sorts by this number and ignores unlisted objects.
    object.listing.order = ++lastOrder;
    object.listing.isClone = object.createdAtRuntime;
    // The mark is kept in the record so that Remove subtracts exactly what was added here.
    cloneCount += object.listing.isClone;
    objects.push_back(&object);
    FileName(object);
    RefileDepth(object);
    RefileTicks(object);
}

void ObjectList::Remove(WObject& object) {
    if (!Contains(object)) return;
    UnfileName(object);
    UnfileDepth(object);
    objects.erase(PlaceIn(objects, object));
    if (object.listing.ticks) ticking.erase(PlaceIn(ticking, object));
    cloneCount -= object.listing.isClone;
    // Cleared last, because the searches above need the order number.
    object.listing = {};
}

void ObjectList::Refile(WObject& object) {
    if (!Contains(object) || object.listing.name == WName(object.Name())) return;
    UnfileName(object);
    FileName(object);
}

void ObjectList::RefileDepth(WObject& object) {
    if (!Contains(object)) return;
    const auto depth = object.HighestDepthIndex();
    if (depth == object.listing.depth) return;
    UnfileDepth(object);
    object.listing.depth = depth;
    if (depth) ++depths[*depth];
}

void ObjectList::RefileTicks(WObject& object) {
    // An object that has begun to tick stays in `ticking` until it is removed, even if it has
    // nothing left to do.
    if (!Contains(object) || object.listing.ticks || !object.Ticks()) return;
    object.listing.ticks = true;
    ticking.insert(PlaceIn(ticking, object), &object);
}

void ObjectList::FileName(WObject& object) {
    object.listing.name = object.Name();
    auto& list = namesakes[object.listing.name];
    list.insert(PlaceIn(list, object), &object);
}

void ObjectList::UnfileName(WObject& object) {
    auto& list = namesakes.at(object.listing.name);
    list.erase(PlaceIn(list, object));
    if (list.empty()) namesakes.erase(object.listing.name);
}

void ObjectList::UnfileDepth(WObject& object) {
    const auto depth = std::exchange(object.listing.depth, std::nullopt);
    // Depths that nobody has are erased, so the last key of the map is a depth in use.
    if (depth && --depths.at(*depth) == 0) depths.erase(*depth);
}

}  // namespace zelto
