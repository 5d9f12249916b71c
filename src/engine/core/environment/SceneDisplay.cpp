/*
 * Fits a running game to the screen by driving parts that others own: the background sprite, the
 * interface camera and the covers. Connect hands these over and must come first. The picture is
 * scaled on the sprite's own node, while zoom is applied to that node's parent, so the two never
 * overwrite each other. A new picture or orientation ends in OrthographicSizeChanged, which refits
 * everything to the camera's current size; the covers are measured only when ShowCover(true) is
 * called.
 */
#include "engine/core/environment/SceneDisplay.h"

#include "engine/core/WConstants.h"
#include "engine/core/system/WCameraBehavior.h"
#include "engine/core/system/WSystemBehavior.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Screen.h"
#include "platform/graphics/SpriteRenderer.h"

namespace zelto {
namespace {

/// The canvas while a game runs.
constexpr Vec2 DEFAULT_RESOLUTION{2048, 1536};

/// What differs between games made for the wide screen and for the legacy 4:3 one.
struct ResolutionMode {
    // The size the background picture is stretched to, whatever its own size.
    Vec2 backgroundPixels;
    /// How far from the middle the side covers begin, in canvas units.
    float landscapeSide, portraitSide;
};
// In portrait the game's scaling fits 1536 units to the screen's height, so 432 to either side of
// the middle leaves 864 by 1536, which is 9:16; the 576 of `kLegacy` leaves 3:4. In landscape 2048
// units fit the width, so sides at 1024 or beyond leave no room for a side cover.
constexpr ResolutionMode kWide{{1920, 1080}, 1370, 432};
constexpr ResolutionMode kLegacy{{1024, 768}, 1024, 576};

// The tests run from the narrowest screen up and the first match wins: 0.5625 passes over 0.5 and
// gives 181, and 0.75 gives no bar.
float LegacyPortraitBar(float aspect) {
    if (aspect <= 0.5f) return 296;
    if (aspect <= 0.6f) return 181;
    if (aspect <= 0.64f) return 118;
    return aspect <= 0.67f ? 74 : 0;
}

// Here the bar grows with the aspect, so the tests run downwards: 0.75 gives 190, 0.7 gives 80 and
// 0.6 none.
float WideLandscapeBar(float aspect) {
    if (aspect >= 0.8f) return 210;
    if (aspect >= 0.75f) return 190;
    return aspect >= 0.625f ? 80 : 0;
}

float WidePortraitBar(float aspect) {
    return aspect <= 0.48f ? 146 : 0;
}

}  // namespace

void SceneDisplay::Connect(Parts connected) {
    parts = std::move(connected);
    // Reads the system behaviour without a test, so `connected` must contain one.
    initialCameraOrthoSize = parts.system->InitialOrthSize();
    SaveCanvasScaling();
}

void SceneDisplay::SetBackgroundImage(std::shared_ptr<Texture> replaceImage, const std::string& asset_uuid) {
    if (!IsConnected()) return;
    SpriteRenderer& renderer = *parts.bgSpriteRenderer;
    const bool legacy = parts.system->IsLegacyResolution();
    // The mode counts as well as the id, because the same picture needs another stretch when the
    // mode changes.
    if (renderer.GetSprite() && asset_uuid == bgUUID && legacy == legacyMode) return;
    bgUUID = asset_uuid;
    legacyMode = legacy;

    // The node stretches the picture to the mode's size, which is sharper and quicker than resampling it.
    if (!replaceImage) replaceImage = Texture::Create(1, 1, Pixel::From(Color::White()));
    // A wide game's 960 by 540 picture is scaled by 2 both ways, and the single white pixel by
    // 1920 and 1080.
    const Vec2 stretch = (legacy ? kLegacy : kWide).backgroundPixels / replaceImage->Size();
    renderer.GetNode().SetLocalScale(Vec3(stretch, 1));
    renderer.SetSprite(Sprite::Create(std::move(replaceImage), Vec2(0.5f), WConstants::kPixelsPerUnit));
    OrthographicSizeChanged();
}

void SceneDisplay::SetBackgroundColor(Color replaceColor) {
    if (IsConnected() && parts.bgSpriteRenderer->GetSprite()) parts.bgSpriteRenderer->SetColor(replaceColor);
}

Color SceneDisplay::CurrentBackgroundColor() const {
    return IsConnected() && parts.bgSpriteRenderer->GetSprite() ? parts.bgSpriteRenderer->GetColor() : Color::Black();
}

// Without `run` the device keeps its orientation and only the fit is renewed.
void SceneDisplay::SetBackgroundOrientation(std::string_view orientation, bool run) {
    if (run)
        Screen::I().SetOrientation(orientation == "Portrait" ? ScreenOrientation::Portrait
                                                             : ScreenOrientation::Landscape);
    OrthographicSizeChanged();
}

void SceneDisplay::OrthographicSizeChanged() {
    if (!IsConnected()) return;
    initialCameraOrthoSize = parts.system->InitialOrthSize();
    const float viewport = parts.cameraBehavior->ViewportSize();
    const float multiplier = parts.system->ScaleMult();
    // With an unusable size the background and the interface camera keep their last fit.
    if (!WCameraBehavior::IsUsableSize(viewport * multiplier)) return;

    // This is 1 when the viewport is the initial size times `kUnitsPerMetre`, and 2 when the
    // camera shows twice as much, so the background goes on filling the view.
    const float zoom = viewport / initialCameraOrthoSize / WConstants::kUnitsPerMetre;
    Node& background = *parts.bgSpriteRenderer->GetNode().Parent();
    // The multiplier narrows the width as it raises the height: zoom 1 with multiplier 2 gives 0.5
    // by 2. The interface camera's size takes the same factor.
    background.SetLocalScale({zoom / multiplier, zoom * multiplier, 1});
    background.SetLocalRotation(kNoRotation);
    parts.uiCamera->SetOrthographicSize(viewport * multiplier);
}

void SceneDisplay::ShowCover(bool show) {
    if (!IsConnected()) return;
    parts.covers->SetEnabled(show);
    if (!show) return;
    // Measured anew on each showing, so after a change of mode, orientation or aspect the covers
    // need another ShowCover(true).
    const ResolutionMode& mode = parts.system->IsLegacyResolution() ? kLegacy : kWide;
    parts.covers->SetSideDistance(parts.system->IsPortrait() ? mode.portraitSide : mode.landscapeSide);
    parts.covers->SetBarHeight(HeightOffset().y);
}

Vec2 SceneDisplay::HeightOffset() const {
    const float aspect = WCameraBehavior::Aspect();
    if (parts.system->IsLegacyResolution()) return {0, parts.system->IsPortrait() ? LegacyPortraitBar(aspect) : 0};
    return {0, parts.system->IsLandscape() ? WideLandscapeBar(aspect) : WidePortraitBar(aspect)};
}

// Needs connected parts. World points arrive with y counted from the bottom of the screen and are
// turned round here: on a screen 1000 high, a top edge at 900 and a bottom edge at 100 give y 100
// and height 800.
Rect SceneDisplay::ViewportRect() const {
    const Rect bounds = parts.bgSpriteRenderer->WorldBounds();
    const Vec3 topLeft = parts.sceneCamera->WorldToScreenPoint({bounds.x, bounds.Max().y, 0});
    const Vec3 bottomRight = parts.sceneCamera->WorldToScreenPoint({bounds.Max().x, bounds.y, 0});
    const Vec2 screen = Screen::I().Size();
    // A background that reaches the right edge of the screen or passes it counts as the full
    // width.
    const float width = bottomRight.x < screen.x ? bottomRight.x - topLeft.x : screen.x;
    return {0, screen.y - topLeft.y, width, topLeft.y - bottomRight.y};
}

void SceneDisplay::SaveCanvasScaling() {
    if (IsConnected()) originalScaling = parts.covers->GetScaling();
}

void SceneDisplay::ResizeCanvas(bool toOriginal) {
    if (!IsConnected()) return;
    const ScreenCovers::Scaling game{DEFAULT_RESOLUTION, parts.system->IsPortrait() ? 1.0f : 0.0f};
    parts.covers->SetScaling(toOriginal ? originalScaling : game);
}

}  // namespace zelto
