/*
 * Turns boxes, sprites, quads and lines into quads in pixels and files them in `batches`, together
 * with the clips they refer to. `Begin` starts afresh, `SetView` sets the way from world to
 * pixels, and `SetTransform` combines it with a local one into `toPixels`, which places what is
 * drawn next. Quads that miss the current clip are dropped, and those wholly inside its untouched
 * part go under clip 0, where they can join unclipped ones. The clip stack holds indices into
 * `batches.clips`, whose entries outlast a pop because batches still name them.
 */
#include "platform/graphics/DrawList.h"

#include <cmath>

namespace zelto {
namespace {

/// Room in pixels around a smooth edge, for it to fade in.
constexpr float kEdgeMargin = 1;
/// An upright box thinner than this many pixels needs smooth edges to keep an even weight.
constexpr float kHairline = 3;
/// How far a line's corner may stick out, in half widths.
constexpr float kMiterLimit = 2;
/// Half the length, in pixels, of a shape that has no ends.
constexpr float kEndless = 1e4f;

// An opaque (1, 0.5, 0) under a white paint of alpha 0.5 gives the bytes 128, 64, 0 and 128; with
// additive blending the last one is 0.
Pixel Premultiplied(Color color, const Paint& paint) {
    const float alpha = Clamp01(color.a * paint.color.a);
    const auto byte = [alpha](float value) { return static_cast<std::uint8_t>(Clamp01(value) * alpha * 255 + 0.5f); };
    return {byte(color.r * paint.color.r), byte(color.g * paint.color.g), byte(color.b * paint.color.b),
            byte(paint.blend == Blend::Additive ? 0 : 1)};
}

bool Encloses(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.Min(), b.Min());
    return a.Overlaps(b) ? Rect::FromCorners(min, glm::max(min, glm::min(a.Max(), b.Max()))) : Rect{};
}

Rect Grown(const Rect& rect, Vec2 by) {
    return {rect.x - by.x, rect.y - by.y, rect.width + 2 * by.x, rect.height + 2 * by.y};
}

// One factor, the smaller scale, keeps corners circular when the axes are scaled differently. A
// radius of 30 at scale (2, 3) becomes 60, then 40 in a box with half sides of 50 and 40.
Vec4 RadiiInPixels(const CornerRadii& radii, Vec2 scale, Vec2 halfSize) {
    const float limit = std::min(halfSize.x, halfSize.y), factor = std::min(scale.x, scale.y);
    const auto fit = [&](float radius) { return std::min(std::max(radius * factor, 0.0f), limit); };
    return {fit(radii.topLeft), fit(radii.topRight), fit(radii.bottomRight), fit(radii.bottomLeft)};
}

/// A point whose length (radial) or x (linear) is how far the gradient has come at `share` of a box of `size`.
Vec2 GradientPoint(const Gradient& gradient, Vec2 share, Vec2 size) {
    // For a linear gradient from (0, 0) to (1, 0) over 200 by 100, a share of (0.25, 0.5) gives
    // 10000 / 40000, that is 0.25. `kTiny` keeps a gradient whose ends coincide from dividing by
    // zero.
    const Vec2 offset = (share - gradient.start) * size, span = (gradient.end - gradient.start) * size;
    constexpr float kTiny = 1e-12f;
    if (gradient.kind == Gradient::Kind::Radial) return offset / glm::max(glm::abs(span), kTiny);
    return {glm::dot(offset, span) / std::max(glm::dot(span, span), kTiny), 0};
}

/// From a line's point to its left edge, for a half width of 1, given the directions in and out.
Vec2 Miter(Vec2 in, Vec2 out) {
    // For a turn from (1, 0) to (0, 1) the sum is (1, 1), and the result (-1, 1) is the corner
    // where both left edges meet. Directions that cancel out have no such corner, so the normal of
    // `in` is used.
    const Vec2 sum = in + out;
    const float length = glm::length(sum);
    if (length < 1e-3f) return {-in.y, in.x};
    return Vec2(-sum.y, sum.x) / length * std::min(2 / length, kMiterLimit);
}

/// The points in pixels, less those that add nothing to the one before.
std::vector<LinePoint> InPixels(std::span<const LinePoint> points, const Affine& toPixels, bool loop) {
    // `DrawLine` normalizes the step between neighbours, and two points in one place would make
    // that NaN.
    const auto apart = [](Vec2 a, Vec2 b) { return glm::distance(a, b) > 0.01f; };
    const Vec2 scale = toPixels.Scale();
    std::vector<LinePoint> path;
    for (const LinePoint& point : points) {
        const Vec2 position = toPixels(point.position);
        if (!std::isfinite(position.x + position.y)) continue;
        if (!path.empty() && !apart(path.back().position, position)) continue;
        path.push_back({position, std::max(point.width, 0.0f) * std::min(scale.x, scale.y), point.color});
    }
    if (loop && path.size() > 1 && !apart(path.back().position, path.front().position)) path.pop_back();
    return path;
}

/// The right and left vertices of a line at one of its points.
std::array<Vertex, 2> LineRib(const LinePoint& point, Vec2 miter, float along, const Paint& paint) {
    // The vertices lie a margin outside the edge so that it can fade. On a straight line a width
    // of 4 puts them 3 pixels from the middle, with 2 in `shape` as the true half width.
    const float half = point.width / 2, reach = half + kEdgeMargin;
    const Pixel color = Premultiplied(point.color, paint);
    const auto side = [&](float sign) {
        return Vertex{.position = point.position + miter * (sign * reach),
                      .uv = {along, 0.5f + sign / 2},
                      .color = color,
                      .shape = {0, sign * reach, kEndless, half},
                      .style = {0, 1, 0, 0}};
    };
    return {side(-1), side(1)};
}

}  // namespace

