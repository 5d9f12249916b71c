/*
 * Supplies what the declared parameters have in common: their descriptors, the repair of a default
 * stored as text, and the timing of random draws. The `Describe` methods of the concrete classes
 * call the helpers here to fill their tables. Sums go through the virtual `SetValue` and draws
 * through the virtual `RandomGenerate`, so each type applies its own rules to the result.
 */
#include "engine/core/parameters/WGlobalUserBehavior.h"

#include "engine/core/BehaviorTable.h"
#include "platform/scene/Time.h"

namespace zelto {

void WGlobalUserBehavior::DescribeType(BehaviorTable& table, const std::string& type) {
    table.Identity("behavior", BehaviorAttribute::MultipleAllowed, {1, 0, 0});
    table.AddCategoryIcon(fmt::format("WGlobal{}Behavior", type), "Behaviors/Variable.png");
    table.AddProperty("Type", Gui::None, "lbl_dsp_type", type, WOptions::List({"Number", "Time", "Coord", "Angle"}));
    table.AddProperty("IsHiddenInEditor", Gui::Bool, "lbl_dsp_is_hidden_in_editor", false).Hidden();
}

void WGlobalUserBehavior::DescribeArithmetic(BehaviorTable& table) {
    using Self = WGlobalUserBehavior;
    // Each call returns an action with its amount or sign bound in. It is captured by value, as
    // the action outlives this function's locals.
    const auto step = [](float amount) { return [=](Self& self) { self.SetValue(self.CurrentValue() + amount); }; };
    const auto add = [](float sign) {
        return [=](Self& self, float amount) { self.SetValue(self.CurrentValue() + sign * amount); };
    };
    table.AddProperty("DefaultValue", Gui::Number, "lbl_dsp_def_val", 0.0f);
    table.AddProperty("CurrentValue", Gui::Number, "lbl_dsp_cur_val", 0.0f);
    table.AddCondition("LargerThan", IsAbove("CurrentValue"), Gui::Number, "lbl_dsp_larger");
    table.AddCondition("SmallerThan", IsBelow("CurrentValue"), Gui::Number, "lbl_dsp_smaller");
    table.AddCondition("Equal", Equals<float>("CurrentValue"), Gui::Number, "lbl_dsp_equal");
    table.AddAction("Increase", step(1), Gui::None, "lbl_dsp_inc");
    table.AddAction("Decrease", step(-1), Gui::None, "lbl_dsp_dec");
    table.AddAction("Add", add(1), Gui::Number, "lbl_dsp_add", 0.0f);
    table.AddAction("Subtract", add(-1), Gui::Number, "lbl_dsp_sub", 0.0f);
    table.AddAction("SetValue", &Self::SetValue, Gui::Number, "lbl_dsp_set_value", 0.0f);
}

// Turns a default that arrived as text into a number: "12.5" becomes 12.5, and text that is no
// number stays. The value written here is no longer text, so an update that it causes ends at the
// first test.
void WGlobalUserBehavior::PropertyUpdated(WName name) {
    if (name != "DefaultValue" || !PropertyValue(name).IfText()) return;
    if (const auto number = PropertyValue(name).ToFloat()) SetProperty(name, *number);
}

void WGlobalRandomBehavior::DescribeRandom(BehaviorTable& table, const std::string& type) {
    DescribeType(table, type);
    // The main switch: without it the timing switches below have no effect, including the one for
    // the start, which is on by default.
    table.AddProperty("IsRandom", Gui::Bool, "lbl_randomize", false);
    table.AddProperty("RandomGenerationAtStart", Gui::Bool, "lbl_dsp_random_gen_at_start", true);
    table.AddProperty("RandomGenerationEveryFrame", Gui::Bool, "lbl_dsp_random_gen_every_frame", false);
    table.AddProperty("RandomGenerationEveryXSeconds", Gui::Bool, "lbl_dsp_random_gen_every_x_seconds", false);
    table.AddProperty("RandomGenerationFrequency", Gui::Number, "lbl_dsp_random_gen_frequency", 0.0f);
    table.AddProperty("RandomGenerationAtEventUse", Gui::Bool, "lbl_dsp_random_gen_event_use", false);
}

// With the draw at each use, reading changes the value: two reads in one rule can give two
// results. A caller that needs one value twice has to keep it.
WValue WGlobalRandomBehavior::RawValue() {
    if (IsRandom() && IsOn("RandomGenerationAtEventUse")) RandomGenerate();
    return PropertyValue("CurrentValue");
}

// The two timings are independent, so with both on a frame can draw twice.
void WGlobalRandomBehavior::Update() {
    if (!behaviorRunning || !IsRandom()) return;
    if (IsOn("RandomGenerationEveryFrame")) RandomGenerate();
    if (!IsOn("RandomGenerationEveryXSeconds")) return;
    elapsedTimeSinceLastRandomGen += Time::Delta();
    // The "frequency" is an interval in seconds. At 0.5 with frames of 0.2, the sum passes it at
    // 0.6, draws and restarts from 0, dropping the extra 0.1. An interval of 0 draws in every
    // frame.
    if (elapsedTimeSinceLastRandomGen < Number("RandomGenerationFrequency")) return;
    RandomGenerate();
    elapsedTimeSinceLastRandomGen = 0;
}

}  // namespace zelto
