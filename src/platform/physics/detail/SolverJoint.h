#pragma once

#include "platform/core/Maths.h"

class b2Body;
class b2Joint;

namespace zelto {

class Joint;

/// Owns a joint of the solver, which also frees joints by itself when one of their bodies goes.
class JointHandle {
public:
    JointHandle() = default;
    JointHandle(const JointHandle&) = delete;
    ~JointHandle() { Reset(); }

    /// Tells the owner of `joint` that the solver is freeing it.
    static void Forget(b2Joint& joint);

    b2Joint* Get() const { return joint; }
    void Reset(b2Joint* replacement = nullptr);

private:
    b2Joint* joint = nullptr;
};

/// What the solver cannot change about a joint once it is made. Anchors are in their bodies' own axes.
struct JointEnds {
    bool operator==(const JointEnds&) const = default;

    b2Body* own = nullptr;
    b2Body* connected = nullptr;
    Vec2 anchor{0};
    Vec2 connectedAnchor{0};
    bool collide = false;
};

/// The solver's copy of a `Joint`.
class SolverJoint {
public:
    explicit SolverJoint(Joint& joint) : joint(joint) {}

    /// Brings the copy up to date, given the solver's copies of the joint's two bodies.
    void Push(b2Body& own, b2Body& connected);
    void Release() { handle.Reset(); }

    Joint& joint;

private:
    JointHandle handle;
    JointEnds builtFor;
};

}  // namespace zelto
