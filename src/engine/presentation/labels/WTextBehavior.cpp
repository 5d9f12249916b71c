/*
 * Puts a text on the object's own node and keeps its look and box up to date. `BehaviorSetup` has
 * to run first, because the other steps use the label without a check. A new text or font size
 * leads to `UpdateBounds`, which a subclass can replace, and the resulting size goes through
 * `SetBox`.
 */
#include "engine/presentation/labels/WTextBehavior.h"

#include "content/library/FontManager.h"
#include "engine/core/BehaviorTable.h"
#include "engine/presentation/labels/SceneText.h"

namespace zelto {
namespace {

// On the scale of `SetUp`, not of the property: a "Font Size" of 7 comes to 0.7 here.
constexpr float kInitialFontSize = 0.75f;

}  // namespace

void WTextBehavior::DescribeColors(BehaviorTable& table, float opacityStep) {
    DescribeColor(table, Color::Black());
    table.AddProperty("Color2", Gui::Color, "lbl_dsp_color2", Color::Black()).In("Appearance");
    table.AddAction("SetColor2", Sets<Color>("Color2"), Gui::Color, "lbl_dsp_set_color2", Color::Black())
        .In("Appearance");
    DescribeOpacity(table, opacityStep);
}

void WTextBehavior::DescribeFont(BehaviorTable& table) {
    // The first name serves as the default, so the list of names must not be empty by now.
    const auto& names = ZeltoBuilder::FontManager::I().newfontsNames;
    const auto fonts = WOptions::List(names);
    table.AddProperty("Font", Gui::List, "lbl_dsp_font", names.front(), fonts).Hidden();
    table.AddAction("SetFont", Sets<std::string>("Font"), Gui::List, "lbl_dsp_set_font", names.front(), fonts).Hidden();
    table.AddProperty("Font Size", Gui::Number, "lbl_dsp_font_size", 7);
    table.AddAction("SetFontSize", Sets<float>("Font Size"), Gui::Number, "lbl_dsp_set_font_size", 7);
}

void WTextBehavior::BehaviorSetup() {
    // Takes a label that the node already has, so a second set-up adds none.
    textLabel = GetNode().GetOrAddComponent<WorldLabel>();
    SceneText::SetUp(*textLabel, kInitialFontSize);
}

void WTextBehavior::ApplyProperty(WName name) {
    if (name == "Font Size") {
        SceneText::ApplyFontSize(*textLabel, PropertyValue(name));
        UpdateBounds();
    } else if (name == "Color" || name == "Color2" || name == "Opacity") {
        // Both colours are set whichever property changed, since the opacity fades the two alike.
        SceneText::SetColors(*textLabel, FadedColor("Color"), FadedColor("Color2"));
    }
}

void WTextBehavior::ApplySortingOrder(int order) {
    textLabel->SetSortingOrder(order);
}

void WTextBehavior::Show(std::string_view text) {
    textLabel->SetText(text);
    UpdateBounds();
}

void WTextBehavior::UpdateBounds() {
    SetBox({textLabel->PreferredWidth(), textLabel->PreferredHeight()});
}

void WTextBehavior::SetBox(Vec2 size) {
    textLabel->SetSize(size);
    ReportDrawnSize({size, 0});
}

}  // namespace zelto
