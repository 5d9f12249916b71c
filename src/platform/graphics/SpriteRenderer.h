#pragma once

#include "platform/graphics/Drawable.h"
#include "platform/graphics/Paint.h"
#include "platform/graphics/Sprite.h"

namespace zelto {

/// Shows a sprite with its pivot at the node. A negative scale mirrors it.
class SpriteRenderer final : public Drawable {
public:
    const SpritePtr& GetSprite() const { return sprite; }
    void SetSprite(const SpritePtr& value) { Change(sprite, value); }
    Color GetColor() const { return paint.color; }
    void SetColor(Color color) { Change(paint.color, color); }
    void SetBlend(Blend blend) { Change(paint.blend, blend); }
    /// From 0 (full colour) to 1 (fully grey).
    void SetGrey(float amount) { Change(paint.grey, amount); }
    /// Added to the texture coordinates, which wrap: the picture scrolls inside its outline.
    Vec2 UvOffset() const { return uvOffset; }
    void SetUvOffset(Vec2 offset) { Change(uvOffset, offset); }

    void Draw(DrawList& list) override;
    std::optional<Rect> LocalBounds() const override;

private:
    SpritePtr sprite;
    Paint paint;
    Vec2 uvOffset{0, 0};
};

}  // namespace zelto
