#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <vector>

#include "platform/physics/detail/ContactTracker.h"
#include "platform/physics/detail/SolverBody.h"

namespace zelto {

class ShapeSet;

/// Steps the enabled bodies and joints. Only bodies that a dynamic body could meet go to the solver; a kinematic
/// body at rest that nothing could touch is not even looked at.
class PhysicsWorld : public Tracked {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    void Add(Body& body);
    void Remove(Body& body);
    void Add(Joint& joint);
    void Remove(Joint& joint);
    /// Has the solver's copy of `joint` made afresh.
    void Release(Joint& joint);

    std::uint32_t NextContactId() { return ++lastContactId; }
    static void SetIgnored(Collider& collider, Collider& other, bool ignored);

    /// Visits every enabled collider, placed as its node is now.
    void ForEachCollider(const std::function<void(Collider&, const ShapeSet&, const Pose&)>& visit);

    void Step(float seconds);
    bool IsOverloaded() const;
    /// A body may have come to move or to sense. Until then, steps of a world in which none does cost nothing.
    static void Stir();

private:
    class Solver;

    struct Entry {
        /// Null once the body is removed, until the next step.
        Body* body;
        std::unique_ptr<SolverBody> copy;
        Pose poseBefore;
        bool jointed = false;
    };

    void DropRemovedBodies();
    bool Holds(const Joint& joint) const;
    /// Fills `stepping` and `overlapping`, and brings the solver up to date.
    void Prepare(float seconds);
    void PrepareJoints();
    int CountSubSteps(float seconds) const;
    void SubStep(float seconds);
    void WriteNodes();

    std::unique_ptr<Solver> solver;
    ContactTracker contacts;
    std::vector<Entry> entries;
    std::size_t removedCount = 0;
    std::list<SolverJoint> joints;
    std::uint32_t lastContactId = 0;
    bool atRest = false;

    /// Of the step under way: whether any body is dynamic, the bodies that take part, and the kinematic bodies among
    /// which contacts have to be looked for.
    bool solving = false;
    std::vector<Entry*> stepping;
    std::vector<Body*> overlapping;
};

}  // namespace zelto
