#pragma once

#include <string>

#include "platform/graphics/Texture.h"

namespace sandbox {

/// A GIF of the square frames that `strip` has side by side, ten to the second. Flat colours suit it best.
std::string AnimateStrip(const zelto::Texture& strip);

}  // namespace sandbox
