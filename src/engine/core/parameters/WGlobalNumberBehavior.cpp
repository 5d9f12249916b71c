#include "engine/core/parameters/WGlobalNumberBehavior.h"

#include "engine/core/BehaviorTable.h"
#include "platform/core/Format.h"
#include "platform/core/Random.h"
#include "platform/core/Services.h"

namespace zelto {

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

    // The draw includes `most + 1`, and truncating moves a negative number upwards.
    const float drawn = random.Range(least, most + 1);
    SetValue(least <= most && std::trunc(drawn) > most ? std::floor(most) : drawn);
}

}  // namespace zelto
