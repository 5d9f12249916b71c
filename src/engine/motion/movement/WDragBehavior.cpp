/*
 * Lets a pointer drag an object in one of two ways. With "Physics" off, each drag event puts the
 * object at the pointer, while its body is kinematic and without gravity; with it on, the event
 * only records the target and the physics step drives the body towards it. Ending the drag and
 * being disabled both go through LetGo, which restores the body as it was.
 */
#include "engine/motion/movement/WDragBehavior.h"

#include "engine/core/WBaseEnviromentManager.h"
#include "engine/core/WUtils.h"
#include "engine/motion/MotionUtils.h"
#include "platform/graphics/Camera.h"
#include "platform/physics/Body.h"
#include "platform/scene/Time.h"

namespace zelto {
namespace {

/// The speed for each unit of distance from the pointer.
constexpr float kPull = 500 * Time::kFixedStep;
constexpr float kSecondsToRest = 1;

}  // namespace

void WDragBehavior::Describe(BehaviorTable& table) {
    using Self = WDragBehavior;
    table.Identity("Drag", BehaviorAttribute::AdditionalFunctionality);
    table.AddCategoryIcon("Drag", "Behaviors/b_drag.png");
    MotionUtils::DescribeActive(table);
    table.AddProperty("Physics", Gui::Bool, "lbl_dsp_physics", false);
    table.AddAction("SetPhysics", Sets<bool>("Physics"), Gui::Bool, "lbl_dsp_set_physics", false);
    table.AddCondition("IsPhysics", Equals<bool>("Physics"), Gui::Bool, "lbl_dsp_physics");
    table.AddAction("BreakDrag", &Self::BreakDrag, Gui::None, "lbl_dsp_break_drag");
    table.AddCondition("DraggingStarted", &Self::DraggingStarted, Gui::None, "lbl_dsp_drag_start");
    table.AddCondition("DraggingEnded", &Self::DraggingEnded, Gui::None, "lbl_dsp_drag_end");
    table.AddCondition("IsDragging", &Self::IsDragging, Gui::None, "lbl_dsp_is_drag");
}

void WDragBehavior::PropertyUpdated(WName name) {
    if (name == "Physics") physicsEnabled = GetBool(name);
}

void WDragBehavior::RuntimeToggledLogic() {
    // Kinematic bodies normally report no contacts with static or other kinematic ones; this makes
    // them do so for drags without physics.
    rigidbody->SetFullKinematicContacts(behaviorRunning && !GetBool("Physics"));
    if (behaviorRunning) return;
    decelerationRate = Vec3(0);
    worldPoint = GetNode().Position();
}

void WDragBehavior::OnBeginDrag(const PointerEvent&) {
    if (!behaviorRunning) return;
    started.Raise();
    pressed = true;
    // A second begin during a drag must not save again: it would record no gravity and a kinematic
    // body as the state to restore.
    if (GetBool("Physics") || suspended) return;
    suspended = Suspended{rigidbody->GravityScale(), rigidbody->IsKinematic()};
    rigidbody->SetGravityScale(0);
    rigidbody->SetKinematic(true);
}

void WDragBehavior::OnDrag(const PointerEvent& event) {
    if (!MayFollow()) return;
    worldPoint = Environment().SceneCamera().ScreenToWorldPoint(event.position);
    if (!GetBool("Physics")) GetNode().SetPosition(Vec3(worldPoint, GetNode().Position().z));
}

void WDragBehavior::OnEndDrag(const PointerEvent&) {
    ended.Raise();
    LetGo();
}

void WDragBehavior::OnDisable() {
    // Clears both signals, so neither condition holds over from before the object was disabled.
    started = ended = {};
    LetGo();
}

void WDragBehavior::LetGo() {
    pressed = breakDrag = false;
    // Emptied as it is read, so a disable after the end of a drag restores nothing a second time.
    const auto before = std::exchange(suspended, std::nullopt);
    if (!before || !rigidbody) return;
    rigidbody->SetGravityScale(before->gravityScale);
    rigidbody->SetKinematic(before->kinematic);
}

void WDragBehavior::Update() {
    started.Advance();
    ended.Advance();
}

void WDragBehavior::PhysicsStep() {
    if (!behaviorRunning || !GetBool("Physics")) return;
    if (!pressed || !MayFollow()) return Decelerate();
    // The speed is proportional to the distance, so the object slows down as it nears the pointer.
    rigidbody->SetVelocity((worldPoint - Vec2(GetNode().Position())) * kPull);
}

void WDragBehavior::Decelerate() {
    // Packs both velocity components and the spin together, so one loop damps all three.
    Vec3 motion(rigidbody->Velocity(), rigidbody->AngularVelocity());
    // Once the body no longer moves along, the rates kept between steps are dropped, so an earlier
    // slowdown does not affect the next.
    if (Vec2(motion) == Vec2(0)) decelerationRate = Vec3(0);
    for (const int axis : {0, 1, 2}) {
        motion[axis] = WUtils::SmoothDamp(motion[axis], 0, decelerationRate[axis], kSecondsToRest, Time::kFixedStep);
    }
    rigidbody->SetVelocity(Vec2(motion));
    rigidbody->SetAngularVelocity(motion.z);
}

}  // namespace zelto
