/*
 * Copies each new rendering of a camera into one texture that lives in a service, sized when that
 * service is created.
 */
#include "foundation/ScreenshotMaker.h"

#include <algorithm>

#include "platform/graphics/Camera.h"
#include "platform/graphics/Screen.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/RawImage.h"

namespace zelto::ScreenshotMaker {
namespace {

struct SharedPicture {
    TexturePtr texture = Texture::Create(std::max(Screen::I().Width() / 2, 1), std::max(Screen::I().Height() / 2, 1));
};

}  // namespace

void MakeScreenshot(const Camera& camera, RawImage& rawImage) {
    const TexturePtr& shared = Service<SharedPicture>().texture;
    // Rendered at the shared texture's size, not the screen's present one, so that the copy below
    // has as many pixels as it fills.
    const TexturePtr view = camera.RenderToTexture(shared->Width(), shared->Height());
    std::ranges::copy(view->Pixels(), shared->EditPixels().begin());
    rawImage.SetTexture(shared);
    Scene::MarkChanged();
}

}  // namespace zelto::ScreenshotMaker
