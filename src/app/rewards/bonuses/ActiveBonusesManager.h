#pragma once

#include <string>
#include <vector>

#include "platform/core/Services.h"
#include "server/UserData.h"

namespace zelto {

/// The extra lives that the server has granted the player of its own accord.
class ActiveBonusesManager : public Tracked {
public:
    struct Bonus {
        /// Pads `grantTime` with zeros to six decimals.
        Bonus(BonusType type, std::string grantTime);

        BonusType type;
        std::string date;
    };

    static ActiveBonusesManager& I() { return Service<ActiveBonusesManager>(); }

    /// Reads the newest bonus, and answers whether the player has yet to be told of it. It counts as told from then on.
    Task<bool> LoadBonuses();
    /// Of the last load, at most one: what it read, and that if the player had yet to be told of it.
    const std::vector<Bonus>& Bonuses() const { return bonuses; }
    const std::vector<Bonus>& NewBonuses() const { return newBonuses; }

private:
    std::vector<Bonus> bonuses, newBonuses;
};

}  // namespace zelto
