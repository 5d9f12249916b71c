/*
 * Turns a tile's start and end into a clock text and, where the layout has a bar, into the filled
 * share of the whole run.
 */
#include "app/common/tiles/LobbyTileTimerBar.h"

#include "foundation/Localization.h"
#include "foundation/TextUtils.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace zelto {

void LobbyTileTimerBar::Describe(Fields<LobbyTileTimerBar>& layout) {
    layout.Required("timeLeftText", &LobbyTileTimerBar::text);
    layout.Optional("timeLeftBar", &LobbyTileTimerBar::remaining);
}

void LobbyTileTimerBar::UpdateBar(DateTime start, DateTime end) {
    // Once the end has passed the difference is negative, so it is clamped and the text stays at
    // zero.
    const TimeSpan left = std::max(end - DateTime::UtcNow(), TimeSpan());
    text->SetText(TextUtils::ToClockText(left, Localization::GetString("lbl_tile_time_left")));
    if (remaining) {
        // With start 10:00, end 14:00 and now 13:00 this is 1 h / 4 h = 0.25. An empty or reversed
        // span takes the 0 branch, which avoids dividing by zero.
        remaining->SetFillAmount(start < end ? static_cast<float>(left.TotalSeconds() / (end - start).TotalSeconds())
                                             : 0);
    }
}

void LobbyTileTimerBar::SetTimeout() {
    text->SetText(Localization::GetString("lbl_tile_over"));
}

}  // namespace zelto
