/*
 * Carries another object rigidly without a physics joint. A property update during a run picks the
 * target up and measures the rod; each physics step then places the target from this object's
 * position and turn. Ending the run drops it, so that the next one measures again.
 */
#include "engine/motion/joints/WStrutBehavior.h"

#include "engine/core/WBaseBehavior.h"
#include "engine/motion/MotionUtils.h"
#include "platform/physics/Body.h"

namespace zelto {
namespace {

Vec3 PositionOf(const WSceneObject& object) {
    return object.Base().GetVector3("Position");
}

}  // namespace

void WStrutBehavior::Describe(BehaviorTable& table) {
    DescribeJoining(table, "WStrutBehavior", "Behaviors/b_join.png");
    table.AddAction("SetShowJoint", Sets<bool>("ShowPathPlay"), Gui::Bool, "lbl_dsp_show_joint", true);
    DescribeCollisions(table);
    table.AddProperty("ShowPathPlay", Gui::Bool, "lbl_dsp_show_joint", false);
    DescribeLine(table);
}

void WStrutBehavior::PropertyUpdated(WName name) {
    WSceneObject* other = Target();
    ShowLine(other && GetBool("ShowPathPlay"));
    if (!other) {
        if (joinObj) MotionUtils::SetCollisions(GetNode(), joinObj->GetNode(), true);
        joinObj = nullptr;
    } else if (behaviorRunning) {
        PickUp(*other);
        if (name == "CollideConnected") MotionUtils::SetCollisions(GetNode(), other->GetNode(), GetBool(name));
    }
}

void WStrutBehavior::RuntimeToggledLogic() {
    if (behaviorRunning) return ShowLine(joinObj && GetBool("ShowPathPlay"));
    if (std::exchange(joinObj, nullptr)) ShowLine(true);
}

void WStrutBehavior::UnJoin() {
    // Done first, because the base call clears "Join To" and Target would then find nothing.
    if (const WSceneObject* other = Target()) MotionUtils::SetCollisions(GetNode(), other->GetNode(), true);
    LinedJointBehavior::UnJoin();
}

void WStrutBehavior::PhysicsStep() {
    if (behaviorRunning && joinObj) Carry(*joinObj);
    DrawLine();
}

void WStrutBehavior::PickUp(WSceneObject& other) {
    joinObj = other;
    strutVector = PositionOf(other) - PositionOf(ThisSceneObject());
    strutEulerZ = GetNode().Angle();
    // With angles of 50 and 20 this is 30; when this object has turned to 110, the other is set to
    // 140.
    childEulerZ = other.GetNode().Angle() - strutEulerZ;
}

void WStrutBehavior::Carry(WSceneObject& other) {
    const float angle = GetNode().Angle();
    // A rod of (2, 0) turned by 90 degrees becomes (0, 2), so from (1, 1) the other object goes to
    // (1, 3).
    const Vec3 position = PositionOf(ThisSceneObject()) + RotationZ(angle - strutEulerZ) * strutVector;
    other.Rigidbody().SetKinematic(true);
    other.GetNode().SetLocalPosition(position);
    other.GetNode().SetAngle(childEulerZ + angle);
    // PickUp measures from this property, so it has to follow the carried object.
    other.Base().SetProperty("Position", position);
}

}  // namespace zelto
