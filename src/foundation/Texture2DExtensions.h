#pragma once

#include "platform/graphics/Texture.h"

namespace zelto::Texture2DExtensions {

/// A copy cut around its centre to the target's proportions, and resized to the target size.
TexturePtr Crop(const Texture& source, int targetWidth, int targetHeight);

}  // namespace zelto::Texture2DExtensions
