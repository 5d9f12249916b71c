#pragma once

#include "platform/scene/Task.h"

namespace zelto {

/// Asks the server for the lowest build number that it accepts, which `ApiConsts::IsUpdateRequired` goes by from then
/// on. False, and no change, when no usable answer came.
Task<bool> LoadAdminAPIVersion();

}  // namespace zelto
