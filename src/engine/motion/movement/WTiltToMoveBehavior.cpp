/*
 * Turns accelerometer readings into a velocity for a body. Starting a run stores a first reading
 * as the baseline; each Update then takes the tilt, scales it by "Speed", limits it to the chosen
 * directions and may turn the object that way. Without "Physics" the result is written to the body
 * at once; with it, translateVector is left for the base class. KeepToAxis runs in both Update and
 * PhysicsStep, so that sideways motion is removed at either rate.
 */
#include "engine/motion/movement/WTiltToMoveBehavior.h"

#include "engine/core/WConstants.h"
#include "engine/motion/MotionUtils.h"
#include "platform/input/Input.h"
#include "platform/physics/Body.h"

namespace zelto {
namespace {

/// In gravities, on each axis.
constexpr float kDeadZone = 0.1f;

}  // namespace

void WTiltToMoveBehavior::Describe(BehaviorTable& table) {
    auto names = DirectionNames();
    // An extra choice in this behavior's own list; Update handles it by clearing the vector.
    names.emplace_back("None");
    const auto directions = WOptions::List(names);
    const auto orientations = WOptions::List({"Facing up", "Tilted towards user"});

    table.Identity("Tilt To Move", BehaviorAttribute::AdditionalFunctionality);
    table.AddCategoryIcon("Tilt To Move", "Behaviors/b_tilt.png");
    MotionUtils::DescribeActive(table);
    table.AddProperty("Device Orientation", Gui::List, "lbl_dsp_dev_orient", "Facing up", orientations);
    table.AddProperty("Movement Directions", Gui::List, "lbl_dsp_move_dir", kAllDirections, directions);
    table.AddAction("SetDirections", Sets<std::string>("Movement Directions"), Gui::List, "lbl_dsp_set_move_dir",
                    kAllDirections, directions);
    table.AddCondition("IsDirections", Equals<std::string>("Movement Directions"), Gui::List, "lbl_dsp_dir", {},
                       directions);
    table.AddProperty("Affects Orientation", Gui::Bool, "lbl_dsp_affect_orient", true);
    table.AddAction("SetAffectsOrientation", Sets<bool>("Affects Orientation"), Gui::Bool, "lbl_dsp_set_affect_orient",
                    true);
    table.AddCondition("DoesAffectOrientation", Equals<bool>("Affects Orientation"), Gui::Bool,
                       "lbl_dsp_is_affect_orient");
    table.AddProperty("Physics", Gui::Bool, "lbl_dsp_physics", false);
    DescribeSpeed(table, 0.5f);
}

void WTiltToMoveBehavior::RuntimeToggledLogic() {
    if (!behaviorRunning) return;
    SteeringBehavior::RuntimeToggledLogic();
    // Taken anew at each start, so however the player holds the device at that moment counts as
    // level for "Tilted towards user".
    accelerometerOffsetVector = Input::I().Acceleration();
}

Vec2 WTiltToMoveBehavior::Tilt() const {
    const Vec3 reading = Input::I().Acceleration();
    const Vec3 change = reading - accelerometerOffsetVector;
    // "Facing up" uses the raw reading and ignores the baseline. Otherwise a z that goes from -0.7
    // to -0.9 gives a y of 0.2.
    const Vec2 tilt = GetText("Device Orientation") == "Facing up" ? Vec2(reading) : Vec2(change.x, -change.z);
    // Values past the dead zone are kept whole, not reduced by it: 0.1 gives 0, but 0.15 gives
    // 0.15.
    const auto beyondDeadZone = [](float value) { return std::abs(value) > kDeadZone ? value : 0; };
    return {beyondDeadZone(tilt.x), beyondDeadZone(tilt.y)};
}

void WTiltToMoveBehavior::Update() {
    if (!IsSteering()) return;
    const std::string& directions = GetText("Movement Directions");
    translateVector = Restrict(Tilt() * GetFloat("Speed"), directions) * WConstants::kUnitsPerMetre;
    KeepToAxis();
    if (GetBool("Affects Orientation")) TurnTowards(translateVector);
    // Comes after the turn, so that TurnTowards gets the vector as Restrict left it and not zero.
    if (directions == "None") translateVector = Vec2(0);
    if (!GetBool("Physics")) rigidbody->SetVelocity(translateVector);
}

void WTiltToMoveBehavior::PhysicsStep() {
    if (behaviorRunning) KeepToAxis();
    SteeringBehavior::PhysicsStep();
}

void WTiltToMoveBehavior::KeepToAxis() {
    const std::string& directions = GetText("Movement Directions");
    // One axis at a time is exempt, so the body's existing velocity is left as it is in that mode.
    if (directions != kOneAxisAtATime) rigidbody->SetVelocity(Restrict(rigidbody->Velocity(), directions));
}

}  // namespace zelto
