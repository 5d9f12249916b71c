#pragma once

#include "platform/scene/Component.h"

namespace zelto {

/// Makes a one-way platform of those colliders on its node that are `UsedByEffector`: they are solid for what first
/// touches them from above. Whatever comes from below or from the side passes, unreported, until it is clear of them.
class PlatformEffector final : public Component {
public:
    /// Degrees by which "above" is turned from the body's own up.
    float rotationalOffset = 0;
};

}  // namespace zelto
