#pragma once

#include <string>
#include <vector>

#include "foundation/LobbyTileTypes.h"

/// The kind of a competition's tile. It is the third field of the first tag, "a:b:kind", in any case;
/// whatever is not known gives `Normal`.
namespace zelto::LobbyUtils {

LobbyTileTypes GetLobbyFeedTileType(const std::vector<std::string>& tags);
LobbyTileTypes GetLobbyStoreTileType(const std::vector<std::string>& tags);

}  // namespace zelto::LobbyUtils
