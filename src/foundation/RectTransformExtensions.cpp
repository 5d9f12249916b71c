/*
 * Tells where a rect transform lies, either against a rectangle in world units or on the screen in
 * pixels. World corners are first taken back into the node's own space, because `LocalToScreen`
 * starts from there.
 */
#include "foundation/RectTransformExtensions.h"

#include <algorithm>

#include "platform/graphics/Screen.h"
#include "platform/widgets/RectTransform.h"

namespace zelto::ZeltoBuilder::Util::RectTransformExtensions {

bool IsWithinRect(const RectTransform& rectTransform, const Rect& rect) {
    return std::ranges::all_of(rectTransform.WorldCorners(), [&](Vec3 corner) { return rect.Contains(corner); });
}

// The world's units are the canvas's, not pixels, so the next two go through the canvas.

bool IsVisible(const RectTransform& rectTransform) {
    const Rect screen = Rect::FromCorners(Vec2(0), Screen::I().Size());
    const Node& node = rectTransform.GetNode();
    return node.IsActiveInHierarchy() && std::ranges::all_of(rectTransform.WorldCorners(), [&](Vec3 corner) {
               return screen.Contains(rectTransform.LocalToScreen(node.InverseTransformPoint(corner)));
           });
}

Rect GetScreenSpaceRect(const RectTransform& transform) {
    const Vec2 pivot = transform.LocalToScreen(Vec2(0));
    // Subtracting the mapped origin leaves only the scale: at 2 pixels a unit, an unrotated 100 by
    // 50 rectangle measures 200 by 100.
    const Vec2 size = transform.LocalToScreen(transform.Size()) - pivot;
    const Vec2 place = pivot + transform.AnchoredPosition();
    // On a screen 1,080 pixels high, a place at 300 from the bottom becomes 780 from the top.
    return {place.x, Screen::I().Size().y - place.y, size.x, size.y};
}

}  // namespace zelto::ZeltoBuilder::Util::RectTransformExtensions
