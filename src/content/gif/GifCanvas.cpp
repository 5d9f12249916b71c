/*
 * Composes the images of a GIF on one screen of packed pixels. `Fill` and `Draw` clip their
 * rectangle, then go row by row through `Row`, which turns rows counted from the top into places
 * in the bottom-up buffer. The pixels persist between calls, so the order of drawing decides the
 * result, and `CopyBytes` takes a snapshot.
 */
#include "content/gif/GifCanvas.h"

#include <algorithm>

namespace zelto {
namespace {

/// Where an interlaced image stores `row`: every eighth row comes first, then the rows halfway between, and so on.
int StoredRow(int row, int rowCount) {
    // With 10 rows, rows 0 and 8 are stored at 0 and 1, row 4 at 2, rows 2 and 6 at 3 and 4, and
    // the odd rows at 5 to 9.
    if (row % 8 == 0) return row / 8;
    if (row % 4 == 0) return (rowCount + 7) / 8 + row / 8;
    if (row % 2 == 0) return (rowCount + 3) / 4 + row / 4;
    return (rowCount + 1) / 2 + row / 2;
}

void Paint(std::uint32_t* target, ByteView indices, const GifColorTable& colors, bool opaque) {
    if (opaque) {
#pragma clang loop unroll_count(8)
        for (const std::uint8_t index : indices) *target++ = colors[index];
        return;
    }
#pragma clang loop unroll_count(4)
    for (const std::uint8_t index : indices) {
        // The sign of a colour is the top bit of its alpha; masking spares a branch that no processor can predict.
        const auto covered = static_cast<std::uint32_t>(static_cast<std::int32_t>(colors[index]) >> 31);
        *target = (*target & ~covered) | colors[index];
        ++target;
    }
}

}  // namespace

GifCanvas::GifCanvas(int width, int height)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

void GifCanvas::Fill(GifArea area, std::uint32_t color) {
    const GifArea clipped = Clip(area);
    for (int row = 0; row < clipped.height; ++row) std::ranges::fill(Row(clipped, row), color);
}

void GifCanvas::Draw(GifArea area, bool interlaced, ByteView indices, const GifColorTable& colors) {
    const GifArea clipped = Clip(area);
    std::uint8_t highest = 0;
    for (const std::uint8_t index : indices) highest = std::max(highest, index);
    // Only entries that the indices can reach matter, so a 0 beyond the highest index still allows
    // the faster loop.
    const bool opaque = std::ranges::count(std::span(colors).first(highest + 1), 0u) == 0;

    for (int row = 0; row < clipped.height; ++row) {
        const std::span target = Row(clipped, row);
        const std::size_t storedRow = interlaced ? StoredRow(row, area.height) : row;
        // Steps by the unclipped width, since the indices include columns beyond the screen. The
        // minimum gives an empty row when the data has ended.
        const std::span rest = indices.subspan(std::min(storedRow * area.width, indices.size()));
        const std::span source = rest.first(std::min(target.size(), rest.size()));
        Paint(target.data(), source, colors, opaque);
        if (colors[0] != 0) std::ranges::fill(target.subspan(source.size()), colors[0]);
    }
}

Bytes GifCanvas::CopyBytes() const {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(pixels.data());
    return {bytes, bytes + pixels.size() * sizeof(std::uint32_t)};
}

GifArea GifCanvas::Clip(GifArea area) const {
    // Only the right and bottom edges are clipped, so x and y must not be negative.
    if (area.x >= width || area.y >= height) return {};
    return {area.x, area.y, std::min(area.width, width - area.x), std::min(area.height, height - area.y)};
}

std::span<std::uint32_t> GifCanvas::Row(GifArea clipped, int row) {
    const std::size_t fromBottom = height - 1 - (clipped.y + row);
    return std::span(pixels).subspan(fromBottom * width + clipped.x, clipped.width);
}

}  // namespace zelto
