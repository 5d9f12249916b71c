/*
 * Turns the touches noted in each sub-step into events on the bodies. Note and NoteOverlaps mark
 * known pairs as seen and collect new ones as fresh; EndSubStep then merges both into the sorted
 * list of touching pairs and queues the begins and ends. Report raises the queue after the step's
 * last sub-step, followed by a stay for each pair that did not begin in that step. Pairs are keyed
 * by contact ids, smaller first, so it does not matter which collider is named first.
 */
#include "platform/physics/detail/ContactTracker.h"

#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PlatformEffector.h"
#include "platform/physics/detail/Limits.h"
#include "platform/physics/detail/ShapeSet.h"
#include "platform/scene/Node.h"

namespace zelto {
namespace {

/// The cosine of the widest angle from a platform's up, 80 degrees, at which it still carries.
constexpr float kCarryingCosine = 0.1736f;

/// A collider in the search for overlaps, with x along the axis that is swept.
struct Candidate {
    Collider* collider;
    Vec2 min, max;
    // A pair is tested only if at least one side has this set: a trigger, or a body with
    // fullKinematicContacts.
    bool senses;
};

/// Orders the candidates along the axis on which they are most spread out.
void SortForSweep(std::vector<Candidate>& candidates) {
    // The bounds start inverted so that the first candidate sets both.
    Vec2 least(Limits::kPosition), most(-Limits::kPosition);
    for (const Candidate& each : candidates) {
        least = glm::min(least, each.min);
        most = glm::max(most, each.min);
    }
    // A spread of 40 in x and 200 in y swaps the axes, so fewer boxes overlap along the swept one.
    // Both corners are swapped in every candidate, which leaves the overlap test unchanged.
    if (most.y - least.y > most.x - least.x) {
        for (Candidate& each : candidates) {
            std::swap(each.min.x, each.min.y);
            std::swap(each.max.x, each.max.y);
        }
    }
    std::sort(candidates.begin(), candidates.end(), [](auto& a, auto& b) { return a.min.x < b.min.x; });
}

}  // namespace

bool ContactTracker::MayTouch(const Collider& a, const Collider& b) {
    return a.body->collisionGroup == b.body->collisionGroup &&
           std::find(a.ignored.begin(), a.ignored.end(), &b) == a.ignored.end();
}

bool ContactTracker::IsOneWay(const Collider& a, const Collider& b) {
    return a.usedByEffector || b.usedByEffector;
}

// The normal is judged only when a pair has no verdict from the sub-step before; otherwise that
// verdict is carried on. So a body that came from below keeps passing even when the normal later
// points up. One sub-step without a call forgets the verdict.
bool ContactTracker::Blocks(Collider& a, Collider& b, Vec2 normal) {
    const auto carries = [](Collider& platform, Vec2 towardsOther) {
        if (!platform.usedByEffector) return true;
        const auto* effector = platform.GetComponent<PlatformEffector>();
        if (!effector) return true;
        const Pose surface{.angle = platform.body->motion.pose.angle + glm::radians(effector->rotationalOffset)};
        // For an upright platform a normal of (0.5, 0.87) gives 0.87 and is carried, while one
        // from the side, (1, 0), gives 0 and is not.
        return glm::dot(towardsOther, surface.Turn({0, 1})) >= kCarryingCosine;
    };
    const Key key = KeyOf(a.contactId, b.contactId);
    const auto earlier = earlierVerdicts.find(key);
    // Both sides must carry, each judged by the direction from itself to the other. A collider
    // without an effector always does.
    const bool solid = earlier != earlierVerdicts.end() ? earlier->second : carries(a, normal) && carries(b, -normal);
    return verdicts.try_emplace(key, solid).first->second;
}

// False means the pair was not touching after the last merge. A fresh pair therefore stays unknown
// until EndSubStep and can be collected several times.
bool ContactTracker::NoteKnown(Key key) {
    const std::uint32_t slot = slotOf.Find(key);
    if (slot == SlotTable::kNone) return false;
    seen[slot] = subStep;
    return true;
}

void ContactTracker::NoteFresh(Collider& a, Collider& b, Vec2 normal) {
    const Key key = KeyOf(a.contactId, b.contactId);
    const auto order = static_cast<std::uint32_t>(fresh.size());
    // Ids 7 and 3 are stored as 3 and 7 with the normal reversed, so it still points from a to b.
    fresh.push_back(a.contactId < b.contactId ? Touch{key, order, &a, &b, normal} : Touch{key, order, &b, &a, -normal});
}

void ContactTracker::NoteOverlaps(const std::vector<Body*>& kinematicBodies) {
    constexpr float kSkin = 0.01f;
    std::vector<Candidate> candidates;
    for (const Body* body : kinematicBodies) {
        for (Collider* collider : body->colliders) {
            const Rect bounds = collider->Shapes().Bounds(body->motion.pose);
            candidates.push_back({collider, bounds.Min() - kSkin, bounds.Max() + kSkin,
                                  collider->trigger || body->fullKinematicContacts});
        }
    }
    SortForSweep(candidates);

    for (auto first = candidates.begin(); first != candidates.end() && noted < Limits::kContacts; ++first) {
        // The candidates are sorted by min.x, so the first one that starts beyond this box ends
        // the search for it.
        for (auto second = first + 1; second != candidates.end() && second->min.x <= first->max.x; ++second) {
            if (!(first->senses || second->senses)) continue;
            if (second->min.y > first->max.y || first->min.y > second->max.y) continue;
            Collider &a = *first->collider, &b = *second->collider;
            if (a.body == b.body || !MayTouch(a, b)) continue;
            const auto normal = a.Shapes().Touch(a.body->motion.pose, b.Shapes(), b.body->motion.pose);
            // Blocks comes last because asking it records a verdict, which only pairs that really
            // touch should have. Triggers skip it and are noted from any side.
            if (normal && (a.trigger || b.trigger || !IsOneWay(a, b) || Blocks(a, b, *normal))) {
                Note(a, a.contactId, b, b.contactId, [&] { return *normal; });
            }
        }
    }
}

void ContactTracker::EndSubStep() {
    // Only verdicts asked for in this sub-step are carried into the next, which is how a pair that
    // has come apart loses its own.
    earlierVerdicts = std::exchange(verdicts, {});
    const bool allSeen =
        std::all_of(touching.begin(), touching.end(), [&](const Held& held) { return seen[held.slot] == subStep; });
    // Most sub-steps of a heap at rest begin and end nothing.
    if (!allSeen || !fresh.empty()) Merge();
    fresh.clear();
    noted = 0;
    // Advanced after the merge, which compares the seen marks with the current number. From here
    // on every touching pair counts as unseen until it is noted again.
    ++subStep;
}

// Walks the touching and the fresh pairs together in key order, so the merged list needs no
// sorting. With 3 and 7 touching, only 7 seen and 5 fresh, it ends 3, begins 5 and leaves 5 and 7.
void ContactTracker::Merge() {
    // The first note of a pair says how it began.
    std::sort(fresh.begin(), fresh.end(),
              [](const Touch& a, const Touch& b) { return a.key != b.key ? a.key < b.key : a.order < b.order; });

    // Ends come first, so that a collider that takes another's place leaves its node touching.
    merged.clear();
    auto earlier = touching.begin();
    // Keeps or ends the pairs before `next`, or all that are left.
    const auto passEarlier = [&](const Touch* next) {
        for (; earlier != touching.end() && (!next || earlier->key < next->key); ++earlier) {
            if (seen[earlier->slot] == subStep) {
                merged.push_back(*earlier);
                continue;
            }
            Pair& pair = slots[earlier->slot];
            slotOf.Erase(earlier->key);
            // The pair moves into the queue because its slot may be taken by a fresh pair in this
            // same merge.
            changes.push_back({&Body::contactEnded, std::move(pair)});
            pair = {};
            vacant.push_back(earlier->slot);
        }
    };
    for (auto touch = fresh.begin(); touch != fresh.end(); ++touch) {
        // Repeated notes of a pair lie side by side after the sort, and only the earliest is used.
        if (touch != fresh.begin() && std::prev(touch)->key == touch->key) continue;
        passEarlier(&*touch);
        const std::uint32_t slot = Store(MakePair(*touch));
        merged.push_back({touch->key, slot});
        begins.push_back({&Body::contactBegan, slots[slot]});
    }
    passEarlier(nullptr);

    // Changes gather over all sub-steps until Report, so each sub-step adds its ends and then its
    // begins behind those of the one before.
    std::move(begins.begin(), begins.end(), std::back_inserter(changes));
    begins.clear();
    touching.swap(merged);
}

std::uint32_t ContactTracker::Store(Pair pair) {
    std::uint32_t slot;
    if (vacant.empty()) {
        slot = static_cast<std::uint32_t>(slots.size());
        slots.push_back(std::move(pair));
        // Grows together with slots, since one index serves both.
        seen.push_back(0);
    } else {
        slot = vacant.back();
        vacant.pop_back();
        slots[slot] = std::move(pair);
    }
    seen[slot] = subStep;
    slotOf.Insert(slots[slot].key, slot);
    return slot;
}

void ContactTracker::Report() {
    // A pair that begins in one sub-step and ends in a later one of the same step gets both events
    // and no stay.
    for (const Change& change : changes) Raise(change.event, change.pair);
    changes.clear();
    // The slots are in no order, so the processor is asked for the next few pairs ahead.
    constexpr std::size_t kAhead = 8;
    for (std::size_t i = 0; i < touching.size(); ++i) {
        if (i + kAhead < touching.size()) __builtin_prefetch(&slots[touching[i + kAhead].slot]);
        Pair& pair = slots[touching[i].slot];
        // Clears the mark as it reads it, so a pair skipped in the step it began in gets its first
        // stay in the next.
        if (!std::exchange(pair.beganThisStep, false)) Raise(&Body::contactStayed, pair);
    }
}

ContactTracker::Pair ContactTracker::MakePair(const Touch& touch) {
    Collider &a = *touch.a, &b = *touch.b;
    const bool trigger = a.trigger || b.trigger;
    // A trigger contact has no meaningful direction, so its normal is zero. Otherwise each side is
    // given the normal that points from the other towards itself: with b above a, a gets (0, -1)
    // and b gets (0, 1).
    const Vec2 normal = trigger ? Vec2(0) : touch.normal;
    return {touch.key,
            true,
            {a.body, b.body},
            {{a, b, b.GetNode(), trigger, -normal}, {b, a, a.GetNode(), trigger, normal}}};
}

void ContactTracker::Raise(BodyEvent event, const Pair& pair) {
    for (int side = 0; side < 2; ++side) {
        // Looked up anew for each side, because a handler of the first body may have destroyed or
        // disabled the second.
        const Body* body = pair.bodies[side].Get();
        if (body && body->IsActiveAndEnabled()) (body->*event).Raise(pair.contacts[side]);
    }
}

}  // namespace zelto
