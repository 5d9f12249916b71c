#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Event.h"
#include "platform/physics/Contact.h"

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

    /// Notes that two colliders touch in this sub-step, which may be said more than once.
    void Note(Collider& a, Collider& b, Vec2 normal);
    /// Notes the contacts that the solver never finds: those among kinematic bodies.
    void NoteOverlaps(const std::vector<Body*>& kinematicBodies);
    void EndSubStep();
    std::size_t Count() const { return pairs.size(); }

    /// Raises the bodies' events for the step that has just ended. Handlers may change anything.
    void Report();

private:
    using Key = std::uint64_t;
    using BodyEvent = Event<const Contact&> Body::*;

    struct Touch {
        Key key;
        Collider* a;
        Collider* b;
        Vec2 normal;
    };
    struct Pair {
        Key key;
        Ref<Body> bodies[2];
        Contact contacts[2];
        bool beganThisStep = true;
    };
    struct Change {
        BodyEvent event;
        std::shared_ptr<Pair> pair;
    };

    static Key KeyOf(const Collider& a, const Collider& b);
    static std::shared_ptr<Pair> MakePair(const Touch& touch);
    static void Raise(BodyEvent event, const Pair& pair);

    std::vector<Touch> touches;
    /// Ordered by key.
    std::vector<std::shared_ptr<Pair>> pairs;
    std::vector<Change> changes;
    std::unordered_map<Key, bool> verdicts;
    std::unordered_map<Key, bool> earlierVerdicts;
};

}  // namespace zelto
