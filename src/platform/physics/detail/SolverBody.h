#pragma once

#include <cstdint>
#include <optional>
#include <vector>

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

    /// What the solver's contacts read of a collider, kept beside its fixtures so that reading it is no trip to the
    /// collider itself.
    struct Tag {
        Collider* collider;
        std::uint32_t contactId;
    };
    static const Tag& TagOf(b2Fixture& fixture);
    static Collider& ColliderOf(b2Fixture& fixture) { return *TagOf(fixture).collider; }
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

    /// One for each collider, which its fixtures point at; made afresh with them.
    std::vector<Tag> tags;
    /// What the copy was last given or last reported.
    std::optional<unsigned> colliderRevision;
    BodySettings settings;
    Pose pose;
};

}  // namespace zelto
