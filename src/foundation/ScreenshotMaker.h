#pragma once

namespace zelto {

class Camera;
class RawImage;

namespace ScreenshotMaker {

/// Shows in `rawImage` what `camera` sees now, at half the screen's size. All calls overwrite one shared texture.
void MakeScreenshot(const Camera& camera, RawImage& rawImage);

}  // namespace ScreenshotMaker
}  // namespace zelto
