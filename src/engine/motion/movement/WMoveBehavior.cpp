/*
 * Steers a body towards or away from a named object while that object lies in the band between two
 * square zones. Each Update finds the target by name, limits the offset to the allowed directions
 * and turns it into translateVector, a velocity in scene units. Without "Physics" that vector
 * becomes the body's velocity at once; with it, Update slows the body and leaves translateVector
 * standing for the base class. The names registered in Describe are the keys that the other
 * methods read, so the two must change together.
 */
#include "engine/motion/movement/WMoveBehavior.h"

#include "engine/core/WConstants.h"
#include "engine/core/WUtils.h"
#include "engine/motion/MotionUtils.h"
#include "platform/physics/Body.h"
#include "platform/scene/Time.h"

namespace zelto {
namespace {

using WConstants::kUnitsPerMetre;

constexpr float kSecondsToRest = 1;

void DescribeZones(BehaviorTable& table) {
    const auto zones = WOptions::Range(0.1f, 50, 0.05f, "m").With("infinite", true);
    table.AddProperty("Active Zone", Gui::Slider, "lbl_dsp_active_zone", 10.0f, zones);
    table.AddAction("SetActiveZone", Sets<float>("Active Zone"), Gui::Slider, "lbl_dsp_set_active_zone", 10.0f, zones);
    table.AddCondition("IsActiveZoneGreaterThan", IsAbove("Active Zone"), Gui::Slider, "lbl_dsp_active_gr", {}, zones);
    table.AddCondition("IsActiveZoneLessThan", IsBelow("Active Zone"), Gui::Slider, "lbl_dsp_active_ls", {}, zones);
    table.AddProperty("Inactive Zone", Gui::Slider, "lbl_dsp_inactive_zone", 0.25f, zones);
    table.AddAction("SetInactiveZone", Sets<float>("Inactive Zone"), Gui::Slider, "lbl_dsp_set_inactive_zone", 0.25f,
                    zones);
    table.AddCondition("IsInactiveZoneGreaterThan", IsAbove("Inactive Zone"), Gui::Slider, "lbl_dsp_inactive_gr", {},
                       zones);
    table.AddCondition("IsInactiveZoneLessThan", IsBelow("Inactive Zone"), Gui::Slider, "lbl_dsp_inactive_ls", {},
                       zones);
}

}  // namespace

void WMoveBehavior::Describe(BehaviorTable& table) {
    const auto others = WOptions::Flags({"useSceneObjects", "removeSelf", "allowNone"});
    const auto ways = WOptions::List({"Towards", "Away"});

    table.Identity("Move Towards", BehaviorAttribute::AdditionalFunctionality);
    table.AddCategoryIcon("Move Towards", "Behaviors/b_move_towards.png");
    MotionUtils::DescribeActive(table);
    table.AddProperty("Object", Gui::List, "lbl_dsp_obj", {}, others);
    table.AddAction("SetObject", &WMoveBehavior::SetObject, Gui::List, "lbl_dsp_set_obj", {}, others);
    table.AddCondition("IsFollowingObject", &WMoveBehavior::IsFollowingObject, Gui::List, "lbl_dsp_is_obj", {}, others);
    DescribeSpeed(table, 0.5f);
    table.AddProperty("Rotate", Gui::Bool, "lbl_dsp_rotate", false);
    table.AddAction("SetRotate", Sets<bool>("Rotate"), Gui::Bool, "lbl_dsp_set_rotate", false);
    table.AddCondition("DoesRotate", Equals<bool>("Rotate"), Gui::Bool, "lbl_dsp_rotate");
    table.AddProperty("Physics", Gui::Bool, "lbl_dsp_physics", false);
    table.AddProperty("Direction", Gui::List, "lbl_dsp_movement", "Towards", ways);
    table.AddAction("SetDirection", Sets<std::string>("Direction"), Gui::List, "lbl_dsp_set_movement", "Towards", ways);
    table.AddCondition("IsDirection", Equals<std::string>("Direction"), Gui::List, "lbl_dsp_movement", {}, ways);
    DescribeDirections(table);
    DescribeZones(table);
}

void WMoveBehavior::PropertyUpdated(WName name) {
    // Update returns without writing a velocity when it is not steering, so the last one written
    // would otherwise carry the body on.
    if (name == "Active" && !GetBool(name)) rigidbody->SetVelocity(Vec2(0));
}

void WMoveBehavior::SetObject(WSceneObject* object) {
    // Stores the name rather than the pointer, so Update looks the object up afresh each time.
    // Null empties the property.
    SetProperty("Object", object ? WValue(object->Name()) : WValue());
}

bool WMoveBehavior::IsFollowingObject(WSceneObject& object) const {
    return MotionUtils::NamedObject(*this, "Object") == &object;
}

// Both zones are squares, as each axis is compared by itself. With zones of 10 m and 0.25 m, an
// offset of (0.1, 5) m is in range because y has left the inner square, while (0.1, 0.1) m is too
// near and (0.1, 12) m too far.
bool WMoveBehavior::IsInRange(Vec2 offset) const {
    const auto isWithin = [offset](float metres) {
        return std::abs(offset.x) < metres * kUnitsPerMetre && std::abs(offset.y) < metres * kUnitsPerMetre;
    };
    return isWithin(GetFloat("Active Zone")) && !isWithin(GetFloat("Inactive Zone"));
}

void WMoveBehavior::Update() {
    // Cleared before the early return, so that a lost target or one out of range leaves no old
    // vector behind.
    translateVector = Vec2(0);
    const WObject* target = IsSteering() ? MotionUtils::NamedObject(*this, "Object") : nullptr;
    if (!target) return;

    const Vec2 offset = Restrict(WUtils::OffsetBetween(GetNode(), target->GetNode()), GetText("Directions"));
    if (IsInRange(offset)) {
        const float sign = GetText("Direction") == "Away" ? -1 : 1;
        translateVector = WUtils::Normalized(offset) * (sign * GetFloat("Speed") * kUnitsPerMetre);
        // This is the velocity from before the write below, so the object faces the way it has
        // been moving, not the way it is about to go.
        if (GetBool("Rotate")) TurnTowards(rigidbody->Velocity());
    }
    // Out of range, translateVector is still zero, so without "Physics" this line is also what
    // stops the body.
    GetBool("Physics") ? Decelerate() : rigidbody->SetVelocity(translateVector);
}

void WMoveBehavior::Decelerate() {
    // The target speed is zero on both axes. decelerationRate carries the smoothing from one call
    // to the next, so it has to outlive the call.
    const Vec2 velocity = rigidbody->Velocity();
    rigidbody->SetVelocity({WUtils::SmoothDamp(velocity.x, 0, decelerationRate.x, kSecondsToRest, Time::Delta()),
                            WUtils::SmoothDamp(velocity.y, 0, decelerationRate.y, kSecondsToRest, Time::Delta())});
}

}  // namespace zelto
