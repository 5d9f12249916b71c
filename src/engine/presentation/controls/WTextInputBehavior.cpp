/*
 * Keeps a text box and the property "Value" in step. Typing reaches RefreshValue, which sets the
 * property; a changed property reaches ApplyProperty, which writes to the box only if the texts
 * differ. Both strip the caret first, so that it does not end up in the stored text.
 */
#include "engine/presentation/controls/WTextInputBehavior.h"

#include "engine/core/BehaviorTable.h"
#include "engine/core/Prefabs.h"
#include "engine/core/WUtils.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/InputField.h"

namespace zelto {
namespace {

constexpr Vec3 kBoxSize{1, 0.26f, 1};

}  // namespace

void WTextInputBehavior::Describe(BehaviorTable& table) {
    using Self = WTextInputBehavior;
    const auto append = [](Self& self, const std::string& text) { self.SetProperty("Value", self.Text() + text); };
    // The comparison is exact: "Yes" and "yes" count as different, and so do texts that differ by
    // one space.
    const auto same = [](Self& self, const std::string& text) { return self.Text() == text; };
    const auto different = [](Self& self, const std::string& text) { return self.Text() != text; };

    DescribeIdentity(table, "Text Input", "GUIElements/B_Input.png");
    table.AddProperty("Value", Gui::Text, "lbl_dsp_value", "Text Input");
    DescribeDepth(table);
    table.AddAction("SetText", Sets<std::string>("Value"), Gui::Text, "lbl_dsp_set_text");
    table.AddAction("AppendText", append, Gui::Text, "lbl_dsp_app_text");
    table.AddCondition("TextSameAs", same, Gui::Text, "lbl_dsp_text_eq");
    table.AddCondition("TextDifferentThan", different, Gui::Text, "lbl_dsp_text_neq");
}

void WTextInputBehavior::BehaviorSetup() {
    const Node& box = Prefabs::FindOrInstantiate(GetNode(), "Text Input", "Objects/2d Scene/InpuField");
    canvas = box.GetComponent<Canvas>();
    textInput = box.Child(0).GetComponent<InputField>();
    // The box may have been found rather than newly made, so earlier subscribers go first;
    // otherwise one edit could be handled twice.
    textInput->onValueChanged.Clear();
    textInput->onValueChanged.Subscribe(this, &WTextInputBehavior::RefreshValue);
    SetEditable(false);
    ReportDrawnSize(kBoxSize);
}

void WTextInputBehavior::SetEditable(bool editable) {
    // Ends an edit in progress, so that a run that stops in the middle of typing does not leave
    // the field active.
    if (!editable) textInput->DeactivateInputField();
    canvas->SetRaycaster(editable);
    textInput->SetInteractable(editable);
}

void WTextInputBehavior::ApplyProperty(WName name) {
    if (name != "Value") return;
    const std::string text = WUtils::WithoutCaret(Text());
    InitProperty(name, text);
    // Writing what was just typed would move the caret.
    if (textInput->Text() != text) textInput->SetText(text);
}

void WTextInputBehavior::ApplySortingOrder(int order) {
    canvas->SetSortingOrder(order);
}

void WTextInputBehavior::RefreshValue(const std::string& text) {
    SetProperty("Value", WUtils::WithoutCaret(text));
}

}  // namespace zelto
