/*
 * Paints a tree of rectangles and finds the node under a point in it. Both walks read the
 * components recorded in `attached`, and the hit test goes through siblings in the reverse of
 * painting order, so what was painted last is touched first. `Refresh` decides whether a canvas is
 * drawn inside its parent's walk or on its own, and fits a screen-space root to the screen, using
 * the scale from `CanvasScaler`. A canvas that is drawn on its own must gather the effect of the
 * groups around it, because no outer walk passes that down.
 */
#include "platform/widgets/Canvas.h"

#include "platform/graphics/Camera.h"
#include "platform/graphics/DrawList.h"
#include "platform/graphics/Screen.h"
#include "platform/graphics/Stage.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/Mask.h"
#include "platform/widgets/Selectable.h"

namespace zelto {
namespace {

constexpr float kFocusRingWidth = 6;
constexpr float kFocusRingRadius = 42;

// Keeps only x and y, so a widget turned out of the plane is drawn and touched as its flat
// projection.
Affine LocalToWorld(const RectTransform& rect) {
    const Placement& world = rect.GetNode().World();
    return {Vec2(world.axes[0]), Vec2(world.axes[1]), Vec2(world.position)};
}

/// False for a child that is inactive, or whose own canvas is off or sorted apart.
bool IsShownInPlace(const RectTransform& child) {
    if (!child.GetNode().IsActive()) return false;
    const Canvas* canvas = child.attached.canvas.Get();
    return !canvas || (canvas->IsEnabled() && canvas->Space() == DrawSpace::Hosted);
}

float OwnOpacity(const RectTransform& rect) {
    return IsWorking(rect.attached.canvasGroup) ? rect.attached.canvasGroup->Alpha() : 1;
}

bool LetsTouchesThrough(const RectTransform& rect) {
    return IsWorking(rect.attached.canvasGroup) && !rect.attached.canvasGroup->BlocksRaycasts();
}

// Paints depth first: a node's graphic, its hosted drawables, its children, then the focus ring.
// The transform on the list is shared by all of them, so each step that needs it sets it anew.
class Painter {
public:
    explicit Painter(DrawList& list) : list(list), focused(EventSystem::I().KeyboardFocus()) {}

    /// A row of a list is passed over, with all that is in it, when its own rectangle is out of sight.
    void Paint(RectTransform& rect, float opacity, bool isRow = false) {
        // Opacity multiplies on the way down: 0.5 inside 0.5 paints at 0.25. At zero the whole
        // branch is skipped.
        opacity *= OwnOpacity(rect);
        if (opacity <= 0) return;
        list.SetTransform(LocalToWorld(rect));
        const bool masks = IsWorking(rect.attached.mask);
        // Needs the transform set above, as the rectangle is local. Only masks and rows may be
        // dropped this way; the children of other nodes can reach outside their parent and still
        // be in sight.
        if ((isRow || masks) && !list.IsVisible(rect.LocalRect())) return;

        if (IsWorking(rect.attached.graphic) && (!masks || rect.attached.mask->ShowsGraphic())) {
            rect.attached.graphic->Draw(list, opacity);
        }
        for (const auto& hosted : rect.HostedDrawables()) {
            if (!IsWorking(hosted) || hosted->Space() != DrawSpace::Hosted) continue;
            hosted->Draw(list);
            // Drawing may have changed the transform, and the next drawable and the mask are
            // placed in this rectangle's space.
            list.SetTransform(LocalToWorld(rect));
        }
        if (masks) PushMask(rect);
        // Rows are the children of a layout group somewhere inside a mask. One without width or
        // height is still walked, since an empty rectangle says nothing about where its content
        // lies.
        const bool isList = rect.attached.group && maskDepth > 0;
        for (RectTransform* child : rect.ChildRects()) {
            if (IsShownInPlace(*child)) Paint(*child, opacity, isList && child->Height() > 0 && child->Width() > 0);
        }
        if (masks) PopMask();
        // Comes after `PopMask`, so the node's own mask does not cut the ring off.
        if (focused && &focused->GetRect() == &rect) PaintFocusRing(rect, opacity);
    }

private:
    void PushMask(const RectTransform& rect) {
        ++maskDepth;
        const auto* image = dynamic_cast<const Image*>(rect.attached.graphic.Get());
        // The sprite's shape masks only when the corners are square; otherwise the clip is the
        // rectangle with the image's radii, or a plain one without an image. `PopClip` ends either
        // kind.
        if (image && image->GetSprite() && image->Radii().Largest() <= 0) {
            list.PushMask(*image->GetSprite(), rect.LocalRect());
        } else {
            list.PushClip(rect.LocalRect(), image ? image->Radii() : CornerRadii());
        }
    }