void DrawList::Begin(Vec2 pixels) {
    const Rect target{0, 0, pixels.x, pixels.y};
    batches.Clear(Color::Black());
    // Clip 0 spans the target. Its untouched part reaches far past it, so a quad that sticks out
    // over the target's edge still counts as unclipped.
    batches.clips.assign(1, {.bounds = target, .untouched = Grown(target, Vec2(kEndless))});
    clipStack.assign(1, 0);
    SetView(glm::mat4(1));
}

void DrawList::Fill(Color color) {
    // The bounds are already in pixels, so the current transform is put aside for the call. The
    // current clip still applies.
    const Affine before = std::exchange(toPixels, {});
    DrawRect(batches.clips.front().bounds, color);
    toPixels = before;
}

void DrawList::SetView(const glm::mat4& worldToPixels) {
    // This also drops the effect of an earlier `SetTransform`, so the view is set first.
    view = worldToPixels;
    toPixels = Affine::From(view);
}

void DrawList::SetTransform(const glm::mat4& localToWorld) {
    const auto project = [this](const Vec4& v) {
        return Vec2(view[0].x * v.x + view[1].x * v.y + view[2].x * v.z + view[3].x * v.w,
                    view[0].y * v.x + view[1].y * v.y + view[2].y * v.z + view[3].y * v.w);
    };
    // Drawings lie at a local z of 0, so the third column is not needed, and of the product only
    // the x and y rows are computed.
    toPixels = {project(localToWorld[0]), project(localToWorld[1]), project(localToWorld[3])};
}

void DrawList::SetTransform(const Affine& localToWorld) {
    toPixels = Affine::From(view) * localToWorld;
}

bool DrawList::IsVisible(const Rect& rect) const {
    const Rect& bounds = CurrentClip().bounds;
    return bounds.width > 0 && toPixels.Bounds(rect).Overlaps(bounds);
}

