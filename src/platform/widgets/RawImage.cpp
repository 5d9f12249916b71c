/*
 * Draws a texture as one box over the node's rectangle, with opacity scaling only the tinted
 * colour's alpha.
 */
#include "platform/widgets/RawImage.h"

#include "platform/graphics/DrawList.h"

namespace zelto {

void RawImage::Draw(DrawList& list, float opacity) {
    if (!texture) return;
    const Color shown = GetColor() * Tint();
    list.DrawBox({.rect = GetRect().LocalRect(), .texture = texture, .uv = uv},
                 {.color = shown.WithAlpha(shown.a * opacity)});
}

}  // namespace zelto
