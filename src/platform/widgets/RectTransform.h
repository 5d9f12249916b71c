#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/graphics/Sprite.h"
#include "platform/scene/Node.h"

namespace zelto {

class AspectRatioFitter;
class Canvas;
class CanvasGroup;
class Drawable;
class Graphic;
class LayoutGroup;
class Mask;

/// Also an index into a `Vec2`.
enum Axis { kHorizontal, kVertical };

enum class Alignment { Start, Center, End, Stretch };

/// What a rectangle asks of the layout.
struct LayoutHints {
    /// The size it was given; on an axis without one it is as large as its content.
    std::array<std::optional<float>, 2> size;
    Vec2 minSize{0, 0};
    /// Outside a layout group: whether its size follows its content, on each axis.
    std::array<bool, 2> fits{};
    Insets margin;
    /// Its share of the room that a column or row has left.
    float grow = 0;
    std::optional<Alignment> alignSelf;
    bool ignoreLayout = false;
    /// Covers its parent whole, also where the parent keeps its children to a column.
    bool beyondColumn = false;
};

/// A rectangle placed in its parent's by anchors, y up. It moves its node, and follows if the node is moved.
///
/// What anchors decide can be read at once, active or not. What layout groups and fitting decide is settled in the
/// frame's layout phase, or by `RebuildLayout`.
class RectTransform final : public Component {
public:
    /// The widgets of the same node, which enter themselves here so that no walk has to look for them.
    struct Attached {
        Ref<Graphic> graphic;
        Ref<LayoutGroup> group;
        Ref<AspectRatioFitter> aspect;
        Ref<CanvasGroup> canvasGroup;
        Ref<Mask> mask;
        Ref<Canvas> canvas;
        /// Takes touches even without a graphic.
        bool isControl = false;
        /// Its children may be larger than it is.
        bool scrolls = false;
    };

    /// The node's rect transform, added if it has none.
    static RectTransform& Of(Node& node) { return node.GetOrAddComponent<RectTransform>(); }

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value);
    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 value);
    /// The size less the distance between the anchors.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value);
    /// From the lower left anchor to the lower left corner, and from the upper right anchor to that corner.
    Vec2 OffsetMin() const { return AnchoredPosition() - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return AnchoredPosition() + sizeDelta * (1.0f - pivot); }
    void SetOffsets(Vec2 min, Vec2 max);
    void SetOffsetMin(Vec2 min) { SetOffsets(min, OffsetMax()); }
    void SetOffsetMax(Vec2 max) { SetOffsets(OffsetMin(), max); }
    /// Covers the parent.
    void Stretch();
    /// Places its children in a band of `width` in its middle while it is wider, as if it were no wider than that:
    /// how a wide window keeps to the phone's column. A layout group on it places its children as it always does.
    void SetColumn(std::optional<float> width);

    Vec2 Size() const { return size; }
    float Width() const { return size.x; }
    float Height() const { return size.y; }
    /// These keep the anchors. Layout groups respect the size, and it no longer follows the content.
    void SetSize(Axis axis, float length);
    void SetSize(Vec2 value);
    void SetWidth(float width) { SetSize(kHorizontal, width); }
    void SetHeight(float height) { SetSize(kVertical, height); }
    /// Lets the size follow the content again.
    void FitContent(Axis axis);

    /// In the node's own space.
    Rect LocalRect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;
    /// The upright rectangle around it in the space of `other`.
    Rect BoundsIn(const Node& other) const;

    /// The nearest canvas at or above it, or null.
    Canvas* FindCanvas() const;
    /// Between its own space and the screen's pixels, through its canvas.
    Vec2 ScreenToLocal(Vec2 screen) const;
    Vec2 LocalToScreen(Vec2 local) const;

    const LayoutHints& Hints() const { return hints; }
    void SetHints(const LayoutHints& value);
    /// Makes the parent's layout group pass over it.
    void SetIgnoreLayout(bool ignore);
    /// The size that it was given, or else that of its content.
    float PreferredWidth();
    float PreferredHeight(float width);
    /// Lays it out now, with all that is in it.
    void RebuildLayout();
    /// Asks for a new layout in this frame's layout phase.
    void InvalidateLayout();

    RectTransform* ParentRect() const { return parent.Get(); }
    /// In sibling order, active or not.
    const std::vector<RectTransform*>& ChildRects();
    bool IsInFlow() const { return GetNode().IsActive() && !hints.ignoreLayout; }
    /// For layout groups: places it, counting right and down from the parent's top left corner.
    void PlaceInGroup(Vec2 topLeft, Vec2 newSize);
    /// For what drives its size: unlike `SetSize`, leaves its wishes alone.
    void Resize(Vec2 newSize);
    /// Lays out whatever in it has changed.
    void UpdateLayout();
    /// The drawables of its node, such as particles, that its canvas draws among the widgets.
    const std::vector<Ref<Drawable>>& HostedDrawables() const { return hosted; }

    Attached attached;

private:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override { InvalidateLayout(); }
    void OnParentChanged() override;
    void OnChildrenChanged() override;

    /// The part of the parent that it is placed in: the whole, or the parent's column.
    Vec2 ParentSize() const;
    /// From the parent's left edge to that part.
    float ParentInset() const { return parent ? (parent->size.x - ParentSize().x) / 2 : 0; }
    Vec2 AnchorPoint() const;
    /// Works out the size and the node's position anew, and those of the children if need be.
    void Apply(Vec2 position);
    void FitToContent();
    void ArrangeChildren();
    void SettleFromAbove();
    void ForgetMeasures();
    float MeasureWidth();
    float MeasureHeight(float width);

    Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f};
    Vec2 anchoredPosition{0}, sizeDelta{100}, size{100};
    /// Where `Apply` last put the node; a difference shows that it was moved since.
    Vec2 appliedPosition{0};
    LayoutHints hints;
    std::optional<float> column;

    Ref<RectTransform> parent;
    std::vector<RectTransform*> children;
    std::vector<Ref<Drawable>> hosted;
    bool childrenAreStale = true;
    bool needsLayout = true;
    std::optional<float> measuredWidth;
    /// The width last asked about, and the height for it.
    std::optional<Vec2> measuredHeight;
};

}  // namespace zelto
