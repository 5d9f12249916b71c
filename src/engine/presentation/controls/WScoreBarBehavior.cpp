#include "engine/presentation/controls/WScoreBarBehavior.h"

#include "engine/core/Prefabs.h"
#include "engine/presentation/controls/ProgressBar.h"
#include "engine/presentation/numbers/NumberProperties.h"
#include "platform/core/Format.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"

namespace zelto {
namespace {

constexpr Color kCyan{0, 1, 1, 1};
/// In widths of the bar.
constexpr float kBarHeight = 0.1f;

/// Starts from the value's seven digits, so that the errors of many small steps do not add up.
float RoundedDifference(float value, float amount) {
    return Strings::ParseFloat(ToText(value)).value_or(0) - amount;
}

}  // namespace

void WScoreBarBehavior::Describe(BehaviorTable& table) {
    using NumberProperties::Calculates;

    DescribeIdentity(table, "Score Bar", "GUIElements/B_Lifemeter.png");
    table.AddProperty("Min Value", Gui::Text, "lbl_dsp_min", "0");
    table.AddProperty("Max Value", Gui::Text, "lbl_dsp_max", "10");
    table.AddProperty("Value", Gui::Text, "lbl_dsp_value", "5");
    table.AddAction("SetValue", Sets<std::string>("Value"), Gui::Text, "lbl_dsp_set_value", "5");
    DescribeColor(table, kCyan);
    table.AddProperty("BkgColor", Gui::Color, "lbl_dsp_bkg_color", Color::Black()).In("Appearance");
    table.AddAction("SetBkgColor", Sets<Color>("BkgColor"), Gui::Color, "lbl_dsp_set_bkg_color", Color::Black())
        .In("Appearance");
    DescribeOpacity(table);
    DescribeDepth(table);
    NumberProperties::DescribeComparisons(table, &WScoreBarBehavior::LeaderboardValue);
    table.AddAction("Add", Calculates(std::plus()), Gui::Text, "lbl_dsp_add");
    table.AddAction("Subtract", Calculates(&RoundedDifference), Gui::Text, "lbl_dsp_sub");
}

void WScoreBarBehavior::BehaviorSetup() {
    const Node& barNode = Prefabs::FindOrInstantiate(GetNode(), "Progress Bar", "Objects/2d Scene/ProgressBar");
    canvas = barNode.GetComponent<Canvas>();
    bar = barNode.Child(0).GetComponent<ProgressBar>();

    const Vec3 scale = GetNode().LocalScale();
    ReportDrawnSize({scale.x, scale.y * kBarHeight, 1});
}

float WScoreBarBehavior::LeaderboardValue() const {
    return NumberProperties::Read(*this, "Value");
}

void WScoreBarBehavior::ApplyProperty(WName name) {
    if (name == "Min Value" || name == "Max Value" || name == "Value") ApplyValue();
    if (name == "Color" || name == "BkgColor" || name == "Opacity") ApplyColors();
}

void WScoreBarBehavior::ApplySortingOrder(int order) {
    canvas->SetSortingOrder(order);
}

void WScoreBarBehavior::ApplyValue() {
    using namespace NumberProperties;
    // Each store comes back here, and the innermost call draws the bar.
    if (ConvertText(*this, "Max Value") || ConvertText(*this, "Min Value") || ConvertText(*this, "Value")) return;
    const float min = Read(*this, "Min Value"), max = Read(*this, "Max Value"), value = LeaderboardValue();
    if (value > max || value < min) return SetProperty("Value", std::max(min, std::min(value, max)));
    bar->RefreshUI(value, max);
}

void WScoreBarBehavior::ApplyColors() {
    // The fill takes the opacity twice: as its own and as the group's.
    bar->GetComponent<CanvasGroup>()->SetAlpha(Alpha());
    bar->Fill->SetColor(FadedColor("Color"));
    bar->Background->SetColor(GetColor("BkgColor"));
}

}  // namespace zelto
