#pragma once

#include <string>
#include <string_view>

#include "platform/graphics/Texture.h"

/// The picture file formats behind `Texture` and `Sprite`.
namespace zelto::ImageCodecs {

/// PNG or JPEG. The size is read from the header and checked before anything is decoded. Null on failure.
TexturePtr Decode(std::string_view bytes);
/// Frees what the codecs keep for the calling thread, such as its last error.
void EndThread();
std::string EncodePng(const Texture& texture);
/// At `width` pixels across, or at its own size for 0. Null on failure.
TexturePtr RasteriseSvg(std::string_view svg, int width);

}  // namespace zelto::ImageCodecs
