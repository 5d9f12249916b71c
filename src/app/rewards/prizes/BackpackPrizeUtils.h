#pragma once

#include <string>
#include <vector>
#include "platform/core/Event.h"
#include "platform/core/Services.h"

namespace zelto {

/// Knows which prizes were won since the player last looked into the backpack.
class BackpackPrizeUtils {
public:
    static BackpackPrizeUtils& I() { return Service<BackpackPrizeUtils>(); }

    std::vector<std::string> newPrizes;
    Event<> onNewPrizeCountChanged;
};

}  // namespace zelto
