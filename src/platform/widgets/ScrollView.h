#pragma once

#include "platform/core/Event.h"
#include "platform/widgets/PointerEvent.h"
#include "platform/widgets/Widget.h"

namespace zelto {

class Scrollbar;

/// Moves its content under a finger or the wheel, with inertia and elastic ends. A `Mask` beside it does the clipping.
class ScrollView final : public Widget, public DragHandler, public ScrollHandler {
public:
    static void Describe(Fields<ScrollView>& layout);

    RectTransform* Content() const { return content.Get(); }
    void SetContent(RectTransform* value);
    /// Its own rectangle unless another was set.
    RectTransform& Viewport() const { return viewport ? *viewport : GetRect(); }
    void SetViewport(RectTransform* value) { viewport = value; }
    /// The bar is shown only while there is something to scroll.
    void SetVerticalScrollbar(Scrollbar* bar);

    /// (0, 1) shows the content's top left, (1, 0) its bottom right. Writing lays the content out first.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float position) { SetNormalized(kVertical, position); }
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float position) { SetNormalized(kHorizontal, position); }
    /// How far the content has been moved from its top left, in the viewport's units.
    Vec2 Scrolled() const;
    /// Moves it that far from its top left, or as far as it goes. Writing lays the content out first.
    void ScrollTo(Vec2 distance);
    /// Scrolls just far enough to show something in the content.
    void Reveal(const RectTransform& target);

    /// In the viewport's units a second.
    Vec2 Velocity() const { return velocity; }
    void StopMovement() { velocity = glide = Vec2(0); }

    void OnDragPossible(const PointerEvent&) override { StopMovement(); }
    bool WantsDrag(Vec2 way) const override {
        return Scrolls(std::abs(way.x) > std::abs(way.y) ? kHorizontal : kVertical);
    }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { dragging = false; }
    bool WantsScroll(Vec2 notches) const override { return WantsDrag(notches); }
    void OnScroll(const PointerEvent& event) override;

    /// Tells the normalised position whenever the content has moved.
    Event<Vec2> onValueChanged;
    bool horizontal = false;
    bool vertical = true;
    /// Whether the content can be pulled past its ends.
    bool elastic = true;

private:
    /// The anchored positions of the content that show its top left and its bottom right.
    struct Range {
        Vec2 Clamp(Vec2 position) const { return glm::clamp(position, glm::min(start, end), glm::max(start, end)); }

        Vec2 start, end;
    };

    void OnAttach() override;
    void OnCreate() override { SetVerticalScrollbar(verticalScrollbar.Get()); }
    void OnDisable() override;
    void LateUpdate() override;

    bool Scrolls(Axis axis) const { return axis == kHorizontal ? horizontal : vertical; }
    Range ScrollRange() const;
    void SetNormalized(Axis axis, float position);
    /// Moves the content on the axes that scroll.
    void MoveTo(Vec2 position);
    void Coast(float seconds);
    void UpdateScrollbar();

    Ref<RectTransform> content, viewport;
    Ref<Scrollbar> verticalScrollbar;
    bool dragging = false;
    /// The content's position less the pointer's, as the drag began.
    Vec2 grip{0};
    Vec2 velocity{0};
    /// The way that the wheel has asked for and the content has yet to go.
    Vec2 glide{0};
    Vec2 lastPosition{0};
};

}  // namespace zelto
