#pragma once

#include <optional>

#include "platform/physics/detail/BodyState.h"
#include "platform/physics/detail/SolverJoint.h"

class b2Fixture;

namespace zelto {

class Body;
class Collider;

/// The solver's copy of a `Body`. It holds nothing of its own, so it can be dropped and made again at any time.
class SolverBody {
public:
    /// `ground` is a fixed body at the origin, to which frozen axes are tied.
    SolverBody(Body& body, b2Body& ground);
    SolverBody(const SolverBody&) = delete;
    ~SolverBody();

    static Collider& ColliderOf(b2Fixture& fixture);
    b2Body* Get() const { return copy; }

    /// Brings the copy up to date for a step of `seconds`.
    void Push(float seconds);
    /// Hands the copy's motion back to the body.
    void Pull();

private:
    void RebuildFixtures();
    void ApplyMass();
    void LockAxes();
    void ApplyMotion(float seconds);

    Body& body;
    b2Body& ground;
    b2Body* copy;
    JointHandle axisLock;

    /// What the copy was last given or last reported.
    std::optional<unsigned> colliderRevision;
    BodySettings settings;
    Pose pose;
};

}  // namespace zelto