    void PopMask() {
        --maskDepth;
        list.PopClip();
    }

    void PaintFocusRing(const RectTransform& rect, float opacity) {
        list.SetTransform(LocalToWorld(rect));
        list.DrawBox({.rect = rect.LocalRect(), .radii = kFocusRingRadius, .stroke = kFocusRingWidth},
                     {.color = Color::White().WithAlpha(opacity)});
    }

    DrawList& list;
    const Selectable* focused;
    int maskDepth = 0;
};

// Children go before their parent, last sibling first. A child outside its parent's rectangle can
// be hit unless the parent is a mask. A group that lets touches through, or a canvas without a
// raycaster, shuts out its whole branch.
Node* HitTest(RectTransform& rect, Vec2 worldPoint) {
    if (LetsTouchesThrough(rect) || (rect.attached.canvas && !rect.attached.canvas->HasRaycaster())) return nullptr;
    const auto isInside = [&] {
        const Affine toWorld = LocalToWorld(rect);
        // The axes are parallel or zero, so the map has no inverse. A horizontal scale of 0 gives
        // axes (0, 0) and (0, 1): 0 * 1 equals 0 * 0.
        const bool isFlat = toWorld.x.x * toWorld.y.y == toWorld.x.y * toWorld.y.x;
        return !isFlat && rect.LocalRect().Contains(toWorld.Inverse()(worldPoint));
    };
    if (IsWorking(rect.attached.mask) && !isInside()) return nullptr;

    const auto& children = rect.ChildRects();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (Node* hit = IsShownInPlace(**child) ? HitTest(**child, worldPoint) : nullptr) return hit;
    }
    // Controls take touches even without a graphic.
    const bool takesTouches =
        rect.attached.isControl || (IsWorking(rect.attached.graphic) && rect.attached.graphic->IsRaycastTarget());
    return takesTouches && isInside() ? &rect.GetNode() : nullptr;
}

glm::mat4 ToMatrix(const Affine& map) {
    return {Vec4(map.x, 0, 0), Vec4(map.y, 0, 0), Vec4(0, 0, 1, 0), Vec4(map.origin, 0, 1)};
}

}  // namespace

Canvas& Canvas::Root() const {
    Canvas* root = rect->attached.canvas.Get();
    // Goes on to the top instead of stopping at the first canvas, so the last one found is the
    // outermost.
    for (const RectTransform* outer = rect; outer; outer = outer->ParentRect()) {
        if (outer->attached.canvas) root = outer->attached.canvas.Get();
    }
    if (!root) throw DeadReference();
    return *root;
}

void Canvas::SetRenderMode(RenderMode value) {
    if (std::exchange(mode, value) == value) return;
    const auto& ownSize = rect->Hints().size;
    // A screen-space root gets its size from `Refresh`; in the world the size comes from the
    // hints, with 100 for a side that has none.
    if (mode == RenderMode::WorldSpace) rect->Resize({ownSize[0].value_or(100), ownSize[1].value_or(100)});
    Refresh();
}

Camera* Canvas::WorldCamera() const {
    // The root's choice counts; a camera set on a nested canvas is not consulted.
    if (Camera* chosen = Root().worldCamera.Get()) return chosen;
    Camera* found = nullptr;
    for (Camera* camera : Stage::I().Cameras()) {
        if (camera->Shows(GetNode().Layer())) found = camera;
    }
    return found;
}

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera = camera;
}

void Canvas::SetOverrideSorting(bool value) {
    overrideSorting = value;
    Refresh();
}

