/*
 * Compares each entry of the cost with the player's balance and stops at the first one that falls
 * short; an empty list counts as payable.
 */
#include "app/competitions/tournaments/TournamentCost.h"

#include <algorithm>

#include "server/backend/GamesparksConfigUpdater.h"

namespace zelto::TournamentCost {

bool CanPay(const Json& tournament) {
    return std::ranges::all_of(tournament["cost"].Items(), [](const Json& cost) {
        return GamesparksConfigUpdater::I().UserHaveCurrency(cost["currency"].AsString(), cost["amount"].AsInt());
    });
}

}  // namespace zelto::TournamentCost
