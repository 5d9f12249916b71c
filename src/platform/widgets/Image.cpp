/*
 * Paints an image in layers from back to front: the track over the whole rectangle, then the
 * filled share as a sprite or a plain shape, then the border line. Colours are multiplied into one
 * base paint that carries the tint, the group opacity and the grey. The measuring methods report a
 * size for a contained sprite and 0 otherwise, which is why the fit decides how a new sprite is
 * announced.
 */
#include "platform/widgets/Image.h"

#include "platform/graphics/DrawList.h"

namespace zelto {
namespace {

constexpr float kEdgeHeight = 9;

Gradient GradientOf(GradientDirection direction, Color from, Color to) {
    if (direction == GradientDirection::Outwards) return Gradient::Radial(from, to);
    return direction == GradientDirection::Down ? Gradient::Vertical(from, to) : Gradient::Horizontal(from, to);
}

Rect CentredIn(const Rect& frame, Vec2 size) {
    return Rect::FromCorners(frame.Center() - size / 2.0f, frame.Center() + size / 2.0f);
}

Paint Times(Paint paint, Color color) {
    paint.color = paint.color * color;
    return paint;
}

}  // namespace

void Image::SetSprite(SpritePtr value) {
    if (fit == ImageFit::Contain) return ChangeLayout(sprite, value);
    Change(sprite, value);
}

float Image::MeasureWidth() {
    if (!sprite || fit != ImageFit::Contain) return 0;
    const Vec2 pixels = sprite->PixelSize();
    // A height set in the hints scales the width: a sprite of 200 by 100 pixels at height 50 is 50
    // * 200 / 100 = 100 wide.
    return GetRect().Hints().size[kVertical].value_or(pixels.y) * pixels.x / pixels.y;
}

float Image::MeasureHeight(float width) {
    if (!sprite || fit != ImageFit::Contain) return 0;
    const Vec2 pixels = sprite->PixelSize();
    return GetRect().Hints().size[kHorizontal].value_or(std::min(width, pixels.x)) * pixels.y / pixels.x;
}

void Image::Draw(DrawList& list, float opacity) {
    const Rect rect = GetRect().LocalRect();
    if (rect.width <= 0 || rect.height <= 0) return;
    const Paint paint{.color = Tint().WithAlpha(Tint().a * opacity), .grey = grey};
    if (trackColor.a > 0) list.DrawBox({.rect = rect, .radii = radii}, Times(paint, trackColor));

    const Rect filled{rect.x, rect.y, rect.width * FillAmount(), rect.height};
    if (filled.width > 0 && sprite) {
        // The picture is clipped rather than narrowed, so it keeps its scale and position while
        // the fill changes.
        if (fillAmount) list.PushClip(filled);
        DrawPicture(list, rect, Times(paint, GetColor()));
        if (fillAmount) list.PopClip();
    } else if (filled.width > 0 && !hideWhenEmpty && fit != ImageFit::Contain) {
        DrawShape(list, filled, paint);
    }
    const Color line = borderFades ? borderColor.WithAlpha(borderColor.a * GetColor().a) : borderColor;
    if (border > 0) list.DrawBox({.rect = rect, .radii = radii, .stroke = border}, Times(paint, line));
}

void Image::DrawShape(DrawList& list, Rect rect, const Paint& paint) const {
    if (edgeColor.a > 0) {
        // Lip and face are equally tall and overlap, the face sitting higher: at height 60 both
        // are 51, the lip from 0 and the face from 9.
        rect.height -= kEdgeHeight;
        list.DrawBox({.rect = rect, .radii = radii}, Times(paint, edgeColor));
        rect.y += kEdgeHeight;
    }
    if (gradientEnd) {
        const Gradient gradient = GradientOf(gradientDirection, GetColor(), *gradientEnd);
        list.DrawBox({.rect = rect, .radii = radii, .gradient = gradient}, paint);
    } else if (GetColor().a > 0) {
        list.DrawBox({.rect = rect, .radii = radii}, Times(paint, GetColor()));
    }
}

void Image::DrawPicture(DrawList& list, Rect rect, Paint paint) const {
    const Vec2 scales = rect.Size() / sprite->PixelSize();
    switch (fit) {
        case ImageFit::Stretch: return list.DrawSprite(*sprite, rect, paint, radii);
        case ImageFit::Sliced: return list.DrawNineSlice(*sprite, rect, paint, sliceScale);
        case ImageFit::Contain:
            rect = CentredIn(rect, sprite->PixelSize() * std::min(scales.x, scales.y));
            return list.DrawSprite(*sprite, rect, paint, radii);
        case ImageFit::Cover:
            // The part is in fractions of the sprite. A square sprite of 100 pixels in a rectangle
            // of 200 by 100 has scales 2 and 1, so the part is 1 by 0.5: the full width and the
            // middle half of the height.
            const Rect part = CentredIn({0, 0, 1, 1}, scales / std::max(scales.x, scales.y));
            return list.DrawSprite(*sprite, rect, paint, radii, part);
    }
}

}  // namespace zelto
