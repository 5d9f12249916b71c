#pragma once

#include <string>
#include "foundation/LocalSingletonBehaviour.h"

namespace zelto {

/// Leads a deep link to its screen.
class DeepLinkScreenManager final : public LocalSingletonBehaviour<DeepLinkScreenManager> {
public:
    /// Handles the pending link, and answers whether there was one.
    bool CheckDeepLink() { return false; }
    void ForceLink(const std::string& /*link*/) {}
};

}  // namespace zelto
