/*
 * Steers a hinge motor so that the other object swings to a chosen direction. The start of a run
 * records where that object lies, and each Update of the run turns the angle still to go into a
 * motor speed. That speed is kept in the hinge, where the next frame reads it back as momentum.
 */
#include "engine/motion/joints/WElbowJointBehavior.h"

#include "engine/core/BehaviorTable.h"
#include "platform/physics/Body.h"
#include "platform/physics/HingeJoint.h"

namespace zelto {
namespace {

/// In degrees a second, with a quarter turn to go: a base, and so much for each unit of strength.
constexpr float kBaseSpeed = 300, kSpeedPerStrength = 600;
/// The share of the last frame's speed that carries over.
constexpr float kMomentum = 0.3f;

}  // namespace

void WElbowJointBehavior::Describe(BehaviorTable& table) {
    const auto strengths = WOptions::Range(1, 5, 0.1f, "N");

    DescribeJoining(table, "WElbowJointBehavior", "Behaviors/b_join.png");
    table.AddProperty("UseMotor", Gui::Bool, "lbl_dsp_use_angle", true);
    table.AddAction("SetUseMotor", Sets<bool>("UseMotor"), Gui::Bool, "lbl_dsp_use_set_angle", false);
    table.AddProperty("MotorToAngle", Gui::Angle, "lbl_dsp_to_angle", 0.0f);
    table.AddProperty("MotorToAngleStrength", Gui::Slider, "lbl_dsp_strenght", 1.0f, strengths);
    table.AddAction("SetMotorAngle", Sets<float>("MotorToAngle"), Gui::Angle, "lbl_dsp_set_to_angle", 0.0f);
    table.AddAction("SetMotorAnglePower", Sets<float>("MotorToAngleStrength"), Gui::Slider, "lbl_dsp_set_strength",
                    1.0f, strengths);
    table.AddCondition("UsingMotor", &WElbowJointBehavior::UsingMotor, Gui::Bool, "lbl_dsp_use_angle");
    DescribeCollisions(table);
    table.AddProperty("ShowPathPlay", Gui::Bool, "lbl_dsp_show_join", true);
    DescribeLine(table);
}

Joint& WElbowJointBehavior::AddJoint() {
    return GetNode().AddComponent<HingeJoint>();
}

void WElbowJointBehavior::Configure(WName) {
    JointAs<HingeJoint>()->useMotor = GetBool("UseMotor");
}

void WElbowJointBehavior::RuntimeToggledLogic() {
    PhysicsJointBehavior::RuntimeToggledLogic();
    // The base call has already dropped the joint if the run is ending, so the angle is taken only
    // at a start.
    if (const Body* body = ConnectedBody()) {
        const Vec3 offset = body->GetNode().LocalPosition() - GetNode().LocalPosition();
        angleDiff = std::atan2(offset.y, offset.x);
    }
}

void WElbowJointBehavior::Update() {
    if (!DrawLine()) ShowLine(false);
    // A connected body implies a joint, which makes the dereference below valid.
    if (!behaviorRunning || !ConnectedBody()) return;
    Steer(*JointAs<HingeJoint>());
    FreeConnectedBody();
}

void WElbowJointBehavior::Steer(HingeJoint& hinge) const {
    // The sine gives direction and strength at once: an object that started straight above has an
    // angleDiff of 90 degrees, so a target of 90 gives no pull and a target of 180 gives full
    // pull.
    const float pull = std::sin(glm::radians(GetFloat("MotorToAngle") - hinge.JointAngle()) - angleDiff);
    const float fullSpeed = kBaseSpeed + GetFloat("MotorToAngleStrength") * kSpeedPerStrength;
    // With full pull and strength 1, a motor at rest gets 900, and the next frame 900 * 0.3 + 900
    // = 1170.
    const float speed = pull * (hinge.motorSpeed * kMomentum + fullSpeed);
    // A value that is not finite would otherwise return through the momentum in every later frame.
    hinge.motorSpeed = std::isfinite(speed) ? speed : 0;
}

bool WElbowJointBehavior::UsingMotor(bool on) const {
    const auto* hinge = JointAs<HingeJoint>();
    return (hinge && hinge->useMotor) == on;
}

}  // namespace zelto