void DrawList::DrawBox(const Box& box, const Paint& paint) {
    const Vec2 scale = toPixels.Scale(), size = box.rect.Size(), half = size * scale / 2.0f;
    // Written as a negated whole so that NaN is turned away too.
    if (!(paint.color.a > 0 && half.x > 0 && half.y > 0)) return;
    const bool shaped = box.radii.Largest() > 0 || box.stroke > 0 || box.blur > 0 || !toPixels.IsAxisAligned() ||
                        2 * std::min(half.x, half.y) < kHairline;
    // The box becomes the background and the earlier quads go. A gradient still has to be drawn
    // over it, so only a plain box ends here.
    if (!shaped && HidesEverything(box, paint)) {
        batches.Clear(paint.color);
        if (!box.gradient) return;
    }

    const float pixelsPerUnit = std::min(scale.x, scale.y), blur = std::max(box.blur, 0.0f) * pixelsPerUnit;
    const auto& gradient = box.gradient;
    const bool radial = gradient && gradient->kind == Gradient::Kind::Radial;
    // The edge fades over twice the blur but at least one pixel: a blur of 4 pixels gives a
    // sharpness of 1/8, none gives 1.
    const Vertex common{.color = Premultiplied(gradient ? gradient->from : Color::White(), paint),
                        .gradientColor = gradient ? Premultiplied(gradient->to, paint) : Pixel{},
                        .radii = RadiiInPixels(box.radii, scale, half),
                        .style = {box.stroke * pixelsPerUnit, 1 / std::max(2 * blur, 1.0f), 0, radial ? 1 : 0}};
    // The margin leads outside the box, so `share` leaves the range 0 to 1. For 100 units at scale
    // 2 without blur it starts at -0.005, and `shape` at -101 pixels beside a half size of 100.
    const auto corners = CornersOf(shaped ? Grown(box.rect, (kEdgeMargin + blur) / scale) : box.rect);
    Quad quad{common, common, common, common};
    for (std::size_t i = 0; i < quad.size(); ++i) {
        const Vec2 share((corners[i].x - box.rect.x) / size.x, (corners[i].y - box.rect.y) / size.y);
        quad[i].position = toPixels(corners[i]);
        quad[i].uv = {box.uv.x + share.x * box.uv.width, box.uv.y + share.y * box.uv.height};
        quad[i].shape = {(2 * share.x - 1) * half.x, (2 * share.y - 1) * half.y, half.x, half.y};
        if (gradient) quad[i].gradient = GradientPoint(*gradient, share, size);
    }
    Add(quad, (shaped ? kShaped : 0u) | (gradient ? kGradient : 0u), box.texture, paint);
}

/// True for an opaque, upright box over the whole target, such as a page: what was drawn before it need not be.
bool DrawList::HidesEverything(const Box& box, const Paint& paint) const {
    const bool opaque = paint.color.a >= 1 && paint.blend == Blend::Alpha && paint.grey <= 0 && !box.texture &&
                        (!box.gradient || (box.gradient->from.a >= 1 && box.gradient->to.a >= 1));
    if (!opaque) return false;
    // Covering the pixel centres, 0.5 from the target's edge, is enough, so a box that rounding
    // leaves slightly short still counts. The test by bounds holds for upright boxes only, which
    // `DrawBox` has checked before.
    const Rect pixelCenters = Grown(batches.clips.front().bounds, Vec2(-0.49f));
    return Encloses(CurrentClip().untouched, pixelCenters) && Encloses(toPixels.Bounds(box.rect), pixelCenters);
}

void DrawList::DrawSprite(const Sprite& sprite, const Rect& rect, const Paint& paint, const CornerRadii& radii,
                          const Rect& uv) {
    if (!(paint.color.a > 0) || !IsVisible(rect)) return;
    // The size asked for is that of the whole sprite: if 100 pixels show half of its width, 200
    // are asked for.
    const TexturePtr& texture = sprite.TextureFor(rect.Size() * toPixels.Scale() / uv.Size());
    DrawBox({.rect = rect, .radii = radii, .texture = texture, .uv = uv}, paint);
}

