// The layout pass: sizes are measured from the leaves up, widths before heights, and handed out from the root down.

#include "platform/widgets/AspectRatioFitter.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/RectTransform.h"

namespace zelto {

// The old `beyondColumn` is compared before the assignment overwrites it. Just a change of that
// hint applies the anchored position anew; the layout is invalidated either way.
void RectTransform::SetHints(const LayoutHints& value) {
    const bool placedAnew = value.beyondColumn != hints.beyondColumn;
    hints = value;
    if (placedAnew) Apply(AnchoredPosition());
    InvalidateLayout();
}

void RectTransform::SetIgnoreLayout(bool ignore) {
    if (std::exchange(hints.ignoreLayout, ignore) != ignore) InvalidateLayout();
}

// The climb does not stop at a rectangle that is marked already: it may have been measured again
// since, and UpdateLayout goes down only through marked rectangles.
void RectTransform::InvalidateLayout() {
    for (RectTransform* rect = this; rect; rect = rect->parent.Get()) {
        rect->needsLayout = true;
        rect->measuredWidth.reset();
        rect->measuredHeight.reset();
    }
}

float RectTransform::PreferredWidth() {
    // A fixed size wins outright, even over `minSize`.
    if (hints.size[kHorizontal]) return *hints.size[kHorizontal];
    if (!measuredWidth) measuredWidth = std::max(MeasureWidth(), hints.minSize.x);
    return *measuredWidth;
}

float RectTransform::PreferredHeight(float width) {
    if (hints.size[kVertical]) return *hints.size[kVertical];
    // One width is remembered at a time, as x, with its height as y. Asking for 200, 150 and 200
    // again measures three times.
    if (!measuredHeight || measuredHeight->x != width) {
        measuredHeight = Vec2(width, std::max(MeasureHeight(width), hints.minSize.y));
    }
    return measuredHeight->y;
}

/// Without a group, children lie on top of each other, so the largest counts.
float RectTransform::MeasureWidth() {
    // Scrolled content may be larger than its frame, so it adds nothing here; `minSize` still
    // holds.
    if (attached.scrolls) return 0;
    if (IsWorking(attached.group)) return attached.group->MeasureWidth();
    float width = attached.graphic ? attached.graphic->MeasureWidth() : 0;
    for (RectTransform* child : ChildRects()) {
        if (child->IsInFlow()) width = std::max(width, OuterWidth(*child));
    }
    return width;
}

float RectTransform::MeasureHeight(float width) {
    if (attached.scrolls) return 0;
    // The ratio comes before the group and the children: 300 wide at a ratio of 2 gives 150,
    // whatever they hold.
    if (IsWorking(attached.aspect) && attached.aspect->Mode() == AspectMode::WidthControlsHeight) {
        return width / attached.aspect->AspectRatio();
    }
    if (IsWorking(attached.group)) return attached.group->MeasureHeight(width);
    float height = attached.graphic ? attached.graphic->MeasureHeight(width) : 0;
    for (RectTransform* child : ChildRects()) {
        if (!child->IsInFlow()) continue;
        const float childWidth = child->hints.size[kHorizontal] ? OuterWidth(*child) : width;
        height = std::max(height, OuterHeight(*child, childWidth));
    }
    return height;
}

void RectTransform::FitToContent() {
    Vec2 fitted = size;
    if (hints.fits[kHorizontal]) {
        fitted.x = PreferredWidth();
        // A parent 400 wide with margins of 20 and 30 leaves 350, so a preferred 500 is cut to
        // 350. A parent without room does not cut.
        const float room = ParentSize().x - hints.margin.left - hints.margin.right;
        if (parent && !parent->attached.scrolls && room > 0) fitted.x = std::min(fitted.x, room);
    }
    // Height depends on width, so it is asked for after the cut.
    if (hints.fits[kVertical]) fitted.y = PreferredHeight(fitted.x);
    if (IsWorking(attached.aspect)) fitted = attached.aspect->Fit(fitted, ParentSize());
    if (fitted != size) Resize(fitted);
}

void RectTransform::ArrangeChildren() {
    const bool grouped = IsWorking(attached.group);
    if (grouped) attached.group->Arrange();
    for (RectTransform* child : ChildRects()) {
        // Under a working group, just the children that ignore the layout fit themselves.
        if (child->GetNode().IsActive() && (!grouped || child->hints.ignoreLayout)) child->FitToContent();
    }
}

void RectTransform::UpdateLayout() {
    // Cleared first, so that an invalidation raised during the pass is kept for the next.
    if (!std::exchange(needsLayout, false)) return;
    ArrangeChildren();
    for (RectTransform* child : ChildRects()) {
        if (child->GetNode().IsActive()) child->UpdateLayout();
    }
}

void RectTransform::RebuildLayout() {
    // Under an inactive node, children come and go unannounced.
    if (!GetNode().IsActiveInHierarchy()) ForgetMeasures();
    SettleFromAbove();
    UpdateLayout();
}

// The recursion reaches the root first, so outer sizes are settled before those that depend on
// them. The parent's mark stays set here; UpdateLayout clears it.
void RectTransform::SettleFromAbove() {
    const bool grouped = parent && IsWorking(parent->attached.group) && !hints.ignoreLayout;
    if (parent) parent->SettleFromAbove();
    if (!grouped) {
        FitToContent();
    } else if (parent->needsLayout) {
        parent->attached.group->Arrange();
    }
}

void RectTransform::ForgetMeasures() {
    InvalidateLayout();
    for (RectTransform* child : ChildRects()) child->ForgetMeasures();
}

}  // namespace zelto
