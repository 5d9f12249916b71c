#pragma once

#include <string>

namespace sandbox {

/// A small creature's portrait as SVG; its colours, ears, eyes and mouth follow from `number`.
std::string AvatarSvg(unsigned number);

}  // namespace sandbox