float Canvas::ScaleFactor() const {
    const auto* scaler = Root().GetComponent<CanvasScaler>();
    return scaler ? scaler->ScaleFor(Screen::I().Size()) : 1;
}

Affine Canvas::WorldToScreen() const {
    if (GetRenderMode() == RenderMode::WorldSpace) {
        const Camera* camera = WorldCamera();
        // Without a camera this is the identity, which is no real mapping; `Raycast` therefore
        // gives up before using it.
        return camera ? Affine::From(camera->WorldToScreen()) : Affine();
    }
    return Affine::Scaling(Vec2(ScaleFactor()), Screen::I().Size() / 2.0f) * LocalToWorld(*Root().rect).Inverse();
}

void Canvas::Refresh() {
    const bool isRoot = &Root() == this;
    const bool onScreen = GetRenderMode() == RenderMode::ScreenSpace;
    // A nested canvas is hosted unless it overrides sorting. All others are drawn on their own,
    // over the screen or in the world according to the root's mode.
    SetSpace(!isRoot && !overrideSorting ? DrawSpace::Hosted : onScreen ? DrawSpace::Overlay : DrawSpace::World);
    // On a 1080 by 1920 screen with the scaler's initial settings the factor is 1920 / 2048 =
    // 0.9375, and the canvas becomes 1152 by 2048 units.
    if (isRoot && onScreen) rect->Resize(Screen::I().Size() / ScaleFactor());
    Redraw();
}

void Canvas::Draw(DrawList& list) {
    float opacity = 1;
    // Starts at the parent, because `Paint` applies this node's own group.
    for (const RectTransform* outer = rect->ParentRect(); outer; outer = outer->ParentRect()) {
        opacity *= OwnOpacity(*outer);
    }
    // An overlay is laid out in world units, so they are first mapped to pixels and then through
    // the list's view.
    if (Space() == DrawSpace::Overlay) list.SetView(list.View() * ToMatrix(WorldToScreen()));
    Painter(list).Paint(*rect, opacity);
}

Node* Canvas::Raycast(Vec2 screenPoint) const {
    if (GetRenderMode() == RenderMode::WorldSpace && !WorldCamera()) return nullptr;
    // `HitTest` sees only groups from this node down, so those above are asked here.
    for (const RectTransform* outer = rect->ParentRect(); outer; outer = outer->ParentRect()) {
        if (LetsTouchesThrough(*outer)) return nullptr;
    }
    return HitTest(*rect, WorldToScreen().Inverse()(screenPoint));
}

void Canvas::OnAttach() {
    rect = &RectTransform::Of(GetNode());
    rect->attached.canvas = this;
}

void Canvas::OnEnable() {
    Drawable::OnEnable();
    EventSystem::I().AddCanvas(*this);
    Refresh();
}

void CanvasScaler::SetReferenceResolution(Vec2 value) {
    // At least 1 a side, because `ScaleFor` divides by it.
    referenceResolution = glm::max(value, Vec2(1));
    Apply();
}

void CanvasScaler::SetMatchWidthOrHeight(float value) {
    match = Clamp01(value);
    Apply();
}

void CanvasScaler::SetExpand(bool value) {
    expand = value;
    Apply();
}

void CanvasScaler::SetConstantScale(std::optional<float> scale) {
    constantScale = scale;
    Apply();
}

float CanvasScaler::ScaleFor(Vec2 screen) const {
    if (constantScale) return *constantScale;
    const Vec2 scales = screen / referenceResolution;
    // Blends the two scales as powers. For 1080 by 2400 against 1152 by 2048 they are 0.9375 and
    // about 1.17: a match of 0 gives the first, 1 the second, 0.5 about 1.05. Expanding takes the
    // smaller, so neither side is cut.
    return expand ? std::min(scales.x, scales.y) : std::pow(scales.x, 1 - match) * std::pow(scales.y, match);
}

void CanvasScaler::Apply() {
    // Without a canvas on the node there is nothing to do; a canvas looks up its scaler whenever
    // it refreshes.
    if (auto* canvas = GetComponent<Canvas>()) canvas->Refresh();
}

}  // namespace zelto
