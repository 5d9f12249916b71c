/*
 * Handles the value as a whole vector, and so brings its own properties, comparison, set action
 * and draw in place of the arithmetic that the number-like parameters share.
 */
#include "engine/core/parameters/WGlobalCoordBehavior.h"

#include "engine/core/BehaviorTable.h"
#include "platform/core/Random.h"
#include "platform/core/Services.h"

namespace zelto {

void WGlobalCoordBehavior::Describe(BehaviorTable& table) {
    DescribeRandom(table, "Coord");
    table.AddCondition("Equal", &WGlobalCoordBehavior::Equal, Gui::Vector3, "lbl_dsp_equal");
    table.AddAction("SetValue", Sets<Vec3>("CurrentValue"), Gui::Vector3, "lbl_dsp_set_value", Vec3(0));
    table.AddProperty("DefaultValue", Gui::Vector3, "lbl_dsp_def_val", Vec3(0));
    table.AddProperty("CurrentValue", Gui::Vector3, "lbl_dsp_cur_val", Vec3(0));
    table.AddProperty("RandomRect", Gui::Rect, "lbl_dsp_random_rect", Rect{});
}

// z counts too. For a coordinate beyond 128, neighbouring floats lie more than 1e-5 apart, so
// there a match has to be exact.
bool WGlobalCoordBehavior::Equal(Vec3 point) const {
    constexpr float kTolerance = 1e-5f;
    return glm::distance(GetVector3("CurrentValue"), point) < kTolerance;
}

// A rectangle from (2, 1) to (6, 4) gives x between 2 and 6, y between 1 and 4, and z 0.
void WGlobalCoordBehavior::RandomGenerate() {
    auto& random = Service<Random>();
    const Rect area = GetRect("RandomRect");
    const float x = random.Range(area.x, area.Max().x);
    const float y = random.Range(area.y, area.Max().y);
    SetProperty("CurrentValue", Vec3(x, y, 0));
}

}  // namespace zelto
