/*
 * Keeps a wrapping text label in step with its properties and describes it to the rules. A changed
 * property goes through the base class first and then to the step here that fits it. Changes of
 * text, font size or maximum width all come to `UpdateBounds`, which sets the width at once and
 * leaves the final box to a routine at the end of the frame.
 */
#include "engine/presentation/labels/WLabelBehavior.h"

#include "engine/core/BehaviorTable.h"
#include "engine/core/WUtils.h"
#include "engine/presentation/labels/SceneText.h"

namespace zelto {
namespace {

constexpr float kLeastMaxWidth = 10;
constexpr float kMaxWidthPerUnit = 100;
/// The width of the box of a text that is narrower still.
constexpr float kNarrowBox = 0.15f;

}  // namespace

void WLabelBehavior::Describe(BehaviorTable& table) {
    using Self = WLabelBehavior;
    const auto alignments = WOptions::List({"Left", "Center", "Right"});
    const auto widths = WOptions::Range(kLeastMaxWidth, 500, 1, "px");
    // Raises a width below 10 to 10, but sets no upper limit of its own.
    const auto setMaxWidth = [](Self& self, float width) {
        self.SetProperty("Max Width", std::max(kLeastMaxWidth, width));
    };
    const auto append = [](Self& self, const std::string& text) { self.SetProperty("Text", self.Text() + text); };
    const auto equals = [](Self& self, const std::string& text) { return self.Text() == text; };

    DescribeIdentity(table, "Label", "GUIElements/B_Text.png");
    table
        .AddProperty("Text", Gui::Text, "lbl_dsp_text", "Edit text in Appearance tab", WOptions::Flags({"isMultiLine"}))
        .In("Text");
    table.AddProperty("Alignment", Gui::List, "lbl_dsp_aligment", "Center", alignments);
    table.AddAction("SetAlignment", Sets<std::string>("Alignment"), Gui::List, "lbl_dsp_set_aligment", "Center",
                    alignments);
    DescribeColors(table, 0.1f);
    table.AddProperty("Multiple Lines", Gui::Bool, "lbl_dsp_mul_line", true);
    table.AddAction("SetMultipleLines", Sets<bool>("Multiple Lines"), Gui::Bool, "lbl_dsp_set_mul_line", true);
    table.AddProperty("Max Width", Gui::Slider, "lbl_dsp_max_width", 100.0f, widths);
    table.AddAction("SetMaxWidth", setMaxWidth, Gui::Slider, "lbl_dsp_set_max_width", 100.0f, widths);
    DescribeFont(table);
    DescribeDepth(table);
    table.AddAction("SetText", Sets<std::string>("Text"), Gui::Text, "lbl_dsp_set_text");
    table.AddAction("AppendText", append, Gui::Text, "lbl_dsp_app_text");
    table.AddCondition("TextEqualTo", equals, Gui::Text, "lbl_dsp_text_eq");
    table.AddFallback("Text", &Self::Text);
}

void WLabelBehavior::BehaviorSetup() {
    WTextBehavior::BehaviorSetup();
    // This has to follow the base set-up, which replaces the style and turns wrapping off.
    SceneText::Restyle(TextLabel(), &TextStyle::wrap, true);
}

void WLabelBehavior::ApplyProperty(WName name) {
    WTextBehavior::ApplyProperty(name);
    if (name == "Text") ApplyText();
    if (name == "Alignment") ApplyAlignment();
    if (name == "Max Width") UpdateBounds();
}

void WLabelBehavior::ApplyText() {
    const std::string text = WUtils::WithoutCaret(Text());
    // Outside a run an empty text shows a placeholder; during a run it shows as empty.
    Show(text.empty() && !behaviorRunning ? "no text" : text);
}

void WLabelBehavior::ApplyAlignment() {
    const std::string& side = GetText("Alignment");
    // Whatever is neither "Left" nor "Center" aligns right.
    const TextAlign align = side == "Left" ? TextAlign::Left : side == "Center" ? TextAlign::Center : TextAlign::Right;
    SceneText::Restyle(TextLabel(), &TextStyle::align, align);
}

void WLabelBehavior::UpdateBounds() {
    // The text wraps rightly in this frame already; only the collider waits.
    TextLabel().SetSize({MaxWidth(), TextLabel().Size().y});
    // A routine that already waits reads the label only when it resumes, so it also covers the
    // changes made after it was started.
    if (!measuring.IsRunning()) measuring = MeasureAtEndOfFrame();
}

float WLabelBehavior::MaxWidth() const {
    // A "Max Width" of 100 is 1 local unit, and a negative one counts as 0.
    return std::max(0.0f, GetFloat("Max Width")) / kMaxWidthPerUnit;
}

Routine WLabelBehavior::MeasureAtEndOfFrame() {
    co_await EndOfFrame();
    const TextBlock& text = TextLabel().Block();
    // With a maximum of 1 unit, a text 0.1 wide gets a box of 0.15, but one 0.3 wide gets the full
    // 1. A maximum of 0.1 gives 0.15 for either. The height is measured at the maximum width in
    // each case.
    const bool isNarrow = std::min(text.PreferredWidth(), MaxWidth()) < kNarrowBox;
    SetBox({isNarrow ? kNarrowBox : MaxWidth(), text.PreferredHeight(MaxWidth())});
}

}  // namespace zelto
