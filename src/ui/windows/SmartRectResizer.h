#pragma once

#include "platform/widgets/Widget.h"

namespace zelto {

/// Keeps its rectangle at 1152 by 2048, scaled to the space that its anchors and offsets gave it at first.
class SmartRectResizer final : public Widget {
    void OnCreate() override;
    void Update() override;
    void Resize();

    /// The share of the parent between the first anchors, and the size beyond that.
    Vec2 anchorSpan{0}, sizeDelta{0};
    int lastScreenWidth = 0;
};

}  // namespace zelto
