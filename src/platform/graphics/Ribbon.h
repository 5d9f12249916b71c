#pragma once

#include <span>

#include "platform/graphics/Drawable.h"
#include "platform/graphics/Paint.h"

namespace zelto {

/// What lines and trails share: a width and a colour that change from start to end. Widths are in scene units,
/// whatever the node's scale.
class Ribbon : public Drawable {
public:
    float StartWidth() const { return startWidth; }
    void SetStartWidth(float width) { Change(startWidth, width); }
    float EndWidth() const { return endWidth; }
    void SetEndWidth(float width) { Change(endWidth, width); }
    void SetWidth(float width);

    Color StartColor() const { return startColor; }
    void SetStartColor(Color color) { Change(startColor, color); }
    Color EndColor() const { return endColor; }
    void SetEndColor(Color color) { Change(endColor, color); }
    void SetColor(Color color);

    /// Multiplies both colours.
    Color Tint() const { return paint.color; }
    void SetTint(Color color) { Change(paint.color, color); }
    Blend GetBlend() const { return paint.blend; }
    void SetBlend(Blend blend) { Change(paint.blend, blend); }
    /// Stretched from the start (u = 0) to the end; may be null.
    const TexturePtr& GetTexture() const { return texture; }
    void SetTexture(const TexturePtr& value) { Change(texture, value); }

protected:
    void DrawThrough(DrawList& list, std::span<const Vec2> worldPoints, bool loop) const;

private:
    float startWidth = 1, endWidth = 1;
    Color startColor, endColor;
    Paint paint;
    TexturePtr texture;
};

}  // namespace zelto
