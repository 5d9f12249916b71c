#pragma once

#include "app/lobby/tiles/GameListTab.h"

namespace zelto {

/// The tournaments and banners of the backend's configuration.
class ArcadeTournamentTab final : public GameListTab {
    void BuildTiles() override {}
    bool CountsAsGame(LobbyTileTypes kind) const override {
        return kind == LobbyTileTypes::Normal || kind == LobbyTileTypes::Banner;
    }
};

}  // namespace zelto
