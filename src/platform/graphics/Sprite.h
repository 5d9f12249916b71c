#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/graphics/Texture.h"

namespace zelto {

/// Distances inwards from the four sides of a rectangle.
struct Insets {
    bool operator==(const Insets&) const = default;

    float left = 0, bottom = 0, right = 0, top = 0;
};

class Sprite;
using SpritePtr = std::shared_ptr<Sprite>;

/// A picture with a pivot and a size in scene units. It is made of a texture or of built-in vector art.
class Sprite {
public:
    static constexpr float kDefaultPixelsPerUnit = 100;

    /// Shows the whole texture; null for a null texture.
    static SpritePtr Create(TexturePtr texture, Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = kDefaultPixelsPerUnit);
    /// For built-in art only; null if it cannot be read. It is rasterised at whatever size it is shown.
    static SpritePtr FromSvg(std::string svg);
    /// The built-in picture at a resource path without its extension ("Sprites/DefaultButton"), or null.
    /// Everyone who loads a path shares one sprite; `Copy` it before changing it.
    static SpritePtr Load(std::string_view path);

    SpritePtr Copy() const { return SpritePtr(new Sprite(*this)); }

    /// The picture at its own size.
    const TexturePtr& GetTexture() const { return texture; }
    /// The picture best suited to cover `pixels` on screen.
    const TexturePtr& TextureFor(Vec2 pixels) const;

    Vec2 PixelSize() const { return texture->Size(); }
    /// In scene units.
    Vec2 Size() const { return PixelSize() / pixelsPerUnit; }
    /// In scene units, with the pivot at the origin.
    Rect Bounds() const { return Rect::FromCorners(-pivot * Size(), (1.0f - pivot) * Size()); }

    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = kDefaultPixelsPerUnit;
    /// The margins, in the picture's pixels, that keep their size when it is drawn in nine slices.
    Insets border;

private:
    Sprite() = default;

    TexturePtr texture;
    std::string svg;
    /// Rasterisations of `svg`, by step of scale.
    mutable std::map<int, TexturePtr> rasters;
};

}  // namespace zelto
