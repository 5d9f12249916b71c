/*
 * Finds a glyph's picture in a hash map or, on a miss, draws it with Cairo and copies it into a
 * shared page. Find calls Rasterise, which measures the ink, gets a place from Reserve, draws in
 * white and turns the pixels into straight alpha. Reserve fills pages shelf by shelf and may
 * replace `page` and empty `entries`, so Rasterise must call it before using `page`, and Find
 * inserts only afterwards. Cairo's y runs down and the atlas's runs up, so the drawing is flipped
 * on its way to the page.
 */
#include "platform/text/GlyphAtlas.h"

#include <pango/pangocairo.h>

#include <bit>
#include <cmath>

namespace zelto {
namespace {

constexpr int kPageSide = 1024, kMaxPages = 6;
/// Clear pixels around each glyph, so that filtering never reaches its neighbour.
constexpr int kPadding = 1;
/// Up to this size glyphs are rasterised to the half pixel; above it in steps of a ratio, and then scaled.
constexpr float kLargestExactSize = 64, kStepsPerDoubling = 8, kLargestSize = 512;

using Surface = std::unique_ptr<cairo_surface_t, decltype([](cairo_surface_t* one) { cairo_surface_destroy(one); })>;

/// The whole pixels that the glyph may touch, y up from its origin.
Rect InkBounds(const PlacedGlyph& glyph, float scale, float shift) {
    PangoRectangle ink;
    pango_font_get_glyph_extents(glyph.face.get(), glyph.id, &ink, nullptr);
    if (ink.width <= 0 || ink.height <= 0) return {};
    // Pango's y runs down from the baseline: ink from y = -10 with height 12 gets a bottom of -2
    // and a top of 10 before scaling.
    const Vec2 min = Vec2(ink.x, -(ink.y + ink.height)) * (scale / PANGO_SCALE) + Vec2(shift, 0);
    const Vec2 max = min + Vec2(ink.width, ink.height) * (scale / PANGO_SCALE);
    return Rect::FromCorners(glm::floor(min) - Vec2(kPadding), glm::ceil(max) + Vec2(kPadding));
}

Surface DrawInWhite(const PlacedGlyph& glyph, const Rect& bounds, float scale, float shift) {
    const glm::ivec2 size = bounds.Size();
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.x, size.y));
    cairo_t* canvas = cairo_create(surface.get());
    cairo_set_source_rgb(canvas, 1, 1, 1);
    // Precedes the scale, so that the offset is in surface pixels; it puts the baseline
    // `bounds.Max().y` rows below the top.
    cairo_translate(canvas, shift - bounds.x, bounds.Max().y);
    cairo_scale(canvas, scale, scale);
    PangoGlyphInfo info{.glyph = glyph.id};
    int cluster = 0;
    PangoGlyphString glyphs{.num_glyphs = 1, .glyphs = &info, .log_clusters = &cluster};
    if (glyph.id & PANGO_GLYPH_UNKNOWN_FLAG) {
        pango_cairo_show_glyph_string(canvas, glyph.face.get(), &glyphs);
    } else {
        // Cairo puts a glyph's bitmap on whole pixels, but fills its outline wherever it is.
        pango_cairo_glyph_string_path(canvas, glyph.face.get(), &glyphs);
        // A glyph without a path, such as a bitmap one, is shown instead.
        const bool hasOutline = cairo_has_current_point(canvas) && !cairo_status(canvas);
        hasOutline ? cairo_fill(canvas) : pango_cairo_show_glyph_string(canvas, glyph.face.get(), &glyphs);
    }
    cairo_destroy(canvas);
    cairo_surface_flush(surface.get());
    return surface;
}

