/*
 * Draws a whole number between two bounds that are kept as properties, and holds it for rules to
 * compare. The bounds are read anew at each draw, so a changed one counts from the next draw on.
 */
#include "engine/presentation/numbers/WRandomBehavior.h"

#include <cmath>

#include "engine/presentation/numbers/NumberProperties.h"
#include "platform/core/Format.h"
#include "platform/core/Random.h"
#include "platform/core/Services.h"

namespace zelto {

void WRandomBehavior::Describe(BehaviorTable& table) {
    table.Identity("Random Number", BehaviorAttribute::AdditionalFunctionality | BehaviorAttribute::MultipleAllowed);
    table.AddCategoryIcon("Random Number", "Behaviors/b_random.png");
    table.AddProperty("Name", Gui::Text, "lbl_dsp_name").Shared();
    table.AddProperty("Minimum Value", Gui::Text, "lbl_dsp_min", 0.0f);
    table.AddProperty("Maximum Value", Gui::Text, "lbl_dsp_max", 10.0f);
    table.AddAction("GenerateRandomNumber", &WRandomBehavior::GenerateRandomNumber, Gui::None, "lbl_dsp_rand");
    NumberProperties::DescribeComparisons(table, &WRandomBehavior::CurrentValue);
}

int WRandomBehavior::Draw(float min, float max, float fraction) {
    // Starting one below the minimum gives the minimum a full unit of the range, as rounding goes
    // up: for 0 to 10, a fraction of 0.5 gives -1 + 0.5 * 11 = 4.5, hence 5.
    const float below = min - 1;
    const float drawn = std::ceil(below + fraction * (max - below));
    // A fraction of 0 lands one below the minimum, so whole bounds in order clamp the result;
    // other bounds keep it as drawn.
    const bool areWholeAndInOrder = min <= max && std::floor(min) == min && std::floor(max) == max;
    return ToInt(areWholeAndInOrder ? std::min(max, std::max(min, drawn)) : drawn);
}

void WRandomBehavior::GenerateRandomNumber() {
    randomNumber = Draw(NumberProperties::Read(*this, "Minimum Value"), NumberProperties::Read(*this, "Maximum Value"),
                        Service<Random>().Value());
}

void WRandomBehavior::PropertyUpdated(WName name) {
    WNamedBehavior::PropertyUpdated(name);
    if (name == "Minimum Value" || name == "Maximum Value") NumberProperties::ConvertText(*this, name);
}

void WRandomBehavior::RuntimeToggledLogic() {
    if (behaviorRunning) randomNumber = kNotDrawn;
}

}  // namespace zelto
