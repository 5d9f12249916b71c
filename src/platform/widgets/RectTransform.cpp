/*
 * Works out a rectangle's size and its node's position from anchors, pivot, offset and size delta.
 * Changes of geometry go through Apply, which computes both anew and goes on into the child
 * rectangles if the size changed. InvalidateLayout asks separately for the layout phase, whose
 * groups and fitting come back through PlaceInGroup and Resize; these leave the hints alone.
 */
#include "platform/widgets/RectTransform.h"

#include "platform/graphics/Affine.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Canvas.h"

namespace zelto {

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (min == anchorMin && max == anchorMax) return;
    anchorMin = min;
    anchorMax = max;
    // Offset and size delta stay, so the size may change: in a parent 400 wide, a delta of 100
    // gives width 100 with both anchors at 0.5, but 500 with anchors 0 and 1.
    Apply(AnchoredPosition());
    InvalidateLayout();
}

void RectTransform::SetPivot(Vec2 value) {
    if (std::exchange(pivot, value) == value) return;
    Apply(AnchoredPosition());
    // Children are placed relative to this pivot, and Apply reaches them only when the size
    // changes.
    for (RectTransform* child : ChildRects()) child->Apply(child->AnchoredPosition());
    InvalidateLayout();
}

Vec2 RectTransform::AnchoredPosition() const {
    // Adds any move of the node since Apply: offset 10, applied at 60 and now at 75, gives 25.
    return anchoredPosition + (Vec2(GetNode().LocalPosition()) - appliedPosition);
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
    Apply(value);
}

void RectTransform::SetSizeDelta(Vec2 value) {
    if (value == sizeDelta) return;
    for (const Axis axis : {kHorizontal, kVertical}) {
        if (value[axis] == sizeDelta[axis]) continue;
        // A width of 0 is how callers leave the width to the anchors or to a layout group.
        const bool isSize = anchorMin[axis] == anchorMax[axis] && (axis == kVertical || value.x > 0);
        hints.size[axis] = isSize ? std::optional(value[axis]) : std::nullopt;
        hints.fits[axis] = false;
    }
    sizeDelta = value;
    Apply(AnchoredPosition());
    InvalidateLayout();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    // Needs the new sizeDelta. Stretched with min 10 and max -10, the delta is -20, and a pivot of
    // 0.5 gives position 0.
    Apply(min + sizeDelta * pivot);
}

void RectTransform::Stretch() {
    SetAnchors({0, 0}, {1, 1});
    SetOffsets({0, 0}, {0, 0});
}

void RectTransform::SetSize(Axis axis, float length) {
    // Both must match, since a group may have given it another size while the hint stayed the
    // same.
    if (hints.size[axis] == length && size[axis] == length) return;
    hints.size[axis] = length;
    hints.fits[axis] = false;
    Resize(axis == kHorizontal ? Vec2(length, size.y) : Vec2(size.x, length));
    InvalidateLayout();
}

void RectTransform::SetSize(Vec2 value) {
    SetWidth(value.x);
    SetHeight(value.y);
}

void RectTransform::FitContent(Axis axis) {
    hints.size[axis].reset();
    hints.fits[axis] = true;
    InvalidateLayout();
}

void RectTransform::Resize(Vec2 newSize) {
    // Apply's size formula solved for the delta: 300 wanted between anchors 0 and 1 of a 400
    // parent gives -100.
    sizeDelta = newSize - ParentSize() * (anchorMax - anchorMin);
    Apply(AnchoredPosition());
}

void RectTransform::PlaceInGroup(Vec2 topLeft, Vec2 newSize) {
    anchorMin = anchorMax = {0, 1};
    sizeDelta = newSize;
    // Turns y down into y up, and corner into pivot: top left (20, 30), size (100, 40) and pivot
    // 0.5 give (70, -50).
    Apply({topLeft.x + newSize.x * pivot.x, -topLeft.y - newSize.y * (1 - pivot.y)});
}

void RectTransform::SetColumn(std::optional<float> width) {
    if (std::exchange(column, width) == width) return;
    for (RectTransform* child : ChildRects()) child->Apply(child->AnchoredPosition());
    InvalidateLayout();
}

