/*
 * Links the joint components to Box2D. Enabling a joint adds it to the PhysicsWorld service and
 * disabling removes it. Build creates the solver's joint from the ends it is given, and Tune
 * copies the current settings into it, so those can change without a new Build. A change of
 * connected body calls Release and then lets the hinge forget its reference angle, which the next
 * Build measures afresh.
 */
#include "platform/physics/Joint.h"

#include <box2d/box2d.h>

#include "platform/core/Services.h"
#include "platform/physics/Body.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/SpringJoint.h"
#include "platform/physics/detail/Limits.h"
#include "platform/physics/detail/PhysicsWorld.h"
#include "platform/physics/detail/SolverJoint.h"
#include "platform/scene/Node.h"

namespace zelto {
namespace {

// The joint's own body is A and the connected one B. Box2D takes a hinge's speed as that of B
// relative to A, so swapping them would turn motorSpeed against JointAngle.
template <class Definition>
Definition Between(const JointEnds& ends) {
    Definition definition;
    definition.bodyA = ends.own;
    definition.bodyB = ends.connected;
    definition.localAnchorA = {ends.anchor.x, ends.anchor.y};
    definition.localAnchorB = {ends.connectedAnchor.x, ends.connectedAnchor.y};
    definition.collideConnected = ends.collide;
    return definition;
}

}  // namespace

Body* Joint::OwnBody() const {
    return body.Get();
}

Body* Joint::ConnectedBody() const {
    return connected.Get();
}

void Joint::SetConnectedBody(Body* other) {
    if (connected == other) return;
    connected = other;
    Service<PhysicsWorld>().Release(*this);
    OnConnectedBodyChanged();
}

void Joint::OnCreate() {
    body = &GetNode().GetOrAddComponent<Body>();
}

void Joint::OnEnable() {
    Service<PhysicsWorld>().Add(*this);
}

void Joint::OnDisable() {
    if (auto* world = FindService<PhysicsWorld>()) world->Remove(*this);
}

float HingeJoint::JointAngle() const {
    if (!referenceAngle || !OwnBody() || !ConnectedBody()) return 0;
    return ConnectedBody()->Rotation() - OwnBody()->Rotation() - *referenceAngle;
}

b2Joint* HingeJoint::Build(b2World& world, const JointEnds& ends) {
    // Measured only when empty, so building again for the same body keeps the zero. With own at 10
    // and connected at 40 degrees it stores 30; once connected reaches 55, JointAngle gives 15.
    if (!referenceAngle) referenceAngle = glm::degrees(ends.connected->GetAngle() - ends.own->GetAngle());
    const auto definition = Between<b2RevoluteJointDef>(ends);
    return world.CreateJoint(&definition);
}

void HingeJoint::Tune(b2Joint& joint) const {
    auto& hinge = static_cast<b2RevoluteJoint&>(joint);
    hinge.EnableMotor(useMotor);
    hinge.SetMotorSpeed(Limits::Within(glm::radians(motorSpeed), Limits::kSpin));
    hinge.SetMaxMotorTorque(Limits::Within(maxMotorTorque, 0, Limits::kForce));
}

b2Joint* SpringJoint::Build(b2World& world, const JointEnds& ends) {
    const auto definition = Between<b2DistanceJointDef>(ends);  // Its default limits leave any length free.
    return world.CreateJoint(&definition);
}

void SpringJoint::Tune(b2Joint& joint) const {
    auto& spring = static_cast<b2DistanceJoint&>(joint);
    // SetLength also clears the impulse Box2D carries over between steps, so it is called only for
    // a new length.
    if (const float length = Limits::Within(distance, b2_linearSlop, Limits::kPosition); length != spring.GetLength()) {
        spring.SetLength(length);
    }
    // These depend on the masses and kinds of the bodies, which may change at any time.
    float stiffness = 0, damping = 0;
    // Two dynamic bodies of mass 1 count as a mass of 0.5, so 2 oscillations a second at ratio 0.2
    // give a stiffness near 79 and a damping near 2.5.
    b2LinearStiffness(stiffness, damping, Limits::Within(frequency, 0, Limits::kFactor),
                      Limits::Within(dampingRatio, 0, Limits::kFactor), spring.GetBodyA(), spring.GetBodyB());
    spring.SetStiffness(stiffness);
    spring.SetDamping(damping);
}

}  // namespace zelto
