#pragma once

#include "platform/graphics/Texture.h"

namespace zelto::Texture2DExtensions {

/// A copy cut around its centre to the target's proportions, and resized to the target size.
TexturePtr Crop(const Texture& source, int targetWidth, int targetHeight);
/// Its middle square at `edge` pixels a side. Unlike `Crop`, it averages what it shrinks, so that edges stay smooth.
TexturePtr Thumbnail(const Texture& source, int edge);

}  // namespace zelto::Texture2DExtensions
