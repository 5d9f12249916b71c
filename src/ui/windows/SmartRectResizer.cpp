/*
 * Fits a rectangle of fixed proportions to a space by its height or its width, and does so again
 * when the screen's width changes.
 */
#include "ui/windows/SmartRectResizer.h"

#include "platform/graphics/Screen.h"

namespace zelto {
namespace {

constexpr float kReferenceWidth = 1152;
constexpr float kReferenceHeight = 2048;
/// A space with a greater ratio of height to width is matched by its height.
constexpr float kTallRatio = 1.6f;

}  // namespace

void SmartRectResizer::OnCreate() {
    // Both are read before Resize, which overwrites the anchors and the size.
    anchorSpan = GetRect().AnchorMax() - GetRect().AnchorMin();
    sizeDelta = GetRect().SizeDelta();
    Resize();
}

void SmartRectResizer::Update() {
    if (Screen::I().Width() != lastScreenWidth) Resize();
}

void SmartRectResizer::Resize() {
    lastScreenWidth = Screen::I().Width();
    const RectTransform* parent = GetRect().ParentRect();
    const Vec2 space = (parent ? parent->Size() * anchorSpan : Vec2(0)) + sizeDelta;
    // A space of 1536 by 2048 is below the ratio, so its width decides: the scale is 1.33 and the
    // height about 2731.
    const float scale = space.y > space.x * kTallRatio ? space.y / kReferenceHeight : space.x / kReferenceWidth;
    GetRect().SetAnchors(Vec2(0.5f), Vec2(0.5f));
    GetRect().SetSize(Vec2(kReferenceWidth, kReferenceHeight) * scale);
}

}  // namespace zelto
