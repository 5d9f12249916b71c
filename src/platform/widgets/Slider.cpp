/*
 * Keeps a number between two bounds and shows it through the anchors of a fill and a handle.
 * Pointer, keys and code all end in Set, which redraws and raises the event when the value
 * changes. OnDrag turns a place on the track into a share and UpdateVisuals turns the share back
 * into a place, so the two must agree on `handleShare` and on the reversal.
 */
#include "platform/widgets/Slider.h"

#include <cmath>
#include <limits>

#include "platform/widgets/Image.h"

namespace zelto {
namespace {

constexpr float kKeyStep = 0.1f;

/// Within a millionth of the larger, or of zero by a few of the smallest floats: what rounding alone can put between
/// two bounds that were meant to be one.
bool ApproximatelyEqual(float a, float b) {
    const float scale = std::max(std::abs(a), std::abs(b));
    // The second bound lets two zeros count as equal, since 0 is not less than 0.
    return std::abs(b - a) < std::max(1e-6f * scale, 8 * std::numeric_limits<float>::denorm_min());
}

void SetAnchorsAlong(RectTransform& rect, Axis axis, float from, float to) {
    Vec2 min = rect.AnchorMin(), max = rect.AnchorMax();
    min[axis] = from;
    max[axis] = to;
    rect.SetAnchors(min, max);
}

}  // namespace

bool Slider::Set(float input, bool sendCallback) {
    // A NaN fails the comparison and so becomes `minValue`.
    input = input >= minValue ? std::min(input, maxValue) : minValue;
    if (wholeNumbers) input = std::nearbyint(input);
    // An unchanged value skips the redraw too, which is why OnEnable and Reconfigure call
    // UpdateVisuals themselves.
    if (std::exchange(value, input) == input) return false;
    UpdateVisuals();
    if (sendCallback) onValueChanged.Raise(value);
    return true;
}

float Slider::NormalizedValue() const {
    return ApproximatelyEqual(minValue, maxValue) ? 0 : Clamp01((value - minValue) / (maxValue - minValue));
}

RectTransform* Slider::Track() const {
    return handleRect ? handleRect->ParentRect() : fillRect ? fillRect->ParentRect() : nullptr;
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    grabOffset = 0;
    if (handleRect) {
        const Vec2 onHandle = handleRect->ScreenToLocal(event.position);
        // Grabbing the handle keeps the value and remembers the offset, so it does not jump under
        // the pointer. A press elsewhere moves it there at once.
        if (handleRect->LocalRect().Contains(onHandle)) {
            grabOffset = (onHandle - handleRect->LocalRect().Center())[GetAxis()];
            return;
        }
    }
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const RectTransform* track = Track();
    if (!track || !IsUsable() || event.button != PointerButton::Left) return;
    const float length = track->Size()[GetAxis()];
    const float travel = length * (1 - handleShare);
    // A handle that fills the track has nowhere to go, and the division below needs a length.
    if (travel <= 0) return;
    const float along = (track->ScreenToLocal(event.position) - track->LocalRect().Min())[GetAxis()] - grabOffset;
    // On a track of 200 with a handle share of 0.2 the travel is 160, so a pointer at 100 gives
    // (100 - 20) / 160 = 0.5.
    const float share = (along - length * handleShare / 2) / travel;
    SetNormalizedValue(IsReversed() ? 1 - share : share);
}

bool Slider::OnMove(Vec2 way) {
    // Declining leaves the key free for navigation; a link in that direction takes precedence over
    // changing the value.
    if (way[GetAxis()] == 0 || !IsUsable() || LinkedNeighbour(way)) return false;
    const float step = wholeNumbers ? 1 : (maxValue - minValue) * kKeyStep;
    SetValue(value + way[GetAxis()] * (IsReversed() ? -step : step));
    return true;
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    Set(value, false);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float share = NormalizedValue();
    const float place = IsReversed() ? 1 - share : share;
    if (auto* image = fillRect ? fillRect->GetComponent<Image>() : nullptr; image && image->IsFilled()) {
        image->SetFillAmount(share);
    } else if (fillRect) {
        // From right to left a share of 0.3 fills from 0.7 to 1.
        SetAnchorsAlong(*fillRect, GetAxis(), IsReversed() ? place : 0, IsReversed() ? 1 : place);
    }
    // A share of 0.5 with a handle share of 0.2 puts the handle from 0.4 to 0.6.
    const float start = place * (1 - handleShare);
    if (handleRect) SetAnchorsAlong(*handleRect, GetAxis(), start, start + handleShare);
}

}  // namespace zelto
