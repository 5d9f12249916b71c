/*
 * Extends the platform's button so that a change of state also fades the graphics collected from
 * its children.
 */
#include "ui/widgets/ZB_Button.h"

#include "platform/layout/Fields.h"

namespace zelto {

void ZB_Button::Describe(Fields<ZB_Button>& layout) {
    layout.Include<Button>();
    DescribeGraphics(layout);
}

bool ZB_Button::IsWithinRect(const Rect& area) const {
    return IsActiveAndEnabled() &&
           std::ranges::all_of(GetRect().WorldCorners(), [&](Vec3 corner) { return area.Contains(corner); });
}

void ZB_Button::DoStateTransition(SelectionState state, bool instant) {
    Button::DoStateTransition(state, instant);
    // The target graphic is left to the base call above; an instant change fades in 0 seconds.
    CrossFadeGraphics(Colors().For(state), instant ? 0 : Colors().fadeDuration, TargetGraphic());
}

}  // namespace zelto
