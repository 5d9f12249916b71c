#include "platform/physics/detail/SolverJoint.h"

#include <box2d/box2d.h>

#include "platform/physics/Body.h"
#include "platform/physics/Joint.h"
#include "platform/physics/detail/Limits.h"

namespace zelto {
namespace {

/// A speck on the end of a very long lever makes the solver's equations singular; some more inertia prevents that.
void SteadyAgainstLever(b2Body& body, Vec2 anchor) {
    constexpr float kLeastInertiaShare = 1e-4f, kRoundingMargin = 1.001f;
    b2MassData mass;
    body.GetMassData(&mass);
    const float lever = b2DistanceSquared({anchor.x, anchor.y}, mass.center);
    const float least = mass.mass * (mass.center.LengthSquared() + lever * kLeastInertiaShare);
    if (body.IsFixedRotation() || mass.I >= least) return;
    mass.I = least * kRoundingMargin;
    body.SetMassData(&mass);
}

}  // namespace

void JointHandle::Forget(b2Joint& joint) {
    reinterpret_cast<JointHandle*>(joint.GetUserData().pointer)->joint = nullptr;
}

void JointHandle::Reset(b2Joint* replacement) {
    if (joint) {
        // The bodies may collide again, and the solver would not look until one of them had moved some way.
        b2Body& body = *joint->GetBodyA();
        for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) fixture->Refilter();
        body.GetWorld()->DestroyJoint(joint);
    }
    joint = replacement;
    if (joint) joint->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(this);
}

void SolverJoint::Push(b2Body& own, b2Body& connected) {
    const JointEnds ends{&own, &connected, Limits::Within(joint.body->stretch * joint.anchor, Limits::kShapeExtent),
                         Limits::Within(joint.connected->stretch * joint.connectedAnchor, Limits::kShapeExtent),
                         joint.collideConnected};
    if (!handle.Get() || ends != builtFor) handle.Reset(joint.Build(*own.GetWorld(), ends));
    builtFor = ends;
    SteadyAgainstLever(own, ends.anchor);
    SteadyAgainstLever(connected, ends.connectedAnchor);
    joint.Tune(*handle.Get());
}

}  // namespace zelto
