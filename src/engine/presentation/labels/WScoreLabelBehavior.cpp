/*
 * Stores a score in "Value", shows it whenever it changes, and hands the same number to the
 * comparisons and the leaderboard.
 */
#include "engine/presentation/labels/WScoreLabelBehavior.h"

#include "engine/presentation/numbers/NumberProperties.h"

namespace zelto {

void WScoreLabelBehavior::Describe(BehaviorTable& table) {
    using NumberProperties::Calculates;
    // Drops the old value, so that setting parses its argument just as adding does, and a text
    // that is no number changes nothing.
    const auto replace = [](float /*value*/, float argument) { return argument; };

    DescribeIdentity(table, "Score Label", "GUIElements/B_Score.png");
    table.AddProperty("Value", Gui::Text, "lbl_dsp_value", "0");
    table.AddAction("SetValue", Calculates(replace), Gui::Text, "lbl_dsp_set_value", "0");
    DescribeColors(table);
    DescribeFont(table);
    DescribeDepth(table);
    NumberProperties::DescribeComparisons(table, &WScoreLabelBehavior::LeaderboardValue);
    table.AddAction("Add", Calculates(std::plus()), Gui::Text, "lbl_dsp_add");
    table.AddAction("Subtract", Calculates(std::minus()), Gui::Text, "lbl_dsp_sub");
}

float WScoreLabelBehavior::LeaderboardValue() const {
    return NumberProperties::Read(*this, "Value");
}

void WScoreLabelBehavior::ApplyProperty(WName name) {
    WTextBehavior::ApplyProperty(name);
    // Converting "5" stores the number 5, which applies "Value" again, and that pass shows it. A
    // text that is no number shows as it stands.
    if (name == "Value" && !NumberProperties::ConvertText(*this, name)) Show(PropertyValue(name).ToText());
}

}  // namespace zelto
