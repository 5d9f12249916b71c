/*
 * Counts seconds in `time` and shows them as text. Applying "Value" sets the count and shows it;
 * from then on `Update` adds the game time of each frame. The running count is not written back to
 * "Value", which therefore keeps the start that `ResetTimer` returns to.
 */
#include "engine/presentation/labels/WTimerLabelBehavior.h"

#include <cmath>

#include "engine/presentation/numbers/NumberProperties.h"
#include "platform/core/Format.h"
#include "platform/scene/Time.h"

namespace zelto {

void WTimerLabelBehavior::Describe(BehaviorTable& table) {
    using Self = WTimerLabelBehavior;
    const auto toggle = [](Self& self) { self.SetProperty("Active", !self.GetBool("Active")); };

    DescribeIdentity(table, "Timer Label", "GUIElements/B_Timer.png");
    table.AddActiveSwitch();
    table.AddProperty("Value", Gui::Text, "lbl_dsp_value", "0");
    // A text never equals the stored number, so setting the same value again restarts the count.
    table.AddAction("SetTimer", Sets<std::string>("Value"), Gui::Text, "lbl_dsp_set_value", "0");
    table.AddAction("ResetTimer", &Self::ResetTimer, Gui::None, "lbl_dsp_reset_time");
    DescribeColors(table);
    DescribeFont(table);
    DescribeDepth(table);
    NumberProperties::DescribeOrdering(table, &Self::LeaderboardValue);
    table.AddAction("ToggleTimer", toggle, Gui::None, "lbl_dsp_toggle_time");
    table.AddFallback("EqualTo", NumberProperties::Compares(&Self::LeaderboardValue, std::equal_to()));
    table.AddFallback("NotEqualTo", NumberProperties::Compares(&Self::LeaderboardValue, std::not_equal_to()));
}

void WTimerLabelBehavior::ResetTimer() {
    time = NumberProperties::Read(*this, "Value");
}

void WTimerLabelBehavior::ApplyProperty(WName name) {
    WTextBehavior::ApplyProperty(name);
    // A text that converts ends this pass, because storing its number applies "Value" again and
    // that pass resets the count. Other texts go on and reset it to 0.
    if (name != "Value" || NumberProperties::ConvertText(*this, name)) return;
    ResetTimer();
    ShowTime("{0:D2}s:{1:D3}ms");
}

void WTimerLabelBehavior::Update() {
    // The count is kept while the timer is inactive, and goes on from there.
    if (!behaviorRunning || !GetBool("Active")) return;
    time += Time::Delta();
    ShowTime("{0:D2}:{1:D3}");
}

void WTimerLabelBehavior::ShowTime(std::string_view pattern) {
    // Rounding comes before the split: 1.9996 seconds become 2000 milliseconds and show as 02:000,
    // not as 01 with 1000. Minutes are not split off, so 75.5 seconds show as 75:500.
    const std::int64_t milliseconds = ToLong(std::round(time * 1000.0));
    Show(Format(pattern, milliseconds / 1000, milliseconds % 1000));
}

}  // namespace zelto
