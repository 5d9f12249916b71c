#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/core/Maths.h"

namespace zelto {

class WBaseEnviromentManager;

/// Looks at a game in each frame, and answers where in the scene the mouse is held down, in metres, or that it is up.
using ScriptedPlayer = std::function<std::optional<Vec2>(WBaseEnviromentManager&)>;

/// A decent player of the sample game with that id.
ScriptedPlayer PlayerOf(std::string_view gameId);

}  // namespace zelto
