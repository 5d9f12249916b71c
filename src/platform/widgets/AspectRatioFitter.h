/*
 * Records itself on its rectangle as `attached.aspect` and turns a proposed size into one of the
 * kept ratio.
 */
#pragma once

#include "platform/widgets/Widget.h"

namespace zelto {

enum class AspectMode { WidthControlsHeight, FitInParent, EnvelopeParent };

/// Keeps its rectangle at a ratio of width to height.
class AspectRatioFitter final : public Widget {
public:
    static void Describe(Fields<AspectRatioFitter>& layout);

    float AspectRatio() const { return ratio; }
    /// Ignores a ratio that is not a positive number.
    void SetAspectRatio(float value) {
        // `Fit` divides by the ratio, so zero must not get in.
        if (value > 0 && std::isfinite(value)) ChangeLayout(ratio, value);
    }
    AspectMode Mode() const { return mode; }
    void SetMode(AspectMode value) { ChangeLayout(mode, value); }

    // Settles the width first and derives the height. With a ratio of 2 in a 400 by 300 parent,
    // fitting gives 400 by 200 and enveloping gives 600 by 300.
    Vec2 Fit(Vec2 size, Vec2 parentSize) const {
        if (mode == AspectMode::FitInParent) size.x = std::min(parentSize.x, parentSize.y * ratio);
        if (mode == AspectMode::EnvelopeParent) size.x = std::max(parentSize.x, parentSize.y * ratio);
        return {size.x, size.x / ratio};
    }

private:
    void OnAttach() override {
        Widget::OnAttach();
        GetRect().attached.aspect = this;
        GetRect().InvalidateLayout();
    }

    float ratio = 1;
    AspectMode mode = AspectMode::WidthControlsHeight;
};

}  // namespace zelto
