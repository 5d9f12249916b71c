/*
 * Keeps an angle on the circle: the sums, the set action and the random draws end in `SetValue`,
 * which wraps the number before it is stored.
 */
#include "engine/core/parameters/WGlobalAngleBehavior.h"

#include "engine/core/BehaviorTable.h"
#include "platform/core/Random.h"
#include "platform/core/Services.h"

namespace zelto {
namespace {

constexpr float kFullTurn = 360;
constexpr int kDirections = 4;

}  // namespace

void WGlobalAngleBehavior::Describe(BehaviorTable& table) {
    DescribeRandom(table, "Angle");
    DescribeArithmetic(table);
    table.AddProperty("RandomMinValue", Gui::Number, "lbl_dsp_def_min_val", 1.0f);
    table.AddProperty("RandomMaxValue", Gui::Number, "lbl_dsp_def_max_val", kFullTurn);
    table.AddProperty("RandomUsing4Directions", Gui::Bool, "lbl_dsp_random_using_4_dir", false);
}

// A whole turn is stored as 360 instead of 0: 270 + 90 reads 360, while 350 + 20 reads 10.
void WGlobalAngleBehavior::SetValue(float value) {
    const float wrapped = WrapDegrees(value);
    SetProperty("CurrentValue", wrapped == 0 ? kFullTurn : wrapped);
}

// Takes a single turn off a bound above 360, then rounds it: 450.4 gives 90. Exactly 360 stays, or
// the default range of 1 to 360 would end at 0.
float WGlobalAngleBehavior::RandomBound(WName name) const {
    const float bound = Number(name);
    return std::nearbyint(bound > kFullTurn ? bound - kFullTurn : bound);
}

void WGlobalAngleBehavior::RandomGenerate() {
    auto& random = Service<Random>();
    if (IsOn("RandomUsing4Directions"))
        return SetValue(kFullTurn / kDirections * static_cast<float>(random.Range(0, kDirections)));
    SetValue(random.Range(RandomBound("RandomMinValue"), RandomBound("RandomMaxValue")));
}

}  // namespace zelto