void DrawList::DrawNineSlice(const Sprite& sprite, const Rect& rect, const Paint& paint, float unitsPerPixel) {
    if (!(paint.color.a > 0 && rect.width > 0 && rect.height > 0) || !IsVisible(rect)) return;
    const Vec2 low(sprite.border.left, sprite.border.bottom), high(sprite.border.right, sprite.border.top);
    // Borders shrink when the rectangle has no room for both.
    const Vec2 scale = glm::min(Vec2(unitsPerPixel), rect.Size() / glm::max(low + high, 1e-6f));
    // At one unit per pixel, borders of 20 and 20 in a width of 30 are scaled by 30/40 to 15 each,
    // which leaves the middle column without width for the loop to skip.
    const std::array<Vec2, 4> places{rect.Min(), rect.Min() + low * scale, rect.Max() - high * scale, rect.Max()};
    const std::array<Vec2, 4> uvs{Vec2(0), low / sprite.PixelSize(), 1.0f - high / sprite.PixelSize(), Vec2(1)};
    const TexturePtr& texture = sprite.TextureFor(sprite.PixelSize() * unitsPerPixel * toPixels.Scale());
    const auto corner = [&](int x, int y) { return QuadCorner{{places[x].x, places[y].y}, {uvs[x].x, uvs[y].y}}; };
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (places[x].x >= places[x + 1].x || places[y].y >= places[y + 1].y) continue;
            DrawQuad({corner(x, y), corner(x, y + 1), corner(x + 1, y + 1), corner(x + 1, y)}, texture, paint);
        }
    }
}

void DrawList::DrawQuad(const std::array<QuadCorner, 4>& corners, const TexturePtr& texture, const Paint& paint) {
    auto placed = corners;
    for (QuadCorner& corner : placed) corner.position = toPixels(corner.position);
    DrawQuadInPixels(placed, texture, paint);
}

void DrawList::DrawQuadInPixels(const std::array<QuadCorner, 4>& corners, const TexturePtr& texture,
                                const Paint& paint) {
    if (!(paint.color.a > 0)) return;
    Quad quad;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        quad[i].position = corners[i].position;
        quad[i].uv = corners[i].uv;
        const bool asBefore = i > 0 && corners[i].color == corners[i - 1].color;
        quad[i].color = asBefore ? quad[i - 1].color : Premultiplied(corners[i].color, paint);
    }
    Add(quad, 0, texture, paint);
}

void DrawList::DrawQuadsInPixels(std::span<const ColoredQuad> quads, const TexturePtr& texture, const Paint& paint) {
    const Rect area = CurrentClip().bounds, untouched = CurrentClip().untouched;
    if (!(paint.color.a > 0) || area.width <= 0) return;
    const unsigned features = (texture ? kTextured : 0u) | (paint.grey > 0 ? kGrey : 0u);
    // Both states are worked out once for all the quads; a quad then takes `open` if it lies
    // wholly in the untouched part.
    const Batch::State open{features, texture.get(), paint.repeat, 0};
    const Batch::State clipped{features | CurrentClip().features, texture.get(), paint.repeat, clipStack.back()};
    const float grey = paint.grey > 0 ? Clamp01(paint.grey) : 0;
    constexpr std::array<Vec2, 4> kUv{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};

    for (const ColoredQuad& each : quads) {
        const Rect bounds = BoundsOf(each.corners);
        if (!bounds.Overlaps(area) || !std::isfinite(bounds.width + bounds.height)) continue;
        const Pixel color = Premultiplied(each.color, paint);
        Quad& quad = batches.QuadsFor(bounds, Encloses(untouched, bounds) ? open : clipped, texture).emplace_back();
        for (std::size_t i = 0; i < quad.size(); ++i) {
            quad[i].position = each.corners[i];
            quad[i].uv = kUv[i];
            quad[i].color = color;
            quad[i].style.z = grey;
        }
    }
}

void DrawList::DrawLine(std::span<const LinePoint> points, bool loop, const TexturePtr& texture, const Paint& paint) {
    const auto path = InPixels(points, toPixels, loop);
    const std::size_t count = path.size();
    if (count < 2) return;
    const std::size_t segments = loop ? count : count - 1;
    const auto step = [&](std::size_t i) { return path[(i + 1) % count].position - path[i % count].position; };
    float total = 0;
    for (std::size_t i = 0; i < segments; ++i) total += glm::length(step(i));

    std::array<Vertex, 2> before;
    float covered = 0;
    for (std::size_t i = 0; i <= segments; ++i) {
        // An open end uses its single step for both directions and so is cut square. With three
        // points the ribs take steps 0 and 0, 0 and 1, 1 and 1; in a loop the last rib falls on
        // point 0 again.
        const Vec2 in = step(loop ? i + count - 1 : std::max<std::size_t>(i, 1) - 1);
        const Vec2 out = step(loop ? i : std::min(i, segments - 1));
        const auto rib =
            LineRib(path[i % count], Miter(glm::normalize(in), glm::normalize(out)), covered / total, paint);
        if (i > 0) {
            Quad quad{before[0], before[1], rib[1], rib[0]};
            Add(quad, kShaped, texture, paint);
        }
        before = rib;
        covered += glm::length(out);
    }
}

