/*
 * Converts distances in a scroll view into shares of its scroll range, and uses that to centre a
 * target.
 */
#include "foundation/UIUtils.h"

#include "platform/widgets/ScrollView.h"

namespace zelto::UIUtils {

Rect TransformBoundsTo(const RectTransform* source, const Node& target) {
    return source ? source->BoundsIn(target) : Rect();
}

float NormalizeScrollDistance(const ScrollView& scrollRect, Axis axis, float distance) {
    const RectTransform& viewport = scrollRect.Viewport();
    // Content 1,000 high in a viewport of 400 hides 600, so a distance of 150 is 0.25.
    const Vec2 hidden = TransformBoundsTo(scrollRect.Content(), viewport.GetNode()).Size() - viewport.Size();
    return hidden[axis] == 0 ? 0 : distance / hidden[axis];
}

void ScrollToCeneter(ScrollView& scrollRect, const RectTransform& target) {
    // The bounds read below depend on the layout, so it is brought up to date first.
    if (RectTransform* content = scrollRect.Content()) content->RebuildLayout();
    const RectTransform& viewport = scrollRect.Viewport();
    const float distance = viewport.LocalRect().Center().y - target.BoundsIn(viewport.GetNode()).Center().y;
    // A target below the centre gives a positive distance, which lowers the position; the clamp
    // stops it at either end.
    scrollRect.SetVerticalNormalizedPosition(
        Clamp01(scrollRect.VerticalNormalizedPosition() - NormalizeScrollDistance(scrollRect, kVertical, distance)));
}

}  // namespace zelto::UIUtils
