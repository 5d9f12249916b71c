/*
 * Resamples pictures. `Crop` goes through the target's pixels in rows and blends each from four
 * neighbouring source pixels. `Thumbnail` shrinks a large picture with `Resized` first, because
 * four neighbours would skip pixels in a strong reduction, and then leaves the square cut to
 * `Crop`.
 */
#include "foundation/Texture2DExtensions.h"

#include <algorithm>

namespace zelto::Texture2DExtensions {
namespace {

Vec4 Channels(Pixel pixel) {
    return Vec4(pixel.r, pixel.g, pixel.b, pixel.a);
}

Pixel Bilinear(const Texture& source, Vec2 position) {
    const glm::ivec2 first(position);
    const Vec2 share = position - Vec2(first);
    const auto alongRow = [&](int y) {
        return Lerp(Channels(source.At(first.x, y)), Channels(source.At(first.x + 1, y)), share.x);
    };
    const glm::vec<4, std::uint8_t> blend(Lerp(alongRow(first.y), alongRow(first.y + 1), share.y));
    return {blend.r, blend.g, blend.b, blend.a};
}

}  // namespace

TexturePtr Crop(const Texture& source, int targetWidth, int targetHeight) {
    TexturePtr result = Texture::Create(targetWidth, targetHeight);
    const Vec2 size = source.Size();
    const Vec2 target = result->Size();
    const float aspect = target.x / target.y;
    const bool isWider = size.x / size.y > aspect;
    const float scale = isWider ? target.y / size.y : target.x / size.x;
    // Only the side that is too long loses anything. For 400 by 200 cut to 100 by 100, the scale
    // is 0.5, the excess 200 and the offset 100, so target column 99 reads source column 298.
    const Vec2 excess = isWider ? Vec2(size.x - aspect * size.y, 0) : Vec2(0, size.y - size.x / aspect);
    const Vec2 offset = glm::trunc(excess / 2.0f);

    auto pixel = result->EditPixels().begin();
    for (int y = 0; y < targetHeight; ++y) {
        for (int x = 0; x < targetWidth; ++x) *pixel++ = Bilinear(source, offset + Vec2(x, y) / scale);
    }
    return result;
}

TexturePtr Thumbnail(const Texture& source, int edge) {
    const int shorter = std::min(source.Width(), source.Height());
    if (shorter <= edge) return Crop(source, edge, edge);
    // The shorter side becomes `edge`: 1000 by 500 at 100 gives 200 by 100.
    const auto scaled = [&](int side) { return std::max(edge, side * edge / shorter); };
    return Crop(*source.Resized(scaled(source.Width()), scaled(source.Height())), edge, edge);
}

}  // namespace zelto::Texture2DExtensions
