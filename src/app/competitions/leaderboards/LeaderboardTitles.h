#pragma once

#include <string>

#include "foundation/LobbyTileTypes.h"
#include "server/records/ApiDataWexorHeader.h"

/// What a leaderboard page calls its competition.
namespace zelto::LeaderboardTitles {

/// Without the tags of the tile's form and of the lobby's version.
std::string GetCleanerWexorName(const std::string& name);
/// The kind of its feed tile; `Normal` when it has none.
LobbyTileTypes GetWexorLeaderboardType(const ZeltoBuilder::ApiDataWexorHeader& header);
/// Empty for the kinds that are no game.
std::string GetGameType(LobbyTileTypes type);
/// The score that reaches its top 20 percent, shown as its board shows values, or that it has too few players to tell.
/// Call it when that competition's statistics have just been loaded.
std::string Top20Text(const ZeltoBuilder::ApiDataWexorHeader& header);

}  // namespace zelto::LeaderboardTitles
