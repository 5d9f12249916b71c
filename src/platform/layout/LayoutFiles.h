#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/layout/LayoutElement.h"

namespace zelto {

/// Reads `assets/layouts/<path>.xml` as it is written.
LayoutElement ReadLayoutFile(std::string_view path);

/// The paths of the layouts in a folder of `assets/layouts` and below it, sorted; none when there is no such folder.
std::vector<std::string> ListLayoutFiles(std::string_view folder);

}  // namespace zelto
