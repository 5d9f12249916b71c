#pragma once

#include <vector>
#include "platform/core/Services.h"
#include "server/UserData.h"

namespace zelto {

/// The bonuses that the server has granted the player.
class ActiveBonusesManager : public Tracked {
public:
    struct Bonus {
        BonusType type;
    };

    static ActiveBonusesManager& I() { return Service<ActiveBonusesManager>(); }

    /// Answers whether there is one that was not shown before.
    Task<bool> LoadBonuses() { co_return false; }
    const std::vector<Bonus>& NewBonuses() const { return newBonuses; }

private:
    std::vector<Bonus> newBonuses;
};

}  // namespace zelto
