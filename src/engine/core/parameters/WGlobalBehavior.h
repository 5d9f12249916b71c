#pragma once

#include "engine/core/WBehavior.h"
#include "engine/core/protocol/ILinkableBehavior.h"

namespace zelto {

/// A global parameter: a named value that belongs to no scene object, and that rules can test, change and pass on.
class WGlobalBehavior : public WBehavior, public ILinkableBehavior {
public:
    /// Files its descriptors under its name.
    void FixCategory() { ChangeCategoryName(BehaviorName()); }
};

/// A parameter that the engine fills by itself; it is never stored.
class WGlobalSystemBehavior : public WGlobalBehavior {};

}  // namespace zelto
