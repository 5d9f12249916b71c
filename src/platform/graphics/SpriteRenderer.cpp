#include "platform/graphics/SpriteRenderer.h"

#include "platform/graphics/DrawList.h"

namespace zelto {

void SpriteRenderer::Draw(DrawList& list) {
    if (!sprite) return;
    Paint wrapping = paint;
    wrapping.repeat = uvOffset != Vec2(0);
    // The offset grows without end; only its fraction matters, and that stays precise.
    const Vec2 offset = glm::fract(uvOffset);
    list.DrawSprite(*sprite, sprite->Bounds(), wrapping, {}, {offset.x, offset.y, 1, 1});
}

std::optional<Rect> SpriteRenderer::LocalBounds() const {
    return sprite ? std::optional(sprite->Bounds()) : std::nullopt;
}

}  // namespace zelto
