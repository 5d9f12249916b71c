/*
 * Scrolls by writing the content's anchored position, which is the one record of how far it has
 * gone. A drag writes it at once, whereas the wheel adds to `glide` and a released drag leaves
 * `velocity`; LateUpdate has Coast pay both out frame by frame. The limits are worked out from the
 * current sizes at each use. LateUpdate ends by comparing the position with the last one seen, so
 * listeners hear of moves from code as well, at most once per update.
 */
#include "platform/widgets/ScrollView.h"

#include "platform/scene/Time.h"
#include "platform/widgets/Slider.h"

namespace zelto {
namespace {

/// The share of its speed that coasting content keeps after a second.
constexpr float kSpeedKept = 0.135f;
constexpr float kRestingSpeed = 6;
constexpr float kRestingDistance = 0.5f;
/// These are rates a second at which a difference dies away.
constexpr float kSpringRate = 14;
constexpr float kBrakeRate = 40;
constexpr float kGlideRate = 20;
constexpr float kSpeedTrackingRate = 20;
constexpr float kRubberStiffness = 0.55f;
constexpr float kUnitsPerNotch = 180;

// Exponential decay makes the outcome independent of the frame rate: two half steps leave as much
// as a whole one. At a rate of 20, 0.05 seconds cover about 0.63 of the way.
float ShareAfter(float seconds, float rate) {
    return 1 - std::exp(-rate * seconds);
}

/// How far content follows a pull past its end: ever less, and never by more than the view's size.
Vec2 Rubber(Vec2 pull, Vec2 view) {
    // In a view of 400, a pull of 100 moves the content about 48 and one of 1000 about 232. The
    // floor of 1 keeps an empty view from dividing by zero.
    return pull * kRubberStiffness / (glm::abs(pull) * kRubberStiffness / glm::max(view, Vec2(1)) + 1.0f);
}

}  // namespace

void ScrollView::SetContent(RectTransform* value) {
    content = value;
    // `grip` was measured on the former content, so a drag cannot go on with the new one.
    dragging = false;
    StopMovement();
}

void ScrollView::SetVerticalScrollbar(Scrollbar* bar) {
    // OnCreate passes the bar that is stored already; unsubscribing first keeps it to one
    // subscription.
    if (verticalScrollbar) verticalScrollbar->onValueChanged.Unsubscribe(this);
    verticalScrollbar = bar;
    if (bar) bar->onValueChanged.Subscribe(this, &ScrollView::SetVerticalNormalizedPosition);
}

/// It counts from the content's anchors rather than through the world, so that a window's clip cannot disturb it.
ScrollView::Range ScrollView::ScrollRange() const {
    const Vec2 room = Viewport().Size();
    const Vec2 anchor = glm::mix(content->AnchorMin(), content->AnchorMax(), content->Pivot()) * room;
    // The position at which the lower left corners meet. With the pivot and anchors at the top, a
    // room 400 high and content of 1000, this gives 600 for y; the start is then 0 and the end
    // 600.
    const Vec2 alignedLow = content->Pivot() * content->Size() - anchor;
    const Vec2 start{alignedLow.x, alignedLow.y + room.y - content->Height()};
    // Content smaller than the room hides nothing, so both ends coincide and clamping pins it to
    // the top left.
    const Vec2 hidden = glm::max(content->Size() - room, Vec2(0));
    return {start, start + Vec2(-hidden.x, hidden.y)};
}

Vec2 ScrollView::NormalizedPosition() const {
    if (!content) return {0, 1};
    const Range range = ScrollRange();
    const Vec2 length = range.end - range.start, gone = content->AnchoredPosition() - range.start;
    // An axis with nothing to scroll reports its start instead of dividing by zero. Vertically 1
    // is the top: 150 gone of 600 gives 0.75.
    return {length.x != 0 ? gone.x / length.x : 0, length.y != 0 ? 1 - gone.y / length.y : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    SetNormalized(kHorizontal, position.x);
    SetNormalized(kVertical, position.y);
}

void ScrollView::SetNormalized(Axis axis, float position) {
    if (!content) return;
    // The range depends on the content's size, which has to be up to date first.
    content->RebuildLayout();
    const Range range = ScrollRange();
    Vec2 place = content->AnchoredPosition();
    place[axis] = Lerp(range.start[axis], range.end[axis], axis == kVertical ? 1 - position : position);
    velocity[axis] = glide[axis] = 0;
    MoveTo(place);
}

Vec2 ScrollView::Scrolled() const {
    if (!content) return Vec2(0);
    const Vec2 gone = content->AnchoredPosition() - ScrollRange().start;
    // Content moves left to show what lies to its right, hence the sign of x.
    return {-gone.x, gone.y};
}

void ScrollView::ScrollTo(Vec2 distance) {
    if (!content) return;
    content->RebuildLayout();
    const Range range = ScrollRange();
    StopMovement();
    MoveTo(range.Clamp(range.start + Vec2(-distance.x, distance.y)));
}

void ScrollView::Reveal(const RectTransform& target) {
    if (!content) return;
    content->RebuildLayout();
    const Rect view = Viewport().LocalRect(), bounds = target.BoundsIn(Viewport().GetNode());
    // For a view from 0 to 400, a target from -50 to 50 shifts by 50 and one from 350 to 450 by
    // -50. One larger than the view has its top or right edge aligned, as the upper bound is
    // applied last.
    const Vec2 shift = glm::min(glm::max(view.Min() - bounds.Min(), Vec2(0)), view.Max() - bounds.Max());
    StopMovement();
    MoveTo(ScrollRange().Clamp(content->AnchoredPosition() + shift));
}

void ScrollView::MoveTo(Vec2 position) {
    const Vec2 now = content->AnchoredPosition();
    content->SetAnchoredPosition({horizontal ? position.x : now.x, vertical ? position.y : now.y});
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!content || !IsActiveAndEnabled() || event.button != PointerButton::Left) return;
    dragging = true;
    // Taking the delta off gives the pointer's place before this movement, so the first OnDrag
    // makes up for it.
    grip = content->AnchoredPosition() - Viewport().ScreenToLocal(event.position - event.delta);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging || !content) return;
    // Reckoned from the grip rather than summed from deltas, so a pull past the end and back
    // retraces its way.
    const Vec2 wanted = grip + Viewport().ScreenToLocal(event.position);
    const Vec2 allowed = ScrollRange().Clamp(wanted);
    MoveTo(elastic ? allowed + Rubber(wanted - allowed, Viewport().Size()) : allowed);
}

