/*
 * Keeps a number that rules calculate with, and can show it beside the counter's name in a label
 * under the object's node. The actions change "Value" first and then call `Display`, which makes
 * the label when it is first needed; a change of the property alone does not redraw it. The end of
 * a run or disabling the object removes the label. While it exists, it is scaled and turned
 * against its object.
 */
#include "engine/presentation/numbers/WCounterBehavior.h"

#include "engine/core/Prefabs.h"
#include "engine/core/WBaseBehavior.h"
#include "engine/core/WBaseEnviromentManager.h"
#include "engine/presentation/labels/SceneText.h"
#include "engine/presentation/numbers/NumberProperties.h"
#include "platform/core/Format.h"

namespace zelto {
namespace {

// Local to the object, so the gap grows with the object's scale: at a scale of 2 the label sits
// 0.8 above it.
constexpr Vec3 kLabelPosition{0, 0.4f, 0};
/// In front of every depth and of the captions of controls.
constexpr int kLabelSortingOrder = 102;

}  // namespace

void WCounterBehavior::Describe(BehaviorTable& table) {
    using Self = WCounterBehavior;
    // Adds the redraw to the shared calculation. An argument that is no number leaves the value
    // alone, and the label shows the current one.
    const auto calculates = [](auto operation) {
        return [calculate = NumberProperties::Calculates(operation)](Self& self, const std::string& argument) {
            calculate(self, argument);
            self.Display(self.CurrentValue());
        };
    };
    // Division by 0 keeps the value, so 6 divided by 0 stays 6.
    const auto quotient = [](float value, float divisor) { return divisor == 0 ? value : value / divisor; };

    table.Identity("Counter", BehaviorAttribute::AdditionalFunctionality | BehaviorAttribute::MultipleAllowed);
    table.AddCategoryIcon("Counter", "Behaviors/b_count.png");
    table.AddProperty("Name", Gui::Text, "lbl_dsp_name", {}, WOptions::Flags({"excludeCategoryNames"})).Shared();
    table.AddProperty("Value", Gui::Text, "lbl_dsp_value", "0");
    table.AddAction("SetValue", &Self::SetValue, Gui::Text, "lbl_dsp_set_value", "0");
    table.AddProperty("Display Value", Gui::Bool, "lbl_dsp_display_value", false);
    table.AddAction("SetDisplay", Sets<bool>("Display Value"), Gui::Bool, "lbl_dsp_set_display_value", false);
    NumberProperties::DescribeComparisons(table, &Self::CurrentValue);
    table.AddAction("Add", calculates(std::plus()), Gui::Text, "lbl_dsp_add");
    table.AddAction("Subtract", calculates(std::minus()), Gui::Text, "lbl_dsp_sub");
    table.AddAction("Multiply", calculates(std::multiplies()), Gui::Text, "lbl_dsp_mul");
    table.AddAction("Divide", calculates(quotient), Gui::Text, "lbl_dsp_div");
    table.AddProperty("Font Size", Gui::Number, "lbl_dsp_font_size", 0.75f);
    table.AddProperty("Object Name", Gui::None, "Object Name");
}

void WCounterBehavior::BehaviorSetup() {
    WNamedBehavior::BehaviorSetup();
    InitProperty("Object Name", ThisObject().Name());
    Environment().CounterList.Add(*this);
    // Without a base behaviour, the label is fitted to the object's scale only once, when it is
    // made.
    if (auto* base = GetComponent<WBaseBehavior>()) base->onRescale.Subscribe(this, &WCounterBehavior::Rescale);
}

float WCounterBehavior::CurrentValue() const {
    return NumberProperties::Read(*this, "Value");
}

void WCounterBehavior::SetValue(const std::string& text) {
    if (const auto number = Strings::ParseFloat(text)) SetProperty("Value", *number);
    // Shows the text as given rather than the number: "007" stores 7 but shows as 007.
    Display(text);
}

void WCounterBehavior::PropertyUpdated(WName name) {
    WNamedBehavior::PropertyUpdated(name);
    if (name == "Value") NumberProperties::ConvertText(*this, name);
}

void WCounterBehavior::RuntimeToggledLogic() {
    if (!behaviorRunning) return RemoveDisplay();
    // Sends the stored value through `SetValue`, so that the label shows from the start of a run,
    // before a rule changes the counter.
    SetValue(PropertyValue("Value").ToText());
}

void WCounterBehavior::PrepareForOutOfPool(WBehavior&) {
    // Makes a new label if disabling the object has removed the old one.
    Display(PropertyValue("Value"));
}

void WCounterBehavior::Display(const WValue& value) {
    // The second check keeps a disabled object from getting a label again after `OnDisable` has
    // removed it.
    if (!GetBool("Display Value") || !IsActiveAndEnabled()) return;
    if (!label) MakeDisplay();
    label->SetText(Format("{0}:{1}", BehaviorName(), value.ToText()));
}

void WCounterBehavior::MakeDisplay() {
    label = Prefabs::Instantiate("Editor Prefabs/Label", GetNode()).GetComponent<WorldLabel>();
    SceneText::SetUp(*label, NumberProperties::Read(*this, "Font Size"));
    label->SetSortingOrder(kLabelSortingOrder);
    label->GetNode().SetLocalPosition(kLabelPosition);
    Rescale();
    // Comes after the label is set, because the loop ends as soon as it finds none.
    levelling = OrientateDisplay();
}

void WCounterBehavior::RemoveDisplay() {
    levelling.Stop();
    // The reference is cleared before the node is destroyed, so later calls find no label and can
    // make a new one.
    if (label) std::exchange(label, nullptr)->GetNode().Destroy();
}

void WCounterBehavior::Rescale() {
    if (!label) return;
    const Vec3 objectScale = GetNode().LocalScale();
    Vec3 scale = label->GetNode().LocalScale();
    for (const int axis : {0, 1}) {
        // An object scale of 2 gives the label 0.5, which cancels out. A scale of 0 has no
        // inverse, so that axis keeps its last value.
        if (objectScale[axis] != 0) scale[axis] = 1 / objectScale[axis];
    }
    label->GetNode().SetLocalScale(scale);
}

Routine WCounterBehavior::OrientateDisplay() {
    while (label) {
        // Repeated every frame, because the label's node turns along with its object.
        label->GetNode().SetRotation(kNoRotation);
        co_await NextFrame();
    }
}

}  // namespace zelto
