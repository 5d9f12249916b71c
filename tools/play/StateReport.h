#pragma once

#include "platform/core/Json.h"

namespace zelto {

class WBaseEnviromentManager;

/// The environment's objects with every property that has a value, as plain JSON: vectors, colours and rectangles are
/// arrays; objects, sounds and keys go by name.
Json ReportObjects(const WBaseEnviromentManager& environment);

}  // namespace zelto
