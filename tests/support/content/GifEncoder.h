#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "content/gif/GifCanvas.h"
#include "platform/core/Bytes.h"

namespace zelto {

struct GifControl {
    int disposal = 0;
    /// In hundredths of a second.
    int delay = 0;
    /// -1 for none.
    int transparentIndex = -1;
};

struct GifImage {
    GifArea area;
    /// In stored order, top row first.
    Bytes indices;
    std::optional<GifControl> control;
    bool interlaced = false;
    /// Like the global palette: 0xRRGGBB, a power of two of them or none.
    std::vector<std::uint32_t> palette;
};

struct GifFile {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> palette;
    std::vector<GifImage> images;
    int backgroundIndex = 0;
};

/// A looping GIF, written by an encoder that shares nothing with our decoder.
Bytes EncodeGif(const GifFile& file);

}  // namespace zelto
