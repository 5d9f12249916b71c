/*
 * Files picked objects by class in a short list that is searched in order, and stamps each object
 * with the current generation, so that a repeated pick costs one comparison.
 */
#include "engine/core/rules/ObjectSets.h"

#include "engine/core/WSceneObject.h"

namespace zelto {

void ObjectSets::Add(WName className, WSceneObject& object) {
    std::uint64_t& mark = object.setMarks[static_cast<std::size_t>(role)];
    if (mark == generation) return;
    mark = generation;
    SetFor(className).objects.push_back(&object);
}

std::span<WSceneObject* const> ObjectSets::Get(WName className) const {
    for (const Set& set : std::span(sets.data(), used)) {
        if (set.className == className) return set.objects;
    }
    return {};
}

ObjectSets::Set& ObjectSets::SetFor(WName className) {
    for (Set& set : std::span(sets.data(), used)) {
        if (set.className == className) return set;
    }
    if (used == sets.size()) sets.emplace_back();
    Set& fresh = sets[used++];
    fresh.className = className;
    // A spare set still holds the objects of an earlier rule; clearing drops them and keeps the
    // memory.
    fresh.objects.clear();
    return fresh;
}

}  // namespace zelto
