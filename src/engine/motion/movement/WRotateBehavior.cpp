/*
 * Turns a body at a steady rate by moving its rotation a little in each physics step. The speed is
 * kept in revolutions a minute and becomes degrees a second when it is used; the direction
 * supplies the sign.
 */
#include "engine/motion/movement/WRotateBehavior.h"

#include "engine/motion/MotionUtils.h"
#include "platform/physics/Body.h"
#include "platform/scene/Time.h"

namespace zelto {
namespace {

// One revolution a minute is 360 degrees in 60 seconds, so 6 degrees a second.
constexpr float kDegreesPerSecondPerRpm = 360.0f / 60;
/// Only increasing and decreasing keep to these.
constexpr float kSlowestRpm = 1, kFastestRpm = 500;

}  // namespace

void WRotateBehavior::Describe(BehaviorTable& table) {
    const auto rpms = WOptions::Range(1, 22.36f, 0.01f, "rpm").With("mathFunc", "SpeedMathFunc");
    const auto ways = WOptions::List({"Counter Clockwise", "Clockwise"});
    // The limit applies to the result: 480 plus 60 gives 500, and in the decrease below 30 less 60
    // gives 1.
    const auto increase = [](WBehavior& self, float rpm) {
        self.SetProperty("speed", std::min(self.GetFloat("speed") + rpm, kFastestRpm));
    };
    const auto decrease = [](WBehavior& self, float rpm) {
        self.SetProperty("speed", std::max(self.GetFloat("speed") - rpm, kSlowestRpm));
    };

    table.Identity("Rotate", BehaviorAttribute::AdditionalFunctionality);
    table.AddCategoryIcon("Rotate", "Behaviors/b_rotate.png");
    MotionUtils::DescribeActive(table);
    table.AddProperty("speed", Gui::Slider, "lbl_dsp_rpm", 60.0f, rpms);
    table.AddAction("SetSpeed", Sets<float>("speed"), Gui::Slider, "lbl_dsp_set_rpm", 60.0f, rpms);
    table.AddCondition("IsSpeedGreaterThan", IsAbove("speed"), Gui::Slider, "lbl_dsp_rpm_gr", {}, rpms);
    table.AddCondition("IsSpeedLessThan", IsBelow("speed"), Gui::Slider, "lbl_dsp_rpm_ls", {}, rpms);
    table.AddAction("IncreaseSpeed", increase, Gui::Slider, "lbl_dsp_inc_rpm", 60.0f, rpms);
    table.AddAction("DecreaseSpeed", decrease, Gui::Slider, "lbl_dsp_dec_rpm", 60.0f, rpms);
    table.AddProperty("direction", Gui::List, "lbl_dsp_dir", "Counter Clockwise", ways);
    table.AddAction("SetDirection", Sets<std::string>("direction"), Gui::List, "lbl_dsp_set_dir", "Counter Clockwise",
                    ways);
}

float WRotateBehavior::SpeedMathFunc(float value, bool inverse) {
    const float mapped = MotionUtils::SpeedMathFunc(value, inverse);
    // Rounds on the way to revolutions alone. The way back stays fractional, so that the slider
    // can stand between whole positions.
    return inverse ? mapped : std::nearbyint(mapped);
}

void WRotateBehavior::PhysicsStep() {
    if (!behaviorRunning || !GetBool("Active")) return;
    const float sign = GetText("direction") == "Clockwise" ? -1 : 1;
    // Positive angles run counter clockwise. The default 60 gives 360 degrees a second, one full
    // turn.
    const float rate = sign * GetFloat("speed") * kDegreesPerSecondPerRpm;
    // Starts from the body's present rotation, so turns from elsewhere are kept and added to. At
    // zero speed the body is not touched.
    if (rate != 0) rigidbody->MoveRotation(rigidbody->Rotation() + rate * Time::kFixedStep);
}

}  // namespace zelto
