#pragma once

#include "platform/graphics/Drawable.h"

namespace zelto {

/// The four black bars that hide what lies beyond a game's own picture on a screen of another shape, and the scaling
/// of the canvas in whose units they are placed. It lies under the app's windows, which keep their own scaling.
class ScreenCovers final : public Drawable {
public:
    struct Scaling {
        bool operator==(const Scaling&) const = default;

        Vec2 referenceResolution{1152, 2048};
        /// 0 fits the reference width to the screen, 1 the reference height.
        float match = 1;
    };

    const Scaling& GetScaling() const { return scaling; }
    void SetScaling(const Scaling& value) { Change(scaling, value); }
    /// "LeftCover" and "RightCover" begin this far from the middle.
    void SetSideDistance(float units) { Change(sideDistance, units); }
    /// Of "TopCover" and of "BottomCover".
    float BarHeight() const { return barHeight; }
    void SetBarHeight(float units) { Change(barHeight, units); }

    void Draw(DrawList& list) override;

private:
    void OnCreate() override;

    Scaling scaling;
    float sideDistance = 0;
    float barHeight = 0;
};

}  // namespace zelto