void DrawList::Add(Quad& quad, unsigned features, const TexturePtr& texture, const Paint& paint) {
    const Rect bounds = BoundsOf({quad[0].position, quad[1].position, quad[2].position, quad[3].position});
    const Clip& clip = CurrentClip();
    if (clip.bounds.width <= 0 || !bounds.Overlaps(clip.bounds) || !std::isfinite(bounds.width + bounds.height)) return;
    if (texture) features |= kTextured;
    if (paint.grey > 0) {
        features |= kGrey;
        for (Vertex& vertex : quad) vertex.style.z = Clamp01(paint.grey);
    }
    const bool clipped = !Encloses(clip.untouched, bounds);
    if (clipped) features |= clip.features;
    batches.Add(quad, bounds, {features, texture.get(), paint.repeat, clipped ? clipStack.back() : 0}, texture);
}

Clip& DrawList::PushBounds(const Rect& pixels) {
    // A copy, so an outer clip's shape and mask carry over. It cannot be a reference, because
    // `emplace_back` may move the clips; for the same reason the returned one holds only until the
    // next push.
    Clip clip = CurrentClip();
    clip.bounds = Intersection(clip.bounds, pixels);
    clip.untouched = Intersection(clip.untouched, pixels);
    clipStack.push_back(static_cast<int>(batches.clips.size()));
    return batches.clips.emplace_back(std::move(clip));
}

void DrawList::PushClip(const Rect& rect, const CornerRadii& radii) {
    const bool upright = toPixels.IsAxisAligned();
    const Rect pixels = rect.width > 0 && rect.height > 0 ? toPixels.Bounds(rect) : Rect{};
    Clip& clip = PushBounds(pixels);
    // An upright rectangle with square corners is fully described by its bounds and needs no
    // shader feature.
    if (upright && radii.Largest() <= 0) return;

    const Vec2 scale = toPixels.Scale();
    clip.features |= kRoundClip;
    // The inverse is applied first: pixels to local units, which are then scaled to pixels again
    // around the rectangle's centre.
    clip.toShape = Affine::Scaling(scale, -rect.Center() * scale) * toPixels.Inverse();
    clip.halfSize = rect.Size() * scale / 2.0f;
    clip.radii = RadiiInPixels(radii, scale, clip.halfSize);
    // A corner's arc comes no further in than this share of its radius along the diagonal.
    constexpr float kCornerBite = 0.3f;
    // A radius of 20 at scale 2 gives 0.3 * 40 + 1 = 13 pixels; quads that stay that far inside
    // skip the rounded test.
    const float bite = kCornerBite * radii.Largest() * std::min(scale.x, scale.y) + kEdgeMargin;
    clip.untouched = upright ? Intersection(clip.untouched, Grown(pixels, Vec2(-bite))) : Rect{};
}

void DrawList::PushMask(const Sprite& sprite, const Rect& rect) {
    Clip& clip = PushBounds(toPixels.Bounds(rect));
    clip.features |= kMasked;
    // No quad may skip the mask, wherever it lies.
    clip.untouched = {};
    clip.mask = sprite.TextureFor(rect.Size() * toPixels.Scale());
    // The inner map takes the unit square to `rect`, so the inverse takes pixels to 0 to 1 across
    // the mask.
    clip.toMask = (toPixels * Affine::Scaling(rect.Size(), rect.Min())).Inverse();
}

void DrawList::PopClip() {
    // The first entry stays, because `clipStack.back()` must find one.
    if (clipStack.size() > 1) clipStack.pop_back();
}

}  // namespace zelto
