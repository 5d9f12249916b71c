#include "app/competitions/tournaments/TournamentCost.h"

#include <algorithm>

#include "app/rewards/items/ArcadeItemUtils.h"
#include "server/backend/GamesparksConfigUpdater.h"

namespace zelto::TournamentCost {

bool UserHaveCurrency(const std::string& currencyName, int needCount) {
    return GamesparksConfigUpdater::I().GetCurrencyAmount(currencyName) >= needCount;
}

bool CanPay(const Json& tournament) {
    return std::ranges::all_of(tournament["cost"].Items(), [](const Json& cost) {
        return UserHaveCurrency(cost["currency"].AsString(), cost["amount"].AsInt());
    });
}

bool IsCounted(const std::string& currency) {
    if (ArcadeItemUtils::IsSouvenir(currency) || ArcadeItemUtils::IsPrize(currency)) return false;
    const std::string name = ArcadeItemUtils::GetCurrencyName(currency);
    return !name.starts_with("Gacha Box") && name != "Unlock Stage";
}

}  // namespace zelto::TournamentCost
