#include "app/competitions/leaderboards/LeaderboardTitles.h"

#include <regex>

#include "app/competitions/catalogue/CompetitonWexors.h"
#include "app/lobby/tiles/LobbyUtils.h"

namespace zelto::LeaderboardTitles {

std::string GetCleanerWexorName(const std::string& name) {
    return std::regex_replace(name, std::regex(R"(\[(mini|small|wide|lobby_[0-9]{1,20})\])"), "");
}

LobbyTileTypes GetWexorLeaderboardType(const ZeltoBuilder::ApiDataWexorHeader& header) {
    for (const WexorPtr& wexor : CompetitonWexors::I().CurrentWexors()) {
        if (wexor->header.url == header.url) return LobbyUtils::GetLobbyFeedTileType(wexor->header.tagList);
    }
    return LobbyTileTypes::Normal;
}

std::string GetGameType(LobbyTileTypes type) {
    using enum LobbyTileTypes;
    constexpr auto kStoreSubOnly = static_cast<LobbyTileTypes>(7);
    if (type == Normal || type == FirstTime || type == NormalNoSubmit) return "MAIN GAME";
    if (type == SubOnly || type == kStoreSubOnly || type == SubOnlyNoSubmit) return "SUB GAME";
    return type == Just4Fun ? "JUST FOR FUN GAME" : "";
}

}  // namespace zelto::LeaderboardTitles
