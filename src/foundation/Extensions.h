#pragma once

#include <string_view>

#include "platform/core/Maths.h"
#include "platform/graphics/Texture.h"

namespace zelto {

class Camera;
class Node;

namespace Extensions {

/// A copy turned a quarter turn, as seen on screen.
TexturePtr Rotate(const Texture& tex, bool clockwise);
/// A copy mirrored top to bottom, or else left to right.
TexturePtr FlipTexture(const Texture& tex, bool upSideDown);

/// The first node called `name` in the subtree of `target`, itself included; depth first, active or not.
Node* Search(Node& target, std::string_view name);

/// Where the world rectangle `bounds` lies on the screen, in pixels from the top left.
Rect ToScreenSpace(const Rect& bounds, const Camera& camera);

}  // namespace Extensions
}  // namespace zelto
