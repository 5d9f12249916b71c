/*
 * Lets the other object swing on a hinge or turns it at a set motor speed. Property changes are
 * copied to the hinge in Configure, and the conditions read the hinge back. Each Update redraws
 * the line and frees the other body to move during a run, which the end of the run reverses.
 */
#include "engine/motion/joints/WHingeJointBehavior.h"

#include "engine/core/BehaviorTable.h"
#include "platform/physics/Body.h"
#include "platform/physics/HingeJoint.h"

namespace zelto {

void WHingeJointBehavior::Describe(BehaviorTable& table) {
    using Self = WHingeJointBehavior;
    const auto speeds = WOptions::Range(-1000, 1000, 1, "N");
    // Both comparisons are strict, so a speed of exactly 500 is neither greater nor less than 500.
    const auto faster = [](Self& self, float speed) { return self.MotorSpeed() > speed; };
    const auto slower = [](Self& self, float speed) { return self.MotorSpeed() < speed; };

    DescribeJoining(table, "WHingeJointBehavior", "Behaviors/b_join.png");
    table.AddProperty("UseMotor", Gui::Bool, "lbl_dsp_motor", true);
    table.AddAction("SetUseMotor", Sets<bool>("UseMotor"), Gui::Bool, "lbl_dsp_set_motor", false);
    table.AddProperty("MotorSpeed", Gui::Slider, "lbl_dsp_motor_speed", 500.0f, speeds);
    table.AddAction("SetMotorSpeed", Sets<float>("MotorSpeed"), Gui::Slider, "lbl_dsp_set_motor_speed", 500.0f, speeds);
    table.AddAction("ChangeMotorSpeed", AddsTo("MotorSpeed"), Gui::Slider, "lbl_dsp_change_motor", 500.0f, speeds);
    table.AddCondition("UsingMotor", &Self::UsingMotor, Gui::Bool, "lbl_dsp_using_motor");
    table.AddCondition("MotorSpeedGreaterThan", faster, Gui::Number, "lbl_dsp_motor_speed_gr");
    table.AddCondition("MotorSpeedLessThan", slower, Gui::Number, "lbl_dsp_motor_speed_ls");
    DescribeCollisions(table);
    table.AddProperty("ShowPathPlay", Gui::Bool, "lbl_dsp_show_join", true);
    DescribeLine(table);
}

Joint& WHingeJointBehavior::AddJoint() {
    return GetNode().AddComponent<HingeJoint>();
}

void WHingeJointBehavior::Configure(WName property) {
    HingeJoint& hinge = *JointAs<HingeJoint>();
    // The base class has just shown the line for any joined object; this narrows it to what
    // "ShowPathPlay" allows.
    if (property == "Join To") ShowLine(GetBool("ShowPathPlay"));
    if (property == "UseMotor" && !GetBool("UseMotor")) {
        // A later change of "MotorSpeed" takes the other branch, which copies "UseMotor" as well
        // and so ends the braking.
        hinge.motorSpeed = 0;  // A motor that was on stays on, as a brake.
    } else if (property == "Join To" || property == "UseMotor" || property == "MotorSpeed") {
        // A new joint starts without these settings, hence "Join To" copies both.
        hinge.motorSpeed = GetFloat("MotorSpeed");
        hinge.useMotor = GetBool("UseMotor");
    }
}

void WHingeJointBehavior::RuntimeToggledLogic() {
    // Must come before the base call, which destroys the joint and with it the only way to the
    // body.
    if (Body* body = ConnectedBody(); body && !behaviorRunning) body->SetKinematic(true);
    PhysicsJointBehavior::RuntimeToggledLogic();
}

void WHingeJointBehavior::Update() {
    DrawLine();
    FreeConnectedBody();
}

bool WHingeJointBehavior::UsingMotor(bool on) const {
    const auto* hinge = JointAs<HingeJoint>();
    // Without a hinge the left side is false, so asking for "off" succeeds.
    return (hinge && hinge->useMotor) == on;
}

float WHingeJointBehavior::MotorSpeed() const {
    const auto* hinge = JointAs<HingeJoint>();
    return hinge ? hinge->motorSpeed : 0;
}

}  // namespace zelto
