#include "engine/core/parameters/WGlobalNumberBehavior.h"

#include <cmath>

#include "engine/core/BehaviorTable.h"
#include "platform/core/Format.h"
#include "platform/core/Random.h"
#include "platform/core/Services.h"

namespace zelto {

namespace {

/// The top of a whole-number draw: the greatest number whose truncation toward zero is still `most` or below.
/// Truncation moves a negative number upwards, so below zero that is the floor of `most` itself; from zero up it is
/// anything short of the next whole number.
float WholeDrawTop(float most) {
    return most < 0 ? std::floor(most) : std::floor(most) + 1;
}

}  // namespace

void WGlobalNumberBehavior::Describe(BehaviorTable& table) {
    using Self = WGlobalNumberBehavior;
    const auto multiply = [](Self& self, float factor) { self.SetValue(self.CurrentValue() * factor); };
    const auto divide = [](Self& self, float divisor) {
        self.SetValue(self.CurrentValue() / (divisor == 0 ? 1 : divisor));
    };
    DescribeRandom(table, "Number");
    DescribeArithmetic(table);
    table.AddAction("Multiply", multiply, Gui::Number, "lbl_dsp_mul", 0.0f);
    table.AddAction("Divide", divide, Gui::Number, "lbl_dsp_div", 0.0f);
    table.AddProperty("IsInteger", Gui::Bool, "lbl_integer", false);
    table.AddProperty("RandomMinValue", Gui::Number, "lbl_dsp_def_min_val", 0.0f);
    table.AddProperty("RandomMaxValue", Gui::Number, "lbl_dsp_def_max_val", 10.0f);
}

void WGlobalNumberBehavior::Store(float value) {
    SetProperty("CurrentValue", IsOn("IsInteger") ? WValue(ToInt(value)) : WValue(value));
}

void WGlobalNumberBehavior::SetValue(float value) {
    Store(value);
    OnValueChange.Raise(BehaviorName(), value);
}

void WGlobalNumberBehavior::RandomGenerate() {
    auto& random = Service<Random>();
    const float least = Number("RandomMinValue"), most = Number("RandomMaxValue");
    if (!IsOn("IsInteger")) return SetValue(random.Range(least, most));

    // The draw runs from `least` to `most + 1` and is stored truncated toward zero. It is drawn only over the part
    // whose truncation stays at or below `most`, which is that draw with its results above `most` drawn again.
    const float top = WholeDrawTop(most);
    // Bounds the wrong way round, or no whole number between them: nothing to leave out.
    if (least > most || top < least) return SetValue(random.Range(least, most + 1));
    const float drawn = random.Range(least, top);
    SetValue(std::trunc(drawn) > most ? std::floor(most) : drawn);  // only `top` itself, when the draw lands on it
}

}  // namespace zelto
