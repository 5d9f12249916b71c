/*
 * Answers questions about the stored documents by searching their JSON lists from the front,
 * without changing them. Most lookups come down to `FirstWith`, which copies the first item whose
 * member equals a value. Others chain such searches: a mission lists the refs of its stages, each
 * ref leads to a stage's definition, and a ref's position in that list leads to the player's
 * progress on it. What is not found becomes an empty optional, 0, -1, false or an empty list, so
 * the chains need few checks of their own.
 */
#include <algorithm>

#include "platform/core/DateTime.h"
#include "server/backend/GamesparksConfigUpdater.h"

namespace zelto {
namespace {

using Found = GamesparksConfigUpdater::Found;

bool Holds(const Json& member, int number) {
    return member.AsInt() == number;
}

bool Holds(const Json& member, const std::string& text) {
    return member.AsString() == text;
}

template <class Value>
Found FirstWith(const Json& list, std::string_view key, const Value& value) {
    for (const Json& item : list.Items()) {
        // Cloned because the document's tree is shared by its readers: a caller may change the
        // result without changing the document.
        if (Holds(item[key], value)) return item.Clone();
    }
    return std::nullopt;
}

/// The first item with the greatest `key`, which has to be above 0.
Found FirstWithGreatest(const Json& list, std::string_view key) {
    int greatest = 0;
    for (const Json& item : list.Items()) greatest = std::max(greatest, item[key].AsInt());
    // Of the values 2, 5 and 5 this finds the first 5. With nothing above 0 it finds none, which
    // callers have to provide for where 0 is a real value.
    return greatest > 0 ? FirstWith(list, key, greatest) : std::nullopt;
}

// An object that was not found gives an empty list, so callers can go straight on to a bounds
// check or a search.
std::vector<Json> ListIn(const Found& object, std::string_view key) {
    return object ? (*object)[key].Items() : std::vector<Json>();
}

}  // namespace

Json GamesparksConfigUpdater::UserInfos() const {
    return Document(Kind::PlayerState)["userInfos"];
}

int GamesparksConfigUpdater::GetCurrencyAmount(const std::string& currency) const {
    return UserInfos()["currencyInfos"][currency].AsInt();
}

bool GamesparksConfigUpdater::UserHaveCurrency(const std::string& currency, int needCount) const {
    return GetCurrencyAmount(currency) >= needCount;
}

int GamesparksConfigUpdater::GetUserLevel() const {
    return UserInfos()["xpInfos"]["level"].AsInt();
}

Found GamesparksConfigUpdater::GetMissionWithNumber(int missionNumber) const {
    return FirstWith(Document(Kind::Missions)["missions"], "missionNumber", missionNumber);
}

// Looks for any higher number, not just the next one: with missions 1, 2 and 5, asking about 3
// gives true and asking about 5 gives false.
bool GamesparksConfigUpdater::AnyMoreMissionsExists(int missionNumber) const {
    return std::ranges::any_of(Document(Kind::Missions)["missions"].Items(),
                               [&](const Json& mission) { return mission["missionNumber"].AsInt() > missionNumber; });
}

Found GamesparksConfigUpdater::GetStageWithStageRef(const std::string& stageRef) const {
    return FirstWith(Document(Kind::Stages)["missionStages"], "stageRef", stageRef);
}

Found GamesparksConfigUpdater::GetStageWithMissionAndIndex(int missionNumber, int index) const {
    const std::vector<Json> stageRefs = ListIn(GetMissionWithNumber(missionNumber), "missionStages");
    // Also covers an unknown mission, whose list is empty and so has no valid index.
    if (index < 0 || index >= std::ssize(stageRefs)) return std::nullopt;
    return GetStageWithStageRef(stageRefs[index].AsString());
}

int GamesparksConfigUpdater::GetStageIndex(int missionNumber, const std::string& stageRef) const {
    const std::vector<Json> stageRefs = ListIn(GetMissionWithNumber(missionNumber), "missionStages");
    const auto found = std::ranges::find_if(stageRefs, [&](const Json& ref) { return Holds(ref, stageRef); });
    // For the refs a, b, c, looking for b gives 1, the number that the player's progress entries
    // carry as "stageIndex".
    return found == stageRefs.end() ? -1 : static_cast<int>(found - stageRefs.begin());
}

Found GamesparksConfigUpdater::GetPrizeWithPrizeRef(const std::string& prizeRef) const {
    return FirstWith(Document(Kind::Prizes)["prizes"], "prizeRef", prizeRef);
}

Found GamesparksConfigUpdater::GetPrizeSetWithPrizeSetRef(const std::string& prizeSetRef) const {
    return FirstWith(Document(Kind::PrizeSets)["prizeSets"], "prizeSetRef", prizeSetRef);
}

Found GamesparksConfigUpdater::GetPrizeSetWithPerkRef(const std::string& perkRef) const {
    // A prize set names its perk under "perk", while the perks' own list uses "perkRef". If
    // several sets share a perk, the first one is found.
    return FirstWith(Document(Kind::PrizeSets)["prizeSets"], "perk", perkRef);
}

Found GamesparksConfigUpdater::GetPerkWithPerkRef(const std::string& perkRef) const {
    return FirstWith(Document(Kind::Perks)["perks"], "perkRef", perkRef);
}

std::vector<Json> GamesparksConfigUpdater::GetRunningBanners(const std::string& placement) const {
    std::vector<Json> banners = Document(Kind::TournamentsAndBanners)["activeBanners"].Clone().Items();
    std::erase_if(banners, [&](const Json& banner) {
        // "endTime" is in Unix seconds, and a banner that ends at this very moment is dropped
        // already.
        return !Holds(banner["placement"], placement) ||
               DateTime::FromUnixSeconds(banner["endTime"].AsDouble()) <= DateTime::UtcNow();
    });
    return banners;
}

Found GamesparksConfigUpdater::GetMissionProgressWithNumber(int number) const {
    std::vector<Json> entries = UserInfos()["userMissionProgressInfos"].Items();
    // Turned round so that `FirstWith` finds the last entry: for missions 1, 2, 2 it gives the
    // second 2. Just this local list is reversed, not the document.
    std::ranges::reverse(entries);
    return FirstWith(Json::ArrayOf(entries), "missionNumber", number);
}

Found GamesparksConfigUpdater::GetCurrentMission() const {
    // If the highest mission has several entries this gives the first, whereas
    // `GetMissionProgressWithNumber` gives the last.
    return FirstWithGreatest(UserInfos()["userMissionProgressInfos"], "missionNumber");
}

int GamesparksConfigUpdater::GetLastMissionUnlockedNumber() const {
    return GetCurrentMission().value_or(Json())["missionNumber"].AsInt();
}

Found GamesparksConfigUpdater::GetCurrentStageInMission(int missionNumber) const {
    const std::vector<Json> stages = ListIn(GetMissionProgressWithNumber(missionNumber), "stageMissionProgress");
    if (stages.empty()) return std::nullopt;
    // Stage indexes start at 0, which `FirstWithGreatest` does not accept: a player with progress
    // on stage 0 alone gets the first entry through the fallback. With 0, 1 and 2 the entry of
    // stage 2 is found.
    return FirstWithGreatest(Json::ArrayOf(stages), "stageIndex").value_or(stages.front());
}

Found GamesparksConfigUpdater::GetStageProgressInMissionWithStageRef(int missionNumber,
                                                                     const std::string& stageRef) const {
    const int index = GetStageIndex(missionNumber, stageRef);
    const Found progress = GetMissionProgressWithNumber(missionNumber);
    // Without the check an unknown stage's -1 would be searched for as if it were an index.
    if (index < 0 || !progress) return std::nullopt;
    return FirstWith((*progress)["stageMissionProgress"], "stageIndex", index);
}

Found GamesparksConfigUpdater::GetPrizeInUserInventoryWithPrizeRef(const std::string& prizeRef) const {
    // Inventory entries hold the prize's ref under "item", not under "prizeRef".
    return FirstWith(UserInfos()["userInventoryInfos"]["prizes"], "item", prizeRef);
}

bool GamesparksConfigUpdater::HasSouvenir(const std::string& findSouvenir) const {
    return FirstWith(UserInfos()["userInventoryInfos"]["souvenirs"], "item", findSouvenir).has_value();
}

}  // namespace zelto
