/*
 * Keeps an OpenGL texture for each `Texture` that was drawn and refreshes it when pixels were
 * edited. `Prepare` and `Bind` look copies up in the same map; `Bind` creates the storage and
 * hands edited rows to `Upload`, which premultiplies and sends them and rebuilds any mipmaps.
 * `Upload` writes to whatever texture is bound, so the copy must be bound before it runs. The GL
 * calls need the context to be current.
 */
#include "platform/graphics/gl/GpuTextures.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <span>
#include <vector>

namespace zelto {
namespace {

// Adding 127 before the division rounds to the nearest value: a channel of 10 at alpha 50 gives
// 627 / 255 = 2, where plain truncation gives 1. Opaque pixels would come out unchanged, so they
// are skipped.
std::vector<Pixel> Premultiplied(std::span<const Pixel> pixels) {
    std::vector<Pixel> result(pixels.begin(), pixels.end());
    for (Pixel& pixel : result) {
        if (pixel.a == 255) continue;
        pixel.r = static_cast<std::uint8_t>((pixel.r * pixel.a + 127) / 255);
        pixel.g = static_cast<std::uint8_t>((pixel.g * pixel.a + 127) / 255);
        pixel.b = static_cast<std::uint8_t>((pixel.b * pixel.a + 127) / 255);
    }
    return result;
}

/// Each pixel the mean of a square of four; the last row or column of an odd size counts twice.
std::vector<Pixel> HalfSize(const std::vector<Pixel>& pixels, glm::ivec2 size, glm::ivec2 half) {
    std::vector<Pixel> result(static_cast<std::size_t>(half.x) * half.y);
    // The clamp matters once a side is down to 1: the right neighbour of column 0 is then column 0
    // again.
    const auto at = [&](int x, int y) -> const Pixel& {
        return pixels[static_cast<std::size_t>(std::min(y, size.y - 1)) * size.x + std::min(x, size.x - 1)];
    };
    for (int y = 0; y < half.y; ++y) {
        for (int x = 0; x < half.x; ++x) {
            const Pixel* four[] = {&at(2 * x, 2 * y), &at(2 * x + 1, 2 * y), &at(2 * x, 2 * y + 1),
                                   &at(2 * x + 1, 2 * y + 1)};
            // Adding 2 rounds to the nearest value: 1, 2, 2 and 2 make 7, and 9 / 4 gives 2. The
            // pixels are already premultiplied, so a fully transparent one adds no colour to the
            // mean.
            const auto mean = [&](std::uint8_t Pixel::*channel) {
                return static_cast<std::uint8_t>(
                    (four[0]->*channel + four[1]->*channel + four[2]->*channel + four[3]->*channel + 2) / 4);
            };
            result[static_cast<std::size_t>(y) * half.x + x] = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b),
                                                                mean(&Pixel::a)};
        }
    }
    return result;
}

}  // namespace

void GpuTextures::Bind(const TexturePtr& texture, bool repeat) {
    Copy& copy = copies[texture.get()];
    if (!copy.name) glGenTextures(1, &copy.name);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    // True for a new entry, and also when a new texture has the address of one that died before
    // `Sweep` ran. The GL name is then used again with fresh storage.
    if (copy.original.expired()) {
        copy.original = texture;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width, texture->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture->mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
        texture->EditPixels();
    }
    if (texture->editedBegin != texture->editedEnd) Upload(*texture);
    // `repeats` mirrors the wrap mode of the GL texture. It starts as true because GL_REPEAT is
    // GL's default, so the parameters are set only on a change.
    if (std::exchange(copy.repeats, repeat) != repeat) {
        for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
            glTexParameteri(GL_TEXTURE_2D, axis, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        }
    }
}

bool GpuTextures::Prepare(const TexturePtr& texture) {
    const auto known = copies.find(texture.get());
    const bool isKnown = known != copies.end() && !known->second.original.expired();
    if (isKnown && texture->editedBegin == texture->editedEnd) return false;
    // Passing on the current wrap mode of a known copy avoids switching it here and back at the
    // draw.
    Bind(texture, isKnown && known->second.repeats);
    return true;
}

void GpuTextures::Upload(Texture& texture) {
    const int first = texture.editedBegin, count = texture.editedEnd - first;
    texture.editedBegin = texture.editedEnd = 0;
    if (!texture.mipmaps) {
        const auto rows = Premultiplied(texture.Pixels().subspan(first * texture.width, count * texture.width));
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, texture.width, count, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
        return;
    }
    // The smaller pictures are made here rather than by the driver, which on some takes a tenth of a second for the
    // first of a size and waits for the frame being drawn.
    std::vector<Pixel> level = Premultiplied(texture.Pixels());
    glm::ivec2 size(texture.width, texture.height);
    // Only the edited rows of the full size are sent, but the whole picture was converted because
    // the smaller levels are made from all of it.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, size.x, count, GL_RGBA, GL_UNSIGNED_BYTE,
                    level.data() + static_cast<std::size_t>(first) * size.x);
    // An 8 by 2 picture gives 4 by 1, 2 by 1 and 1 by 1. The chain must reach 1 by 1, or GL counts
    // the texture as incomplete under a mipmap filter.
    for (int index = 1; size.x > 1 || size.y > 1; ++index) {
        const glm::ivec2 half = glm::max(size / 2, glm::ivec2(1));
        level = HalfSize(level, size, half);
        size = half;
        glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
    }
}

void GpuTextures::Sweep() {
    std::erase_if(copies, [](const auto& entry) {
        const Copy& copy = entry.second;
        if (copy.original.expired()) glDeleteTextures(1, &copy.name);
        return copy.original.expired();
    });
}

}  // namespace zelto
