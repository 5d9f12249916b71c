/*
 * Compares the balances copied at construction with the current ones, and reports no change until
 * the player state's revision has moved.
 */
#include "server/backend/WalletSnapshot.h"

#include "server/backend/GamesparksConfigUpdater.h"

namespace zelto {
namespace {

Json Balances() {
    return GamesparksConfigUpdater::I().UserInfos()["currencyInfos"];
}

}  // namespace

WalletSnapshot::WalletSnapshot() : balances(Balances()), revision(GamesparksConfigUpdater::I().PlayerStateRevision()) {}

bool WalletSnapshot::ShowsChange(const std::string& currency, int change) const {
    if (GamesparksConfigUpdater::I().PlayerStateRevision() == revision) return false;
    if (!balances.Has(currency)) return change > 0;
    const int now = Balances()[currency].AsInt();
    const int before = balances[currency].AsInt();
    // From 100, spending 30 shows at 70 or less, and gaining 30 at 130 or more.
    return change < 0 ? now <= before + change : now >= before + change;
}

}  // namespace zelto
