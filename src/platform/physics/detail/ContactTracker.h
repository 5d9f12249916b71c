#pragma once

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/Event.h"
#include "platform/physics/Contact.h"
#include "platform/physics/detail/SlotTable.h"

namespace zelto {

class Body;

/// Decides which colliders may touch, and turns the pairs that touch in each sub-step into begin, stay and end
/// reports. It works on pairs of colliders, so the solver's shapes and contacts can come and go unnoticed.
class ContactTracker {
public:
    static bool MayTouch(const Collider& a, const Collider& b);
    static bool IsOneWay(const Collider& a, const Collider& b);

    /// For a pair that `IsOneWay`: whether it is solid. The answer holds for as long as every sub-step asks.
    /// Here and below, `normal` points from `a` to `b`.
    bool Blocks(Collider& a, Collider& b, Vec2 normal);

    /// Notes that two colliders, of the contact ids given, touch in this sub-step, which may be said more than once.
    /// `normal()` is asked only when the two did not touch in the sub-step before.
    template <class NormalOf>
    void Note(Collider& a, std::uint32_t idOfA, Collider& b, std::uint32_t idOfB, NormalOf normal) {
        ++noted;
        if (!NoteKnown(KeyOf(idOfA, idOfB))) NoteFresh(a, b, normal());
    }
    /// Notes the contacts that the solver never finds: those among kinematic bodies.
    void NoteOverlaps(const std::vector<Body*>& kinematicBodies);
    void EndSubStep();
    std::size_t Count() const { return touching.size(); }

    /// Raises the bodies' events for the step that has just ended. Handlers may change anything.
    void Report();

private:
    using Key = std::uint64_t;
    using BodyEvent = Event<const Contact&> Body::*;

    /// Two colliders that began to touch in this sub-step, in the order they were first noted.
    struct Touch {
        Key key;
        std::uint32_t order;
        Collider* a;
        Collider* b;
        Vec2 normal;
    };
    /// What a step's report reads of every pair comes first.
    struct Pair {
        Key key;
        bool beganThisStep = true;
        Ref<Body> bodies[2];
        Contact contacts[2];
    };
    struct Change {
        BodyEvent event;
        Pair pair;
    };
    struct Held {
        Key key;
        std::uint32_t slot;
    };

    /// Of the colliders' contact ids.
    static Key KeyOf(std::uint32_t a, std::uint32_t b) { return Key{std::min(a, b)} << 32 | std::max(a, b); }
    /// Marks the pair seen, if it was touching.
    bool NoteKnown(Key key);
    void NoteFresh(Collider& a, Collider& b, Vec2 normal);
    /// Ends the pairs that were not seen and begins the fresh ones.
    void Merge();
    static Pair MakePair(const Touch& touch);
    std::uint32_t Store(Pair pair);
    static void Raise(BodyEvent event, const Pair& pair);

    /// The pairs, each in a slot that stays put while it touches, and the last sub-step that noted each; the slots
    /// in `vacant` are free.
    std::vector<Pair> slots;
    std::vector<std::uint32_t> seen;
    std::vector<std::uint32_t> vacant;
    /// The touching pairs ordered by key, and the slot of each key. `merged` keeps its memory for the next merge.
    std::vector<Held> touching;
    std::vector<Held> merged;
    SlotTable slotOf;

    std::uint32_t subStep = 1;
    std::size_t noted = 0;
    std::vector<Touch> fresh;
    std::vector<Change> changes;
    std::vector<Change> begins;
    std::unordered_map<Key, bool> verdicts;
    std::unordered_map<Key, bool> earlierVerdicts;
};

}  // namespace zelto
