#include "app/competitions/leaderboards/LeaderboardTitles.h"

#include "app/competitions/catalogue/CompetitonWexors.h"
#include "app/lobby/tiles/LobbyTileForm.h"
#include "app/lobby/tiles/LobbyUtils.h"
#include "app/lobby/tiles/NameTags.h"

namespace zelto::LeaderboardTitles {

std::string GetCleanerWexorName(const std::string& name) {
    return NameTags::WithoutLobbyTags(LobbyTileForm::WithoutFormTags(name));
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
