/*
 * Turns a strip of square frames into the bytes of a GIF in two passes. The first maps the pixels
 * of all frames to indices in one shared palette, and the second writes the file through giflib
 * into a string. The passes cannot be merged, because the palette goes into the file ahead of the
 * frames and is complete only after the last pixel.
 */
#include "sandbox/pictures/Animation.h"

#include <gif_lib.h>

#include <algorithm>
#include <vector>

namespace sandbox {
namespace {

constexpr int kHundredthsPerFrame = 10;
constexpr int kTransparent = 0;
constexpr std::size_t kPaletteSize = 256;
// A GIF pixel is either opaque or transparent, so alpha 127 vanishes and 128 becomes solid.
constexpr int kLeastOpaqueAlpha = 128;
/// Colours nearer to each other than this, summed over the channels, share an entry.
constexpr int kLikeness = 18;

/// Grows as it meets new colours; once it is full they get the nearest entry.
class Palette {
public:
    GifPixelType IndexOf(zelto::Pixel pixel) {
        if (pixel.a < kLeastOpaqueAlpha) return kTransparent;
        const auto distance = [&](const GifColorType& color) {
            return std::abs(color.Red - pixel.r) + std::abs(color.Green - pixel.g) + std::abs(color.Blue - pixel.b);
        };
        // Runs of one colour skip the search. The last entry is good enough even if another is
        // nearer.
        if (last != kTransparent && distance(colors[last]) < kLikeness) return last;

        const auto end = colors.begin() + used;
        const auto nearest = std::ranges::min_element(colors.begin() + 1, end, {}, distance);
        // Entry 0 is reserved for transparency, so the first colour finds an empty range, `nearest
        // == end`, and takes entry 1. Later, (106, 105, 106) shares the entry of (100, 100, 100)
        // at distance 17, while (106, 106, 106), at 18, gets its own.
        if (end == colors.end() || (nearest != end && distance(*nearest) < kLikeness))
            return last = nearest - colors.begin();
        colors[used] = {pixel.r, pixel.g, pixel.b};
        return last = used++;
    }

    // Points into this palette, which must outlive the map.
    ColorMapObject Map() { return {.ColorCount = kPaletteSize, .BitsPerPixel = 8, .Colors = colors.data()}; }

private:
    std::vector<GifColorType> colors = std::vector<GifColorType>(kPaletteSize);
    int used = 1;
    GifPixelType last = kTransparent;
};

int Write(GifFileType* gif, const GifByteType* data, int size) {
    static_cast<std::string*>(gif->UserData)->append(data, data + size);
    return size;
}

}  // namespace

std::string AnimateStrip(const zelto::Texture& strip) {
    const int side = strip.Height();
    Palette palette;
    // A strip of 640 x 200 gives 3 frames; the 40 columns left over are not read.
    std::vector<std::vector<GifPixelType>> frames(strip.Width() / side);
    for (int left = 0; auto& frame : frames) {
        for (int y = side - 1; y >= 0; --y) {
            for (int x = left; x < left + side; ++x) frame.push_back(palette.IndexOf(strip.At(x, y)));
        }
        left += side;
    }

    // Each frame is cleared before the next, or the old one would show through transparent pixels.
    const GraphicsControlBlock timing{DISPOSE_BACKGROUND, false, kHundredthsPerFrame, kTransparent};
    GifByteType control[4];
    EGifGCBToExtension(&timing, control);
    const ColorMapObject colors = palette.Map();

    std::string file;
    GifFileType* gif = EGifOpen(&file, Write, nullptr);
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, side, side, colors.BitsPerPixel, kTransparent, &colors);
    for (auto& frame : frames) {
        // A control block applies only to the image that follows it, so it is repeated for each
        // frame.
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, sizeof control, control);
        EGifPutImageDesc(gif, 0, 0, side, side, false, nullptr);
        EGifPutLine(gif, frame.data(), side * side);
    }
    // Closing writes the trailer, so `file` is complete only after this.
    EGifCloseFile(gif, nullptr);
    return file;
}

}  // namespace sandbox
