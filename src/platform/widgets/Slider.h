#pragma once

#include "platform/core/Event.h"
#include "platform/widgets/Selectable.h"

namespace zelto {

/// A value between two bounds, set by dragging. The handle's anchors travel across the handle's parent; the fill's
/// anchors stretch, unless it is a filled image.
class Slider : public Selectable, public DragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    static void Describe(Fields<Slider>& layout);

    float Value() const { return value; }
    void SetValue(float input) { Set(input, true); }
    /// Clamps and, with whole numbers, rounds halves to the even neighbour. Answers whether the value changed.
    virtual bool Set(float input, bool sendCallback);
    float NormalizedValue() const;
    void SetNormalizedValue(float share) { SetValue(Lerp(minValue, maxValue, share)); }

    float MinValue() const { return minValue; }
    void SetMinValue(float bound) { Reconfigure(minValue, bound); }
    float MaxValue() const { return maxValue; }
    void SetMaxValue(float bound) { Reconfigure(maxValue, bound); }
    bool WholeNumbers() const { return wholeNumbers; }
    void SetWholeNumbers(bool whole) { Reconfigure(wholeNumbers, whole); }
    Direction GetDirection() const { return direction; }
    void SetDirection(Direction way) { Reconfigure(direction, way); }
    RectTransform* FillRect() const { return fillRect.Get(); }
    void SetFillRect(RectTransform* rect) { Reconfigure(fillRect, Ref(rect)); }
    RectTransform* HandleRect() const { return handleRect.Get(); }
    void SetHandleRect(RectTransform* rect) { Reconfigure(handleRect, Ref(rect)); }

    void OnPointerDown(const PointerEvent& event) override;
    bool UsesDragThreshold() const override { return false; }
    void OnDrag(const PointerEvent& event) override;
    bool OnMove(Vec2 way) override;

    /// Raised for writes from code too.
    Event<float> onValueChanged;

protected:
    void OnEnable() override;
    void SetHandleShare(float share) { Reconfigure(handleShare, Clamp01(share)); }
    float HandleShare() const { return handleShare; }

private:
    template <class T>
    void Reconfigure(T& setting, T wanted) {
        if (std::exchange(setting, wanted) == wanted) return;
        Set(value, true);
        UpdateVisuals();
    }
    Axis GetAxis() const { return direction < Direction::BottomToTop ? kHorizontal : kVertical; }
    bool IsReversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
    RectTransform* Track() const;
    void UpdateVisuals();

    Ref<RectTransform> fillRect, handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0, maxValue = 1, value = 0;
    bool wholeNumbers = false;
    /// The share of the track that lies between the handle's anchors.
    float handleShare = 0;
    /// From the handle's middle to where it was grabbed.
    float grabOffset = 0;
};

/// A slider from 0 to 1 whose handle is as long as the share of a scroll view's content that is in sight.
class Scrollbar final : public Slider {
public:
    float Size() const { return HandleShare(); }
    void SetSize(float share) { SetHandleShare(share); }
};

}  // namespace zelto
