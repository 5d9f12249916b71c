#pragma once

#include "platform/graphics/Screen.h"
#include "platform/widgets/Canvas.h"

namespace zelto {

/// Chooses the orientation and the canvas's scaling by the physical size of the screen.
class ScreenModeSwitcher final : public Component {
public:
    static void Describe(Fields<ScreenModeSwitcher>& layout);

    /// Phones stand upright unless `forceLandscape` is set; tablets lie on their side.
    void UpdateScreenMode();

    /// The screen's diagonal, and the orientation chosen for it, as of the last update.
    float Inch() const { return inch; }
    ScreenOrientation Orientation() const { return orientation; }
    bool IsInited() const { return isInited; }

    bool shouldInitFromStart = true;
    bool forceLandscape = false;
    /// Adjusted on tablets only; optional.
    Ref<CanvasScaler> scaler;
    Vec2 landReferenceResolution{2048, 1536};

private:
    void Start() override;
    void ScaleForTablet();

    float inch = 0;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    bool isInited = false;
};

}  // namespace zelto
