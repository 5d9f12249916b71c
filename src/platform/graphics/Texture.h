#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Maths.h"

namespace zelto {

/// Eight bits a channel, straight alpha.
struct Pixel {
    static Pixel From(Color color);
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Pixel&) const = default;

    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// A picture in memory, bottom row first. It needs no drawing context; the renderer uploads it when it is drawn.
/// It is filtered smoothly at any size, and clamped at its edges unless it is drawn with `Paint::repeat`.
class Texture {
public:
    static constexpr int kMaxSide = 8192;
    static constexpr std::int64_t kMaxPixels = 32 << 20;
    static bool IsValidSize(std::int64_t width, std::int64_t height);

    /// These throw `std::invalid_argument` for a size below 1 or beyond the bounds, or bytes that do not match it.
    static TexturePtr Create(int width, int height, Pixel fill = {});
    static TexturePtr FromRgba(int width, int height, std::span<const std::uint8_t> rgba);

    /// Decodes a PNG or JPEG file, told by its content. Null for anything else, or if it is damaged or too large.
    /// May be called on any thread.
    static TexturePtr Decode(std::string_view bytes);
    static TexturePtr Decode(std::span<const std::uint8_t> bytes);
    std::string EncodePng() const;

    int Width() const { return width; }
    int Height() const { return height; }
    Vec2 Size() const { return Vec2(width, height); }

    std::span<const Pixel> Pixels() const { return pixels; }
    /// Coordinates outside the picture read its nearest edge.
    Pixel At(int x, int y) const;

    /// Changing the pixels does not by itself redraw the screen: call `Scene::MarkChanged` if they are on show.
    void Set(int x, int y, Pixel pixel);
    std::span<Pixel> EditPixels() { return EditRows(0, height); }
    std::span<Pixel> EditRows(int first, int count);

    /// A copy of another size; shrinking averages, so that it stays smooth.
    TexturePtr Resized(int newWidth, int newHeight) const;

    /// Promises that it is never drawn much below its own size, which spares the smaller copies made for that.
    void DisableMipmaps() { mipmaps = false; }

private:
    friend class GpuTextures;
    Texture(int width, int height, Pixel fill);

    int width, height;
    std::vector<Pixel> pixels;
    bool mipmaps = true;
    /// The rows edited since the last upload.
    int editedBegin = 0, editedEnd = 0;
};

}  // namespace zelto
