#include "engine/presentation/WDrawnBehavior.h"

#include "engine/core/BehaviorTable.h"
#include "engine/core/WBaseBehavior.h"

namespace zelto {
namespace {

constexpr int kHighestDepth = 100;
constexpr int kBackgroundShift = 1000;

}  // namespace

void WDrawnBehavior::DescribeIdentity(BehaviorTable& table, const std::string& name, std::string_view iconPath) {
    table.Identity(name, BehaviorAttribute::ObjectBase);
    table.AddCategoryIcon("Appearance", "Behaviors/Appearance.png");
    table.AddCategoryIcon(name, iconPath);
    table.AddCategoryIcon("Position", "Behaviors/Position.png");
}

void WDrawnBehavior::DescribeDepth(BehaviorTable& table, const WValue& depth) {
    table.AddProperty("Depth Index", Gui::Text, "lbl_dsp_depth", depth).In("Position").Hidden();
    table.AddAction("SetDepthIndex", Sets<std::string>("Depth Index"), Gui::Text, "lbl_dsp_set_depth", depth)
        .In("Position");
}

void WDrawnBehavior::DescribeColor(BehaviorTable& table, Color color) {
    table.AddProperty("Color", Gui::Color, "lbl_dsp_color", color).In("Appearance");
    table.AddAction("SetColor", Sets<Color>("Color"), Gui::Color, "lbl_dsp_set_color", color).In("Appearance");
}

void WDrawnBehavior::DescribeOpacity(BehaviorTable& table, float step) {
    const auto range = WOptions::Range(0, 100, step);
    table.AddProperty("Opacity", Gui::Slider, "lbl_dsp_opacity", 100.0f, range).In("Appearance");
    table.AddAction("SetOpacity", Sets<float>("Opacity"), Gui::Slider, "lbl_dsp_set_opacity", 100.0f, range)
        .In("Appearance");
}

void WDrawnBehavior::PropertyUpdated(WName name) {
    if (!GetNode().IsActiveInHierarchy()) return;
    if (name != "Depth Index") return ApplyProperty(name);
    if (const auto order = SortingOrderOf(*this)) ApplySortingOrder(*order);
}

std::optional<int> WDrawnBehavior::SortingOrderOf(const WBehavior& behavior) {
    const auto depth = behavior.PropertyValue("Depth Index").ToInt();
    if (!depth) return std::nullopt;
    const auto* base = behavior.GetComponent<WBaseBehavior>();
    const bool inBackground = base && base->GetText("Layer") == "Background";
    return std::clamp(*depth, 0, kHighestDepth) - (inBackground ? kBackgroundShift : 0);
}

void WDrawnBehavior::ReportDrawnSize(Vec3 size) const {
    if (auto* base = GetComponent<WBaseBehavior>()) base->ObjectSizeChanged(size);
}

}  // namespace zelto
