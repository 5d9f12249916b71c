#pragma once

#include "platform/graphics/Affine.h"
#include "platform/graphics/Drawable.h"
#include "platform/widgets/Widget.h"

namespace zelto {

class Camera;

enum class RenderMode { ScreenSpace, WorldSpace };

/// Lays out, draws and hit-tests the widgets below it, in sibling order.
///
/// A screen-space canvas covers the screen, centred on its node; its units are the world's. A canvas inside another
/// takes that one's mode. Disabling a canvas hides what is in it without deactivating anything.
class Canvas final : public Drawable {
public:
    static void Describe(Fields<Canvas>& layout);

    RectTransform& GetRect() const { return *rect; }
    /// The outermost canvas around it, or itself.
    Canvas& Root() const;

    RenderMode GetRenderMode() const { return Root().mode; }
    void SetRenderMode(RenderMode value);
    /// The camera through which a world-space canvas is touched; unless set, the last that shows its layer.
    Camera* WorldCamera() const;
    void SetWorldCamera(Camera* camera);
    /// Whether a nested canvas is drawn by its own sorting order rather than in its place among its siblings.
    void SetOverrideSorting(bool value);
    /// Whether its widgets take touches, as they do at first.
    bool HasRaycaster() const { return raycaster; }
    void SetRaycaster(bool enabled) { raycaster = enabled; }

    /// Pixels to a unit of a screen-space canvas.
    float ScaleFactor() const;
    Affine WorldToScreen() const;
    /// Takes in a change of the screen, the scaler or the canvases around it.
    void Refresh();

    void Draw(DrawList& list) override;
    /// The topmost node that takes a touch at that point, apart from those of canvases sorted on their own.
    Node* Raycast(Vec2 screenPoint) const;

private:
    void OnAttach() override;
    void OnEnable() override;
    void OnParentChanged() override { Refresh(); }

    RectTransform* rect = nullptr;
    RenderMode mode = RenderMode::ScreenSpace;
    Ref<Camera> worldCamera;
    bool overrideSorting = false;
    bool raycaster = true;
};

/// Scales a screen-space canvas so that it measures about the same on any screen.
class CanvasScaler final : public Component {
public:
    static void Describe(Fields<CanvasScaler>& layout);

    Vec2 ReferenceResolution() const { return referenceResolution; }
    void SetReferenceResolution(Vec2 value);
    /// 0 keeps the reference width, 1 the reference height.
    float MatchWidthOrHeight() const { return match; }
    void SetMatchWidthOrHeight(float value);
    /// In place of the match: keeps all of the reference rectangle in view.
    void SetExpand(bool value);
    /// In place of all that: so many pixels to a unit on any screen.
    void SetConstantScale(std::optional<float> scale);

    float ScaleFor(Vec2 screen) const;

private:
    void OnAttach() override { Apply(); }
    void Apply();

    Vec2 referenceResolution{1152, 2048};
    float match = 1;
    bool expand = false;
    std::optional<float> constantScale;
};

}  // namespace zelto
