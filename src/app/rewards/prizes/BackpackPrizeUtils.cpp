/*
 * Keeps two separate sets of prize codes. The cached set is a snapshot of the inventory against
 * which IsNewPrize and FindNowCompletedPrizeSet compare the present one; it lives in memory only,
 * so every prize counts as new until CacheUserInventory has run. The other set holds prizes
 * flagged for the backpack, is loaded from the preferences at construction and is written back on
 * each change.
 */
#include "app/rewards/prizes/BackpackPrizeUtils.h"

#include "platform/core/Preferences.h"
#include "server/backend/GamesparksConfigUpdater.h"
#include "server/backend/GamesparksCurrencyHelper.h"

namespace zelto {
namespace {

bool IsHeld(const std::string& prizeRef) {
    return GamesparksConfigUpdater::I().GetPrizeInUserInventoryWithPrizeRef(prizeRef).has_value();
}

}  // namespace

BackpackPrizeUtils::BackpackPrizeUtils() {
    for (const Json& prize : Json::Parse(Service<Preferences>().GetString(kNewPrizesKey)).Items()) {
        newPrizes.insert(prize.AsString());
    }
}

int BackpackPrizeUtils::TicketBonusOf(const Json& prizeSet) {
    // Copied out by value, since the perk it is read from is a temporary.
    const Json effect =
        GamesparksConfigUpdater::I().GetPerkWithPerkRef(prizeSet["perk"].AsString()).value_or(Json())["effect"];
    return effect["item"].AsString() == GamesparksCurrencyHelper::kTicketCode ? effect["amount"].AsInt() : 0;
}

int BackpackPrizeUtils::OwnedAmount(const std::string& prizeRef) {
    return GamesparksConfigUpdater::I()
        .GetPrizeInUserInventoryWithPrizeRef(prizeRef)
        .value_or(Json())["amount"]
        .AsInt();
}

void BackpackPrizeUtils::CacheUserInventory() {
    // Prizes no longer held must not linger from an earlier snapshot.
    cachedPrizes.clear();
    for (const Json& held : GamesparksConfigUpdater::I().UserInfos()["userInventoryInfos"]["prizes"].Items()) {
        cachedPrizes.insert(held["item"].AsString());
    }
}

bool BackpackPrizeUtils::IsNewPrize(const std::string& prizeRef) const {
    // A second copy of a prize held at the snapshot is therefore not new.
    return !IsHeld(prizeRef) || !cachedPrizes.contains(prizeRef);
}

std::optional<Json> BackpackPrizeUtils::FindNowCompletedPrizeSet() const {
    const auto isHeld = [](const Json& prize) { return IsHeld(prize.AsString()); };
    const auto isNew = [this](const Json& prize) { return IsNewPrize(prize.AsString()); };
    for (const Json& set :
         GamesparksConfigUpdater::I().Document(GamesparksConfigUpdater::Kind::PrizeSets)["prizeSets"].Items()) {
        const std::vector<Json> prizes = set["prizeReq"].Items();
        // If a set needs A and B, A was cached and B has just arrived, the set is returned; after
        // the next snapshot it no longer is. A set without requirements is never returned, as
        // any_of is false for an empty list.
        if (std::ranges::all_of(prizes, isHeld) && std::ranges::any_of(prizes, isNew)) return set;
    }
    return std::nullopt;
}

void BackpackPrizeUtils::FlagPrizeAsNew(const std::string& prizeRef) {
    newPrizes.insert(prizeRef);
    SaveNewPrizes();
    // Raised after saving, and also when the prize was flagged already.
    onNewPrizeCountChanged.Raise();
}

void BackpackPrizeUtils::ClearPrizes() {
    newPrizes.clear();
    SaveNewPrizes();
    onNewPrizeCountChanged.Raise();
}

void BackpackPrizeUtils::SaveNewPrizes() const {
    Service<Preferences>().SetString(kNewPrizesKey, Json::ArrayOf(newPrizes).Dump());
}

}  // namespace zelto
