#pragma once

#include "platform/scene/Task.h"

namespace zelto {

enum class VersionAnswer {
    Usable,
    /// A reply came, but an error or one that makes no sense.
    Unusable,
    /// None came: no connection, a time-out, or a reply that never came whole.
    Missing,
};

/// Asks the server for the lowest build number that it accepts, which `ApiConsts::IsUpdateRequired` goes by from then
/// on. Nothing changes unless the answer is usable.
Task<VersionAnswer> LoadAdminAPIVersion();

}  // namespace zelto
