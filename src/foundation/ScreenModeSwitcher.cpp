/*
 * Measures the screen's diagonal, sets the orientation by it and, on tablets, adjusts the canvas
 * scaler. `Start` does so once if the layout leaves `shouldInitFromStart` on; otherwise it takes a
 * call of `UpdateScreenMode`. `ScaleForTablet` reads `inch`, so the measuring has to come first.
 */
#include "foundation/ScreenModeSwitcher.h"

#include "platform/layout/Fields.h"

namespace zelto {
namespace {

constexpr float kTabletInches = 7;
constexpr float kLargeTabletInches = 10.9f;
constexpr float kLargeTabletScale = 0.5f;

}  // namespace

void ScreenModeSwitcher::Describe(Fields<ScreenModeSwitcher>& layout) {
    layout.Optional("shouldInitFromStart", &ScreenModeSwitcher::shouldInitFromStart);
    layout.Optional("forceLandscape", &ScreenModeSwitcher::forceLandscape);
    layout.Optional("landReferenceResolution", &ScreenModeSwitcher::landReferenceResolution);
    layout.Optional("scaler", &ScreenModeSwitcher::scaler);
}

void ScreenModeSwitcher::Start() {
    if (!shouldInitFromStart) return;
    UpdateScreenMode();
    isInited = true;
}

void ScreenModeSwitcher::UpdateScreenMode() {
    Screen& screen = Screen::I();
    // Pixels along the diagonal over pixels an inch: 2048 by 1536 has a diagonal of 2560, which at
    // 264 dpi is about 9.7 inches, a tablet below the large size.
    inch = glm::length(screen.Size()) / screen.Dpi();
    const bool isTablet = inch >= kTabletInches;
    orientation = isTablet || forceLandscape ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
    screen.SetOrientation(orientation);
    if (isTablet && scaler) ScaleForTablet();
}

void ScreenModeSwitcher::ScaleForTablet() {
    if (inch >= kLargeTabletInches) return scaler->SetConstantScale(kLargeTabletScale);
    scaler->SetConstantScale(std::nullopt);
    scaler->SetExpand(false);
    scaler->SetMatchWidthOrHeight(1);
    scaler->SetReferenceResolution(landReferenceResolution);
}

}  // namespace zelto
