#pragma once

#include "platform/widgets/Graphic.h"

namespace zelto {

/// A texture, or a part of one, stretched over the rectangle. Without one it shows nothing.
class RawImage final : public Graphic {
public:
    const TexturePtr& GetTexture() const { return texture; }
    void SetTexture(TexturePtr value) { Change(texture, value); }
    Rect UvRect() const { return uv; }
    void SetUvRect(Rect value) { Change(uv, value); }

    void Draw(DrawList& list, float opacity) override;

private:
    TexturePtr texture;
    Rect uv{0, 0, 1, 1};
};

}  // namespace zelto
