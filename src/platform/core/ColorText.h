#pragma once

#include <optional>
#include <string_view>

#include "platform/core/Maths.h"

namespace zelto {

/// Reads "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseHexColor(std::string_view text);

/// Also reads "#RGB", "#RGBA" and the basic colour names of HTML, in any case.
std::optional<Color> ParseHtmlColor(std::string_view text);

}  // namespace zelto