Vec2 RectTransform::ParentSize() const {
    if (!parent) return Vec2(0);
    if (!parent->column || parent->attached.group || hints.beyondColumn) return parent->size;
    return {std::min(parent->size.x, *parent->column), parent->size.y};
}

Vec2 RectTransform::AnchorPoint() const {
    if (!parent) return Vec2(0);
    // Measured from the parent's pivot, the origin of its space. For a 600 column in a 1000
    // parent, with anchors and pivots at 0.5, x is 300 - 500 + 200 = 0.
    return (anchorMin + (anchorMax - anchorMin) * pivot) * ParentSize() - parent->pivot * parent->size +
           Vec2(ParentInset(), 0);
}

void RectTransform::Apply(Vec2 position) {
    anchoredPosition = position;
    appliedPosition = AnchorPoint() + position;
    GetNode().SetLocalPosition({appliedPosition, GetNode().LocalPosition().z});

    const Vec2 newSize = ParentSize() * (anchorMax - anchorMin) + sizeDelta;
    // Children depend on this size, not on this position, so an unchanged size ends the walk here.
    if (std::exchange(size, newSize) == newSize) return;
    needsLayout = true;
    Scene::MarkChanged();
    for (RectTransform* child : ChildRects()) child->Apply(child->AnchoredPosition());
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    std::array<Vec3, 4> world;
    std::ranges::transform(CornersOf(LocalRect()), world.begin(), [this](Vec2 corner) {
        return GetNode().TransformPoint({corner, 0});
    });
    return world;
}

Rect RectTransform::BoundsIn(const Node& other) const {
    std::array<Vec2, 4> corners;
    std::ranges::transform(WorldCorners(), corners.begin(),
                           [&](Vec3 corner) { return Vec2(other.InverseTransformPoint(corner)); });
    return BoundsOf(corners);
}

Canvas* RectTransform::FindCanvas() const {
    return GetNode().GetComponentInParent<Canvas>();
}

Vec2 RectTransform::ScreenToLocal(Vec2 screen) const {
    const Canvas* canvas = FindCanvas();
    // Without a canvas, pixels count as world units.
    const Vec2 world = canvas ? canvas->WorldToScreen().Inverse()(screen) : screen;
    return GetNode().InverseTransformPoint({world, GetNode().Position().z});
}

Vec2 RectTransform::LocalToScreen(Vec2 local) const {
    const Canvas* canvas = FindCanvas();
    const Vec2 world = GetNode().TransformPoint({local, 0});
    return canvas ? canvas->WorldToScreen()(world) : world;
}

const std::vector<RectTransform*>& RectTransform::ChildRects() {
    if (std::exchange(childrenAreStale, false)) {
        children.clear();
        for (int index = 0; index < GetNode().ChildCount(); ++index) {
            if (auto* child = GetNode().Child(index).GetComponent<RectTransform>()) children.push_back(child);
        }
    }
    return children;
}

void RectTransform::OnAttach() {
    OnParentChanged();
    // Children that were there before this component found no rectangle above them, so they look
    // again.
    for (RectTransform* child : ChildRects()) child->OnParentChanged();
}

void RectTransform::OnEnable() {
    hosted.clear();
    for (Drawable* drawable : GetNode().GetComponents<Drawable>()) {
        if (drawable != attached.canvas.Get()) hosted.emplace_back(drawable);
    }
    InvalidateLayout();
}

/// A node that was moved on the way, to keep its place in the world, stays there; any other keeps to its anchors.
void RectTransform::OnParentChanged() {
    const Node* parentNode = GetNode().Parent();
    parent = parentNode ? parentNode->GetComponent<RectTransform>() : nullptr;
    if (parent) parent->childrenAreStale = true;
    const Vec2 position = GetNode().LocalPosition();
    // A moved node gets the offset that leads Apply back to the same spot: at 80 with the new
    // anchor point at 50, it is 30.
    Apply(position == appliedPosition ? anchoredPosition : position - AnchorPoint());
    InvalidateLayout();
}

void RectTransform::OnChildrenChanged() {
    childrenAreStale = true;
    InvalidateLayout();
}

}  // namespace zelto
