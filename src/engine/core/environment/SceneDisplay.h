#pragma once

#include <string>

#include "content/AssetTargets.h"
#include "engine/core/environment/ScreenCovers.h"

namespace zelto {

class Camera;
class WCameraBehavior;
class WSystemBehavior;

/// How a game fills the screen: its background, the size of the interface camera, the orientation and the covers.
/// It does nothing until it is connected.
class SceneDisplay final : public IBackgroundTarget {
public:
    struct Parts {
        Ref<WSystemBehavior> system;
        Ref<WCameraBehavior> cameraBehavior;
        Ref<Camera> sceneCamera;
        Ref<Camera> uiCamera;
        /// Its node is a child of the node tagged "Background".
        Ref<SpriteRenderer> bgSpriteRenderer;
        Ref<ScreenCovers> covers;
    };

    void Connect(Parts connected);

    /// Stretches the picture over the game's whole view; null shows the blank background.
    void SetBackgroundImage(std::shared_ptr<Texture> replaceImage, const std::string& asset_uuid) override;
    void InitializeBackground() { SetBackgroundImage(nullptr, {}); }
    void SetBackgroundColor(Color replaceColor);
    /// Black when there is no background.
    Color CurrentBackgroundColor() const;
    /// Turns the screen, if `run`: upright for "Portrait", on its side for anything else.
    void SetBackgroundOrientation(std::string_view orientation, bool run);
    /// Fits the background and the interface camera to the zoom.
    void OrthographicSizeChanged();
    /// The System behaviour's initial size as of the last `OrthographicSizeChanged`.
    float InitialCameraOrthoSize() const { return initialCameraOrthoSize; }

    void ShowCover(bool show);
    /// (0, the height of the top and of the bottom cover in canvas units).
    Vec2 HeightOffset() const;
    /// The part of the screen that the background covers, in pixels from the top left.
    Rect ViewportRect() const;

    /// Remembers the canvas's scaling for `ResizeCanvas(true)`; `ResizeCanvas(false)` gives it the game's.
    void SaveCanvasScaling();
    void ResizeCanvas(bool toOriginal);

private:
    bool IsConnected() const { return parts.system && parts.cameraBehavior && parts.bgSpriteRenderer && parts.covers; }

    Parts parts;
    ScreenCovers::Scaling originalScaling;
    float initialCameraOrthoSize = 1;
    /// What the background shows; the id is empty for the blank one.
    std::string bgUUID;
    bool legacyMode = false;
};

}  // namespace zelto
