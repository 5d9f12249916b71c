/*
 * Moves a body along a velocity that it keeps itself and advances in every physics step, while the
 * body's own velocity is held at zero. Launch sets that velocity and the speed that bounces return
 * to; the reset and the speed and angle actions all go through it. A contact mirrors the velocity
 * and puts the object back where the latest step began, so PhysicsStep must record that place
 * before it moves.
 */
#include "engine/motion/movement/WBulletMovementBehavior.h"

#include "engine/core/WUtils.h"
#include "engine/motion/MotionUtils.h"
#include "engine/motion/movement/WRotateBehavior.h"
#include "platform/physics/Body.h"
#include "platform/scene/Time.h"

namespace zelto {

using WUtils::DirectionOf;
using WUtils::Normalized;

void WBulletMovementBehavior::Describe(BehaviorTable& table) {
    using Self = WBulletMovementBehavior;
    const auto speeds = MotionUtils::SpeedOptions(0);
    const WOptions degrees{{"units", "degrees"}};

    table.Identity("Bullet Movement", BehaviorAttribute::AdditionalFunctionality);
    table.AddCategoryIcon("Bullet Movement", "Behaviors/b_bullet.png");
    MotionUtils::DescribeActive(table);
    table.AddProperty("Speed", Gui::Slider, "lbl_dsp_speed", 6.0f, speeds);
    table.AddAction("SetSpeed", &Self::SetSpeed, Gui::Slider, "lbl_dsp_set_speed", 6.0f, speeds);
    table.AddCondition("IsSpeedGreaterThan", IsAbove("Speed"), Gui::Slider, "lbl_dsp_gr_speed", {}, speeds);
    table.AddCondition("IsSpeedLessThan", IsBelow("Speed"), Gui::Slider, "lbl_dsp_ls_speed", {}, speeds);
    table.AddProperty("Angle", Gui::Angle, "lbl_dsp_dir", 0.0f, degrees);
    table.AddAction("SetAngle", &Self::SetAngle, Gui::Angle, "lbl_dsp_set_dir", 0.0f, degrees);
    table.AddProperty("Acceleration", Gui::Slider, "lbl_dsp_acceleration", 0.0f, speeds);
    table.AddAction("SetAcceleration", Sets<float>("Acceleration"), Gui::Slider, "lbl_dsp_set_acceleration", 0.0f,
                    speeds);
    table.AddProperty("Bounce Off Solids", Gui::Bool, "lbl_dsp_bounce", false);
    table.AddAction("SetBounceOffSolids", Sets<bool>("Bounce Off Solids"), Gui::Bool, "lbl_dsp_set_bounce", false);
    table.AddCondition("IsBounce", Equals<bool>("Bounce Off Solids"), Gui::Bool, "lbl_dsp_bounce");
    table.AddProperty("Modify Angle", Gui::Bool, "lbl_dsp_change_angle", false);
    table.AddAction("SetModifyAngle", Sets<bool>("Modify Angle"), Gui::Bool, "lbl_dsp_set_angle", false);
    table.AddCondition("IsModifyAngle", Equals<bool>("Modify Angle"), Gui::Bool, "lbl_dsp_change_angle");
    table.AddAction("MirrorVelocity", &Self::MirrorVelocity, Gui::None, "lbl_dsp_mirror_vel");
    table.AddAction("ResetVelocity", &Self::ResetVelocity, Gui::None, "lbl_dsp_reset_vel");
}

void WBulletMovementBehavior::BehaviorSetup() {
    physicsEnabled = true;
    rigidbody->contactBegan.Subscribe(this, &WBulletMovementBehavior::OnContactBegan);
}

void WBulletMovementBehavior::RuntimeToggledLogic() {
    // Looked up at each start and stop, so a rotate behaviour added during a run is noticed only
    // at the next change.
    rotateBehavior = GetComponent<WRotateBehavior>();
    if (behaviorRunning) return ResetVelocity();
    velocity = Vec2(0);
}

void WBulletMovementBehavior::PhysicsStep() {
    // Cleared even when the step does nothing, so a contact while inactive cannot pull the object
    // back to an old place.
    lastGoodPos.reset();
    bouncedInThisStep = false;
    if (!behaviorRunning || !IsActive()) return;

    // Accelerates along the current heading: 2 adds 2 metres a second over each second of steps,
    // without bending the path.
    velocity += Heading() * (GetFloat("Acceleration") * Time::kFixedStep);
    lastGoodPos = Vec2(GetNode().LocalPosition());
    ThisSceneObject().MovePosition(*lastGoodPos + velocity * Time::kFixedStep);
    // The move above already covers this step; a velocity left by a collision or by gravity would
    // be added to it.
    rigidbody->SetVelocity(Vec2(0));
    rigidbody->SetAngularVelocity(0);
    if (!rotateBehavior) rigidbody->SetFreezeRotation(true);
}

void WBulletMovementBehavior::OnContactBegan(const Contact& contact) {
    if (contact.isTrigger || !GetBool("Bounce Off Solids")) return;
    // At the seam of two bricks a second bounce would undo the first.
    const bool isLeaving = glm::dot(velocity, contact.normal) > 0;
    // The first contact of a step is always reflected. Later ones count only if the velocity still
    // points into their surface, as in a corner, where floor and wall each turn one component.
    if (std::exchange(bouncedInThisStep, true) && isLeaving) return;
    ReflectVelocity(contact.normal);
    // Returns to where this step started, outside the surface that was hit.
    if (lastGoodPos) GetNode().SetLocalPosition(Vec3(*lastGoodPos, 0));
}

void WBulletMovementBehavior::ReflectVelocity(Vec2 normal) {
    // With a normal of (0, 1), (3, -4) turns into the direction of (3, 4). A bullet launched at 6
    // that has sped up to 9 leaves at 6 again.
    velocity = Normalized(glm::reflect(velocity, normal)) * oldMagnitude;
    CheckForward();
}

void WBulletMovementBehavior::SetSpeed(float speed) {
    SetProperty("Speed", speed);
    // A negative speed counts as 0. The velocity then holds no direction, so the next change of
    // speed starts along "Angle".
    Launch(Heading() * std::max(speed, 0.0f));
}

void WBulletMovementBehavior::SetAngle(float degrees) {
    SetProperty("Angle", degrees);
    ResetVelocity();
}

void WBulletMovementBehavior::ResetVelocity() {
    Launch(DirectionOf(GetFloat("Angle")) * GetFloat("Speed"));
}

void WBulletMovementBehavior::Launch(Vec2 newVelocity) {
    velocity = newVelocity;
    oldMagnitude = glm::length(velocity);
    CheckForward();
}

Vec2 WBulletMovementBehavior::Heading() const {
    // A zero velocity normalises to zero, which is how a standing bullet is recognised.
    const Vec2 heading = Normalized(velocity);
    return heading == Vec2(0) ? DirectionOf(GetFloat("Angle")) : heading;
}

void WBulletMovementBehavior::CheckForward() {
    // A share of 1 makes the whole turn at once.
    if (GetBool("Modify Angle")) GetNode().SetRotation(WUtils::TurnUpTowards(GetNode().Rotation(), velocity, 1));
}

}  // namespace zelto
