#include "engine/motion/physics/WPhysicsBehavior.h"

#include "engine/core/WBaseBehavior.h"
#include "engine/motion/MotionUtils.h"
#include "platform/scene/Time.h"

namespace zelto {
namespace {

using Self = WPhysicsBehavior;

/// What an amount of 1 does.
struct Push {
    const char* action;
    const char* displayName;
    Vec2 force{0};
    float torque = 0;
    /// The force is along the body's own axes.
    bool relative = false;
};

constexpr Push kPushes[] = {
    {"AddForceUp", "lbl_dsp_add_force_up", {0, 1}},
    {"AddForceLeft", "lbl_dsp_add_force_left", {-1, 0}},
    {"AddForceRight", "lbl_dsp_add_force_right", {1, 0}},
    {"AddForceDown", "lbl_dsp_add_force_down", {0, -1}},
    {"AddTorqueCounterClockwise", "lbl_dsp_add_torque_counter", {0, 0}, 1},
    {"AddTorqueClockwise", "lbl_dsp_add_torque_clock", {0, 0}, -1},
    {"AddRelativeForceUp", "lbl_dsp_add_rel_up", {0, 1}, 0, true},
    {"AddRelativeForceLeft", "lbl_dsp_add_rel_left", {-1, 0}, 0, true},
    {"AddRelativeForceRight", "lbl_dsp_add_rel_right", {1, 0}, 0, true},
    {"AddRelativeForceDown", "lbl_dsp_add_rel_down", {0, -1}, 0, true},
    {"AddRelativeTorqueCounterClockwise", "lbl_dsp_add_rel_torque_counter", {0, 0}, 1, true},
    {"AddRelativeTorqueClockwise", "lbl_dsp_add_rel_torque_clock", {0, 0}, -1, true},
};

WOptions Newtons() {
    return {{"units", "N"}};
}

}  // namespace

void WPhysicsBehavior::Describe(BehaviorTable& table) {
    const auto masses = WOptions::Range(1, 1000, 1, "kg");
    const auto drags = WOptions::Range(0, 48, 0.0208333f);
    const auto angularDrags = WOptions::Range(0, 10, 0.001f);
    const auto massChanges = WOptions::Range(-10, 10, 1, "kg");
    const auto dragChanges = WOptions::Range(-3, 3, 0.5f, "n");
    const auto onOff = WOptions::List({"On", "Off"});
    const WOptions velocities{{"units", "m/s"}};
    const auto faster = [](Self& self, float speed) { return self.Speed() > speed; };
    const auto slower = [](Self& self, float speed) { return self.Speed() < speed; };

    table.Identity("Physics", BehaviorAttribute::AdditionalFunctionality | BehaviorAttribute::Physics);
    table.AddCategoryIcon("Physics", "Behaviors/b_physics.png");
    table.AddProperty("Mass", Gui::Slider, "lbl_dsp_mass", 1.0f, masses);
    table.AddProperty("Drag", Gui::Slider, "lbl_dsp_drag", 0.0f, drags);
    table.AddProperty("Angular Drag", Gui::Slider, "lbl_dsp_ang_drag", 0.05f, angularDrags);
    table.AddProperty("Lock Rotation", Gui::Bool, "lbl_dsp_lock_rot", false);
    table.AddProperty("Lock X Position", Gui::Bool, "lbl_dsp_lock_x", false);
    table.AddProperty("Lock Y Position", Gui::Bool, "lbl_dsp_lock_y", false);
    table.AddProperty("Gravity", Gui::Bool, "lbl_dsp_gravity", true, onOff);
    table.AddAction("SetGravity", Sets<bool>("Gravity"), Gui::Bool, "lbl_dsp_set_gravity", true, onOff);
    table.AddCondition("IsGravity", Equals<bool>("Gravity"), Gui::Bool, "lbl_dsp_gravity", {}, onOff);
    table.AddAction("SetMass", Sets<float>("Mass"), Gui::Slider, "lbl_dsp_set_mass", {}, masses);
    table.AddAction("SetDrag", Sets<float>("Drag"), Gui::Slider, "lbl_dsp_set_drag", {}, drags);
    table.AddAction("SetAngularDrag", Sets<float>("Angular Drag"), Gui::Slider, "lbl_dsp_set_angular_drag", {},
                    angularDrags);
    table.AddAction("ChangeMass", AddsWithinBounds("Mass"), Gui::Slider, "lbl_dsp_change_mass", {}, massChanges);
    table.AddAction("ChangeDrag", AddsWithinBounds("Drag"), Gui::Slider, "lbl_dsp_change_drag", {}, dragChanges);
    table.AddAction("ChangeAngularDrag", AddsWithinBounds("Angular Drag"), Gui::Slider, "lbl_dsp_change_angular_drag",
                    {}, dragChanges);
    DescribePushes(table);
    table.AddAction("ResetVelocity", &Self::ResetVelocity, Gui::None, "lbl_dsp_reset_vel", {}, Newtons());
    table.AddAction("SetVelocity", &Self::SetVelocity, Gui::Vector3, "lbl_dsp_set_vel", {}, velocities);
    table.AddAction("AccelerateByVelocity", &Self::AccelerateByVelocity, Gui::Vector3, "lbl_dsp_acc_vel", {},
                    velocities);
    table.AddCondition("IsVelocityHigherThan", faster, Gui::Number, "lbl_dsp_vel_gr", {}, velocities);
    table.AddCondition("IsVelocityLessThan", slower, Gui::Number, "lbl_dsp_vel_ls", {}, velocities);
}

void WPhysicsBehavior::DescribePushes(BehaviorTable& table) {
    static_assert(std::size(kPushes) == kPushCount);
    for (std::size_t i = 0; i < kPushCount; ++i) {
        const auto store = [i](Self& self, float amount) { self.amounts[i] = amount; };
        table.AddAction(kPushes[i].action, store, Gui::Number, kPushes[i].displayName, {}, Newtons());
    }
}

float WPhysicsBehavior::BodyMass(float mass) {
    return std::sqrt(std::max(mass, 0.0f) * 0.1f);
}

void WPhysicsBehavior::BehaviorSetup() {
    physicsEnabled = true;
    if (!ThisSceneObject().Base().IsGroupOwner()) return;
    for (const Node* member : GetNode().Children()) MotionUtils::SetCollisions(GetNode(), *member, false);
}

void WPhysicsBehavior::PropertyUpdated(WName name) {
    if (name == "Mass") rigidbody->SetMass(GetMass());
    if (name == "Drag") rigidbody->SetDrag(GetFloat(name));
    if (name == "Angular Drag") rigidbody->SetAngularDrag(GetFloat(name));
    if (name == "Gravity") rigidbody->SetGravityScale(GetBool(name) ? 1 : 0);
}

void WPhysicsBehavior::RuntimeToggledLogic() {
    // A push asked in the last frame of a run, just before a restart, would otherwise act in the next run.
    amounts.fill(0);
    if (!behaviorRunning) return;
    locks = {GetBool("Lock X Position"), GetBool("Lock Y Position"), GetBool("Lock Rotation")};
    rigidbody->SetFreezeRotation(locks.freezeRotation);
}

void WPhysicsBehavior::PhysicsStep() {
    if (!behaviorRunning) return;
    for (std::size_t i = 0; i < kPushCount; ++i) {
        if (amounts[i] == 0) continue;
        const Push& push = kPushes[i];
        WSceneObject& object = ThisSceneObject();
        if (push.torque != 0) {
            object.AddTorque(push.torque * amounts[i]);
        } else if (push.relative) {
            object.AddRelativeForce(push.force * amounts[i]);
        } else {
            object.AddForce(push.force * amounts[i]);
        }
    }
    // This overrules the other behaviours, some of which freeze the rotation.
    rigidbody->SetConstraints(locks);
}

void WPhysicsBehavior::ResetVelocity() {
    rigidbody->SetVelocity(Vec2(0));
    rigidbody->SetAngularVelocity(0);
}

void WPhysicsBehavior::SetVelocity(Vec3 velocity) {
    ThisSceneObject().SetVelocity(Vec2(velocity));
}

void WPhysicsBehavior::AccelerateByVelocity(Vec3 acceleration) {
    WSceneObject& object = ThisSceneObject();
    object.SetVelocity(object.Velocity() + Vec2(acceleration) * Time::Delta());
}

float WPhysicsBehavior::Speed() const {
    return glm::length(ThisSceneObject().Velocity());
}

}  // namespace zelto
