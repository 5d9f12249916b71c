#include "platform/text/GlyphPainter.h"

#include <cmath>

#include "platform/core/Services.h"
#include "platform/graphics/DrawList.h"
#include "platform/text/GlyphAtlas.h"

namespace zelto {
namespace {

/// A gradient runs from this height, in ems, down to the baseline.
constexpr float kCapHeight = 0.73f;
/// Below this many pixels an em, text is not worth drawing.
constexpr float kLeastSize = 0.5f;
/// Above this many pixels an em, a quarter of a pixel makes no visible difference.
constexpr float kLargestShiftedSize = 40;

/// One run through the glyphs, for the shadow or for the text itself.
class Pass {
public:
    Pass(DrawList& list, const Affine& toPixels, const TextPaint& paint, bool isShadow)
        : list(list), toPixels(toPixels), paint(paint), isShadow(isShadow) {
        const Vec2 scale = toPixels.Scale();
        emPixels = std::max(scale.x, scale.y);
        size = GlyphAtlas::RasterSize(emPixels);
        snaps = toPixels.IsAxisAligned() && std::abs(toPixels.x.x - size) <= 0.26f &&
                std::abs(toPixels.y.y - size) <= 0.26f;
    }

    void Draw(std::span<const PlacedGlyph> glyphs) {
        if (!(emPixels >= kLeastSize && std::isfinite(emPixels + toPixels.origin.x + toPixels.origin.y))) return;
        for (const PlacedGlyph& glyph : glyphs) {
            if (!paint.maxVisibleCharacters || glyph.character < *paint.maxVisibleCharacters) Draw(glyph);
        }
    }

private:
    void Draw(const PlacedGlyph& glyph) {
        Affine fromRaster{.origin = toPixels(glyph.origin)};
        const int phase = snaps ? Snap(fromRaster.origin) : 0;
        if (!snaps) fromRaster = {toPixels.x / size, toPixels.y / size, fromRaster.origin};
        const GlyphAtlas::Entry& entry = atlas.Find(glyph, size, phase);
        if (!entry.page) return;

        const auto corners = CornersOf(entry.rect), uvs = CornersOf(entry.uv);
        const Color bottom = ColorAt(glyph, entry, corners[0].y), top = ColorAt(glyph, entry, corners[1].y);
        const auto corner = [&](int i, Color color) { return QuadCorner{fromRaster(corners[i]), uvs[i], color}; };
        list.DrawQuadInPixels({corner(0, bottom), corner(1, top), corner(2, top), corner(3, bottom)}, entry.page,
                              {.color = paint.tint});
    }

    /// Moves `origin` onto a pixel and answers the phase that makes up for the way it moved sideways.
    int Snap(Vec2& origin) const {
        const float phases = size <= kLargestShiftedSize ? GlyphAtlas::kPhases : 1;
        const float x = std::round(origin.x * phases) / phases;
        origin = {std::floor(x), std::round(origin.y)};
        return static_cast<int>((x - origin.x) * GlyphAtlas::kPhases);
    }

    Color ColorAt(const PlacedGlyph& glyph, const GlyphAtlas::Entry& entry, float height) const {
        if (isShadow) return paint.shadowColor.WithAlpha(paint.shadowColor.a * paint.color.a);
        if (entry.colored) return Color::White().WithAlpha(paint.color.a);
        if (glyph.color) return glyph.color->WithAlpha(glyph.color->a * paint.color.a);
        return paint.bottomColor ? Lerp(*paint.bottomColor, paint.color, height / (size * kCapHeight)) : paint.color;
    }

    DrawList& list;
    GlyphAtlas& atlas = Service<GlyphAtlas>();
    Affine toPixels;
    const TextPaint& paint;
    bool isShadow;
    float emPixels, size;
    /// The rasters can be copied pixel for pixel.
    bool snaps;
};

}  // namespace

void PaintGlyphs(DrawList& list, std::span<const PlacedGlyph> glyphs, const Affine& place, const TextPaint& paint) {
    if (paint.shadowColor.a > 0) {
        Pass(list, list.ToPixels() * Affine{.origin = paint.shadowOffset} * place, paint, true).Draw(glyphs);
    }
    Pass(list, list.ToPixels() * place, paint, false).Draw(glyphs);
}

}  // namespace zelto
