/*
 * Keeps at most one physics joint in step with "Join To": a named object creates or re-aims it,
 * and an empty name or the end of a run destroys it. Later property changes reach the subclass
 * through Configure, which runs only while a joint exists.
 */
#include "engine/motion/joints/PhysicsJointBehavior.h"

#include "engine/core/WSceneObject.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/physics/Body.h"
#include "platform/physics/Joint.h"

namespace zelto {
namespace {

/// The origin of `node` in the local units of `other`, as if that were not turned.
Vec2 AnchorOn(const Node& other, const Node& node) {
    const Vec3 offset = node.LocalPosition() - other.LocalPosition();
    const Vec3 scale = other.LocalScale();
    // An offset of 6 at a scale of 2 gives 3; a scale of 0 gives 0 instead of a division by zero.
    return {scale.x != 0 ? offset.x / scale.x : 0, scale.y != 0 ? offset.y / scale.y : 0};
}

}  // namespace

void PhysicsJointBehavior::BehaviorSetup() {
    LinedJointBehavior::BehaviorSetup();
    lineRenderer->SetSortingLayer(SortingLayer::Lines);
}

void PhysicsJointBehavior::PropertyUpdated(WName name) {
    if (name == "Join To") {
        WSceneObject* other = Target();
        ShowLine(other != nullptr);
        other ? Connect(*other) : Disconnect();
    }
    if (!joint) return;
    // Set after every property change, so a joint made just above gets it too.
    joint->SetCollideConnected(GetBool("CollideConnected"));
    Configure(name);
}

void PhysicsJointBehavior::RuntimeToggledLogic() {
    // Asked before Disconnect, while the joint still tells that something is joined.
    ShowLine(joint && (!behaviorRunning || GetBool("ShowPathPlay")));
    if (!behaviorRunning) Disconnect();
}

void PhysicsJointBehavior::Connect(WSceneObject& other) {
    if (!joint) joint = AddJoint();
    joint->SetConnectedBody(&other.Rigidbody());
    joint->SetConnectedAnchor(AnchorOn(other.GetNode(), GetNode()));
}

void PhysicsJointBehavior::Disconnect() {
    if (joint) std::exchange(joint, nullptr)->DestroyNow();
}

Body* PhysicsJointBehavior::ConnectedBody() const {
    return joint ? joint->ConnectedBody() : nullptr;
}

void PhysicsJointBehavior::FreeConnectedBody() {
    if (Body* body = ConnectedBody(); body && behaviorRunning) body->SetKinematic(false);
}

}  // namespace zelto
