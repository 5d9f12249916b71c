#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/core/Json.h"
#include "platform/core/Services.h"

namespace zelto {

/// Tells the prizes just won from those held before, and keeps those that the player has not seen in the backpack,
/// also across restarts, until the backpack is opened.
class BackpackPrizeUtils {
public:
    static constexpr std::string_view kNewPrizesKey = "newPrizes";

    BackpackPrizeUtils();

    static BackpackPrizeUtils& I() { return Service<BackpackPrizeUtils>(); }
    /// The tickets that a prize set's perk adds to every run; 0 for a perk that gives something else.
    static int TicketBonusOf(const Json& prizeSet);
    /// How many of that prize the player holds.
    static int OwnedAmount(const std::string& prizeRef);

    /// Remembers the prizes held now. Call it just before a purchase or a run's rewards.
    void CacheUserInventory();
    /// False only for a prize that was held then and is held now; one that has not arrived yet counts as new.
    bool IsNewPrize(const std::string& prizeRef) const;
    /// The first set of which all prizes are held and at least one is new.
    std::optional<Json> FindNowCompletedPrizeSet() const;

    const std::set<std::string>& NewPrizes() const { return newPrizes; }
    void FlagPrizeAsNew(const std::string& prizeRef);
    void ClearPrizes();

    Event<> onNewPrizeCountChanged;

private:
    void SaveNewPrizes() const;

    std::set<std::string> newPrizes;
    std::set<std::string> cachedPrizes;
};

}  // namespace zelto
