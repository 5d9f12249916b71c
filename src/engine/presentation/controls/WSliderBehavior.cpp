/*
 * Keeps a slider widget and the properties "Min Value", "Max Value" and "CurrentValue" in step. A
 * change of one of these goes through ApplyProperty to ApplyValue, which loads the widget; a drag
 * comes back through OnSliderValueChanged, which stores the new number. BehaviorSetup has to run
 * first, because the other methods use the widget without checking for it.
 */
#include "engine/presentation/controls/WSliderBehavior.h"

#include "engine/core/Prefabs.h"
#include "engine/core/WBaseEnviromentManager.h"
#include "engine/presentation/numbers/NumberProperties.h"
#include "platform/text/WorldLabel.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"

namespace zelto {
namespace {

constexpr Vec2 kFrameSize{100, 100};
/// Above the track, clear of the handle.
constexpr Vec3 kCaptionPosition{0, 26, 0};

}  // namespace

void WSliderBehavior::Describe(BehaviorTable& table) {
    table.Identity("Slider", BehaviorAttribute::ObjectBase);
    table.AddCategoryIcon("WSliderBehavior", "GUIElements/b_slider.png");
    table.AddProperty("Slider Color", Gui::Color, "Slider Color", Color::White());
    table.AddProperty("Handle Color", Gui::Color, "Slider Handle Color", Color::White());
    DescribeCaption(table, "New Slider");
    DescribeDepth(table);
    table.AddProperty("Min Value", Gui::Number, "lbl_dsp_min_value", 0);
    table.AddAction("SetMinValue", Sets<float>("Min Value"), Gui::Number, "lbl_dsp_set_min_value", 0);
    table.AddProperty("Max Value", Gui::Number, "lbl_dsp_max_value", 10);
    table.AddAction("SetMaxValue", Sets<float>("Max Value"), Gui::Number, "lbl_dsp_set_max_value", 10);
    table.AddProperty("CurrentValue", Gui::Number, "lbl_dsp_slider_value", 0);
    table.AddAction("SetCurrentValue", Sets<float>("CurrentValue"), Gui::Number, "lbl_dsp_set_slider_value", 0);
    table.AddCondition("SliderTouched", &WSliderBehavior::SliderTouched, Gui::None, "lbl_dsp_slider_is_changed")
        .In("Slider Value");
}

void WSliderBehavior::BehaviorSetup() {
    SetBehaviorName(GetNode().Name());
    Environment().SliderObjects.Add(*this);

    BuildCanvas("SliderCanvas");
    SetFrameSize(kFrameSize);
    Caption().GetNode().SetLocalPosition(kCaptionPosition);

    Node& control = Prefabs::FindOrInstantiate(canvas->GetNode(), "Slider", "Editor Prefabs/Slider");
    control.SetLocalScale(kWidgetScale);
    // Children are taken by position, so the prefab must keep its background first and the part
    // with the handle third. The handle's image is found even while it is inactive.
    sliderBackground = control.Child(0).GetComponent<Image>();
    sliderKnob = control.Child(2).GetComponentInChildren<Image>(Search::IncludeInactive);
    slider = control.GetComponent<Slider>();
    // Stays closed to the player until RuntimeToggledLogic opens it for a run.
    slider->SetInteractable(false);
    slider->onValueChanged.Subscribe(this, &WSliderBehavior::OnSliderValueChanged);
}

float WSliderBehavior::CurrentValue() const {
    return NumberProperties::Read(*this, "CurrentValue");
}

void WSliderBehavior::ApplyProperty(WName name) {
    WControlBehavior::ApplyProperty(name);
    if (name == "Slider Color") sliderBackground->SetColor(GetColor(name));
    if (name == "Handle Color") sliderKnob->SetColor(GetColor(name));
    if (name == "Min Value" || name == "Max Value" || name == "CurrentValue") ApplyValue();
}

void WSliderBehavior::ApplyValue() {
    // What the control reports while it has only one of its new bounds must not count.
    slider->onValueChanged.Unsubscribe(this);
    // Both bounds go in before the value, so that it meets the new range. After a change from 0–10
    // to 0–100, a value of 50 would otherwise meet the old limit of 10.
    slider->SetMinValue(NumberProperties::Read(*this, "Min Value"));
    slider->SetMaxValue(NumberProperties::Read(*this, "Max Value"));
    slider->SetValue(CurrentValue());
    slider->onValueChanged.Subscribe(this, &WSliderBehavior::OnSliderValueChanged);
    // Called by hand, since the writes above went unheard. It takes the widget's own reading, so a
    // value that the widget adjusted is also stored in its adjusted form.
    OnSliderValueChanged(slider->Value());
}

void WSliderBehavior::OnSliderValueChanged(float value) {
    // The old value is swapped out and compared in one step: 3 after 3 leaves the flag alone, 4
    // after 3 raises it. Only SliderTouched lowers it again.
    if (std::exchange(previousSliderValue, value) != value) isValueChanged = true;
    if (value != CurrentValue()) StoreProperty("CurrentValue", value);
}

void WSliderBehavior::RuntimeToggledLogic() {
    slider->SetInteractable(behaviorRunning);
    // The starting value becomes the baseline, so a first report of that same number does not
    // count as a change.
    if (behaviorRunning) previousSliderValue = CurrentValue();
}

}  // namespace zelto
