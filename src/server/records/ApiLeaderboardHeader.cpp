/*
 * Fills the three leaderboard texts by position, from a game object or from given values,
 * replacing all of them at once, defaults included.
 */
#include "server/records/ApiLeaderboardHeader.h"

namespace zelto::ZeltoBuilder {

ApiLeaderboardHeader ApiLeaderboardHeader::Create(const Json& jsonData) {
    return {jsonData["leaderboard_type"].AsString(), jsonData["leaderboard_sorting"].AsString(),
            jsonData["leaderboard_prefix"].AsString()};
}

void ApiLeaderboardHeader::SaveHeader(std::string type, std::string sorting, std::string prefix) {
    *this = {std::move(type), std::move(sorting), std::move(prefix)};
}

}  // namespace zelto::ZeltoBuilder
