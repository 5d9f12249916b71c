/*
 * Makes turned and mirrored copies of textures, finds nodes by name and converts world rectangles
 * to screen pixels. For the copies, a shared helper walks the target and asks a function which
 * source pixel belongs at each position.
 */
#include "foundation/Extensions.h"

#include "platform/graphics/Camera.h"
#include "platform/graphics/Screen.h"
#include "platform/scene/Node.h"

namespace zelto::Extensions {
namespace {

// Writes row by row with x running fastest, so it relies on the pixels lying in that order.
template <class PixelAt>
TexturePtr Painted(int width, int height, PixelAt pixelAt) {
    TexturePtr result = Texture::Create(width, height);
    auto pixel = result->EditPixels().begin();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) *pixel++ = pixelAt(x, y);
    }
    return result;
}

}  // namespace

TexturePtr Rotate(const Texture& tex, bool clockwise) {
    return Painted(tex.Height(), tex.Width(), [&](int x, int y) {
        // Here x and y are target positions. Turning a texture 2 wide and 3 high clockwise fills
        // target (0, 0) from source (1, 0).
        return clockwise ? tex.At(tex.Width() - 1 - y, x) : tex.At(y, tex.Height() - 1 - x);
    });
}

TexturePtr FlipTexture(const Texture& tex, bool upSideDown) {
    return Painted(tex.Width(), tex.Height(), [&](int x, int y) {
        return upSideDown ? tex.At(x, tex.Height() - 1 - y) : tex.At(tex.Width() - 1 - x, y);
    });
}

Node* Search(Node& target, std::string_view name) {
    return target.FindIf([name](Node& node) { return node.Name() == name; }, Search::IncludeInactive);
}

Rect ToScreenSpace(const Rect& bounds, const Camera& camera) {
    const Vec3 topLeft = camera.WorldToScreenPoint({bounds.Min().x, bounds.Max().y, 0});
    const Vec3 bottomRight = camera.WorldToScreenPoint({bounds.Max().x, bounds.Min().y, 0});
    // Screen points count y from the bottom, the result from the top: on a screen 1000 high, a top
    // edge at 800 becomes 200.
    return {topLeft.x, Screen::I().Size().y - topLeft.y, bottomRight.x - topLeft.x, topLeft.y - bottomRight.y};
}

}  // namespace zelto::Extensions