Pixel Straightened(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    if (alpha == 0) return {};
    // Undoes Cairo's premultiplied alpha: 64 at alpha 128 becomes 127. White ink has each channel
    // equal to alpha and so comes out as exactly 255, on which CopyToPage's test for colour
    // relies.
    const auto channel = [&](int shift) {
        return static_cast<std::uint8_t>(std::min((argb >> shift & 0xFF) * 255 / alpha, 255u));
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

/// Answers whether any of the pixels is other than white.
bool CopyToPage(cairo_surface_t* surface, Texture& page, glm::ivec2 place, glm::ivec2 size) {
    const unsigned char* data = cairo_image_surface_get_data(surface);
    bool colored = false;
    for (int y = 0; data && y < size.y; ++y, data += cairo_image_surface_get_stride(surface)) {
        Pixel* row = &page.EditRows(place.y + size.y - 1 - y, 1)[place.x];
        for (int x = 0; x < size.x; ++x) {
            row[x] = Straightened(reinterpret_cast<const std::uint32_t*>(data)[x]);
            colored |= row[x].a > 0 && (row[x].r & row[x].g & row[x].b) != 255;
        }
    }
    return colored;
}

}  // namespace

std::size_t GlyphAtlas::Hash::operator()(const Key& key) const {
    return reinterpret_cast<std::size_t>(key.face) * 31 + std::bit_cast<std::uint32_t>(key.size) + key.id * kPhases +
           key.phase;
}

float GlyphAtlas::RasterSize(float emPixels) {
    // 10.3 becomes 10.5, and nothing gets less than 1. Beyond 64, 100 goes up to 2^6.75, about
    // 107.6.
    if (emPixels <= kLargestExactSize) return std::max(std::round(emPixels * 2) / 2, 1.0f);
    return std::min(std::exp2(std::ceil(std::log2(emPixels) * kStepsPerDoubling) / kStepsPerDoubling), kLargestSize);
}

const GlyphAtlas::Entry& GlyphAtlas::Find(const PlacedGlyph& glyph, float size, int phase) {
    const Key key{glyph.face.get(), glyph.id, size, phase};
    if (const auto known = entries.find(key); known != entries.end()) return known->second.entry;
    Entry entry = Rasterise(glyph, size, phase);
    return entries.emplace(key, Held{glyph.face, std::move(entry)}).first->second.entry;
}

GlyphAtlas::Entry GlyphAtlas::Rasterise(const PlacedGlyph& glyph, float size, int phase) {
    const float scale = size / Paragraph::kEmPixels, shift = static_cast<float>(phase) / kPhases;
    const Rect bounds = InkBounds(glyph, scale, shift);
    if (bounds.width <= 0) return {};
    // Too large for a page, so it is drawn at half the size, or less if need be, and only `rect`
    // is doubled; the phase is dropped. Find still files it under the size asked for.
    if (std::max(bounds.width, bounds.height) > kPageSide) {
        Entry halved = Rasterise(glyph, size / 2, 0);
        halved.rect = Rect::FromCorners(halved.rect.Min() * 2.0f, halved.rect.Max() * 2.0f);
        return halved;
    }
    ++rasterised;
    const glm::ivec2 place = Reserve(bounds.Size());
    const bool colored = CopyToPage(DrawInWhite(glyph, bounds, scale, shift).get(), *page, place, bounds.Size());
    const Vec2 min = Vec2(place) / page->Size();
    return {page, bounds, Rect::FromCorners(min, min + bounds.Size() / page->Size()), colored};
}

glm::ivec2 GlyphAtlas::Reserve(glm::ivec2 size) {
    // Opens a new shelf after the full one: with the cursor at (1000, 40), a shelf height of 20
    // and a width of 30, it moves to (0, 60).
    if (cursor.x + size.x > kPageSide) cursor = {0, cursor.y + std::exchange(shelfHeight, 0)};
    if (!page || cursor.y + size.y > kPageSide) {
        // Holds for the 1st, 7th and 13th page and so on, so glyphs from at most six pages are
        // known at a time.
        if (pageCount++ % kMaxPages == 0) entries.clear();
        page = Texture::Create(kPageSide, kPageSide);
        page->DisableMipmaps();
        cursor = {0, 0};
        shelfHeight = 0;
    }
    shelfHeight = std::max(shelfHeight, size.y);
    return std::exchange(cursor, {cursor.x + size.x, cursor.y});
}

}  // namespace zelto