void ScrollView::OnScroll(const PointerEvent& event) {
    if (!content || !IsActiveAndEnabled()) return;
    Vec2 way = -event.scrollDelta * kUnitsPerNotch;
    // A view that scrolls only sideways turns a vertical notch into a horizontal one.
    if (!vertical && way.x == 0) way.x = -way.y;
    const Vec2 position = content->AnchoredPosition();
    velocity = Vec2(0);
    // Quick notches add up, but not past the end: with 40 units left, a notch of 180 leaves a
    // glide of 40.
    glide = ScrollRange().Clamp(position + glide + way) - position;
}

void ScrollView::OnAttach() {
    Widget::OnAttach();
    // `scrolls` makes the layout pass measure this rectangle as 0 and lets its content be wider
    // than it.
    GetRect().attached.isControl = GetRect().attached.scrolls = true;
}

void ScrollView::OnDisable() {
    dragging = false;
    StopMovement();
}

void ScrollView::LateUpdate() {
    const float seconds = Time::UnscaledDelta();
    if (!content || seconds <= 0) return;
    if (dragging) {
        const Vec2 speed = (content->AnchoredPosition() - lastPosition) / seconds;
        // Smoothed, so that one uneven frame does not decide the speed at release; holding still
        // first lets it die away.
        velocity = Lerp(velocity, speed, ShareAfter(seconds, kSpeedTrackingRate));
    } else {
        Coast(seconds);
    }
    UpdateScrollbar();
    const Vec2 position = content->AnchoredPosition();
    if (std::exchange(lastPosition, position) != position) onValueChanged.Raise(NormalizedPosition());
}

void ScrollView::Coast(float seconds) {
    // The last half unit is taken whole, since decay alone would never arrive.
    const Vec2 step = glm::length(glide) < kRestingDistance ? glide : glide * ShareAfter(seconds, kGlideRate);
    glide -= step;
    Vec2 position = content->AnchoredPosition() + step + velocity * seconds;
    const Vec2 allowed = ScrollRange().Clamp(position);
    for (const Axis axis : {kHorizontal, kVertical}) {
        const float over = position[axis] - allowed[axis];
        // Past an end the speed is braked hard; within the range half a second keeps about 0.37 of
        // it.
        velocity[axis] *= over != 0 ? 1 - ShareAfter(seconds, kBrakeRate) : std::pow(kSpeedKept, seconds);
        if (std::abs(velocity[axis]) < kRestingSpeed) velocity[axis] = 0;
        const bool springs = elastic && std::abs(over) > kRestingDistance;
        // With elastic ends, 50 units over become about 25 after 0.05 seconds. A small rest, or
        // any excess without elasticity, snaps to the end.
        position[axis] = allowed[axis] + (springs ? over * (1 - ShareAfter(seconds, kSpringRate)) : 0);
    }
    MoveTo(position);
}

void ScrollView::UpdateScrollbar() {
    if (!verticalScrollbar) return;
    const float share = Viewport().Height() / std::max(content->Height(), 1.0f);
    verticalScrollbar->SetActive(share < 1);
    verticalScrollbar->SetSize(share);
    // Silent, because the bar's event leads back to SetNormalized, which would stop the coasting.
    verticalScrollbar->Set(VerticalNormalizedPosition(), false);
}

}  // namespace zelto
