/*
 * Holds what steering behaviours share: the speed and direction settings, the filter for allowed
 * axes, the gradual turn and the force. A derived class fills translateVector in its frame update;
 * with "Physics" on, the physics step here applies that vector as a force, and otherwise the
 * derived class has to set the velocity itself.
 */
#include "engine/motion/movement/SteeringBehavior.h"

#include "engine/core/WConstants.h"
#include "engine/core/WUtils.h"
#include "engine/motion/MotionUtils.h"
#include "platform/physics/Body.h"
#include "platform/scene/Time.h"

namespace zelto {

std::vector<std::string> SteeringBehavior::DirectionNames() {
    return {kAllDirections, kOneAxisAtATime, kHorizontalOnly, kVerticalOnly};
}

void SteeringBehavior::DescribeSpeed(BehaviorTable& table, float defaultSpeed) {
    const auto speeds = MotionUtils::SpeedOptions(0.1f);
    table.AddProperty("Speed", Gui::Slider, "lbl_dsp_speed", defaultSpeed, speeds);
    table.AddAction("SetSpeed", Sets<float>("Speed"), Gui::Slider, "lbl_dsp_set_speed", defaultSpeed, speeds);
    table.AddCondition("IsSpeedGreaterThan", IsAbove("Speed"), Gui::Slider, "lbl_dsp_gr_speed", {}, speeds);
    table.AddCondition("IsSpeedLessThan", IsBelow("Speed"), Gui::Slider, "lbl_dsp_ls_speed", {}, speeds);
}

void SteeringBehavior::DescribeDirections(BehaviorTable& table) {
    const auto list = WOptions::List(DirectionNames());
    table.AddProperty("Directions", Gui::List, "lbl_dsp_dir", kAllDirections, list);
    table.AddAction("SetDirections", Sets<std::string>("Directions"), Gui::List, "lbl_dsp_set_dir", kAllDirections,
                    list);
    table.AddCondition("IsDirections", Equals<std::string>("Directions"), Gui::List, "lbl_dsp_dir", {}, list);
}

Vec2 SteeringBehavior::Restrict(Vec2 movement, std::string_view directions) {
    const Vec2 horizontal(movement.x, 0), vertical(0, movement.y);
    if (directions == kHorizontalOnly) return horizontal;
    if (directions == kVerticalOnly) return vertical;
    // With one axis at a time, (3, -2) becomes (3, 0) and (2, -3) becomes (0, -3).
    if (directions == kOneAxisAtATime) return std::abs(movement.x) > std::abs(movement.y) ? horizontal : vertical;
    return movement;
}

bool SteeringBehavior::IsNegligible(Vec2 movement) {
    // Compared with a squared length, so movements shorter than about 0.00001 count as none.
    constexpr float kLeastSquaredLength = 1e-10f;
    return glm::dot(movement, movement) < kLeastSquaredLength;
}

void SteeringBehavior::TurnTowards(Vec2 direction) {
    if (IsNegligible(direction)) return;
    // The share grows with the frame time and the speed: 0.02 seconds at a speed of 2.5 give 0.05
    // times kUnitsPerMetre.
    const float share = Time::Delta() * GetFloat("Speed") * WConstants::kUnitsPerMetre;
    GetNode().SetRotation(WUtils::TurnUpTowards(GetNode().Rotation(), direction, share));
}

void SteeringBehavior::RuntimeToggledLogic() {
    // Runs at the start and at the end of a run, so no force is left over for a physics step that
    // comes before the next frame update.
    translateVector = Vec2(0);
    rigidbody->SetFreezeRotation(true);
}

void SteeringBehavior::PhysicsStep() {
    if (IsSteering() && GetBool("Physics")) rigidbody->AddForce(translateVector);
}

}  // namespace zelto
