/*
 * Makes sprites from textures or SVG text and picks the texture to show at a given size. Vector
 * art keeps its source, and `TextureFor` rasterises it on demand and keeps one result for each
 * step of scale; other sprites have a single texture.
 */
#include "platform/graphics/Sprite.h"

#include <cmath>

#include "platform/core/Files.h"
#include "platform/core/Resources.h"
#include "platform/core/Services.h"
#include "platform/graphics/ImageCodecs.h"

namespace zelto {
namespace {

/// Vector art is rasterised at this many scales for each doubling, so that an animation does not ask for a new one
/// in every frame.
constexpr float kStepsPerDoubling = 4;
constexpr float kSmallestRaster = 8, kLargestRaster = 2560;

}  // namespace

SpritePtr Sprite::Create(TexturePtr texture, Vec2 pivot, float pixelsPerUnit) {
    if (!texture) return nullptr;
    SpritePtr sprite(new Sprite);
    sprite->texture = std::move(texture);
    sprite->pivot = pivot;
    sprite->pixelsPerUnit = pixelsPerUnit;
    return sprite;
}

SpritePtr Sprite::FromSvg(std::string svg) {
    auto sprite = Create(ImageCodecs::RasteriseSvg(svg, 0));
    if (sprite) sprite->svg = std::move(svg);
    return sprite;
}

SpritePtr Sprite::Load(std::string_view path) {
    return Service<Resources>().Load<Sprite>(path, {".svg", ".png", ".jpg"}, [](const std::filesystem::path& file) {
        std::string bytes = Files::ReadText(file).value_or("");
        return file.extension() == ".svg" ? FromSvg(std::move(bytes)) : Create(Texture::Decode(bytes));
    });
}

const TexturePtr& Sprite::TextureFor(Vec2 pixels) const {
    if (svg.empty()) return texture;
    const Vec2 size = PixelSize();
    const float side = std::max(size.x, size.y);
    const float wanted = std::max(std::abs(pixels.x) / size.x, std::abs(pixels.y) / size.y);
    if (std::isnan(wanted)) return texture;
    // The lower bound also keeps the scale above zero, where the logarithm would be infinite.
    const float scale = std::clamp(wanted, kSmallestRaster / side, kLargestRaster / side);
    // Art 100 pixels wide shown at 150 has a scale of 1.5, which is 2.34 steps and rounds up to 3,
    // giving a raster 168 wide. The small subtraction stops a rounding error from pushing an exact
    // step to the next.
    const int step = static_cast<int>(std::ceil(std::log2(scale) * kStepsPerDoubling - 0.01f));
    if (step == 0) return texture;

    TexturePtr& raster = rasters[step];
    if (!raster) {
        const float width = std::max(std::round(size.x * std::exp2(step / kStepsPerDoubling)), 1.0f);
        raster = ImageCodecs::RasteriseSvg(svg, static_cast<int>(width));
    }
    // A failed raster stays null in the map, so the next call tries again.
    return raster ? raster : texture;
}

}  // namespace zelto
