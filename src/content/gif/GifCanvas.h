#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/Bytes.h"

namespace zelto {

/// Colours packed so that their bytes read red, green, blue, alpha. An entry of 0 is never drawn.
using GifColorTable = std::array<std::uint32_t, 256>;

/// A rectangle on a GIF's screen, measured from the top left. It may reach beyond the screen.
struct GifArea {
    int x = 0, y = 0, width = 0, height = 0;
};

/// The screen on which the images of a GIF are laid over one another, kept bottom row first.
class GifCanvas {
public:
    GifCanvas(int width, int height);

    void Fill(GifArea area, std::uint32_t color);
    /// `indices` are in stored order; those missing at the end count as 0.
    void Draw(GifArea area, bool interlaced, ByteView indices, const GifColorTable& colors);
    Bytes CopyBytes() const;

private:
    GifArea Clip(GifArea area) const;
    std::span<std::uint32_t> Row(GifArea clipped, int row);

    int width;
    int height;
    std::vector<std::uint32_t> pixels;
};

}  // namespace zelto
