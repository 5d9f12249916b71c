#pragma once

#include "app/lobby/tiles/GameListTab.h"

namespace zelto {

/// The tournaments and feed banners of the backend's configuration, the lightest first.
class ArcadeTournamentTab final : public GameListTab {
public:
    static void Describe(Fields<ArcadeTournamentTab>& layout);

private:
    void BuildTiles() override;
    bool CountsAsGame(LobbyTileTypes kind) const override {
        return kind == LobbyTileTypes::Normal || kind == LobbyTileTypes::Banner;
    }

    LobbyTile& CreateTile(const Template& tileTemplate, const Json& document);
    void CreateBanner(const Json& banner);
    void Resort();

    Template normalTile, bannerTile;
    /// Stays below the tiles.
    Ref<Node> footer;
};

/// Offers to enter the code of a private game.
class TournamentLockOverlay final : public Component {
public:
    static void Describe(Fields<TournamentLockOverlay>& layout);

private:
    static void OnButtonEnterSecretGameClicked();
};

/// Tells how tournaments work.
class UnlockTournamentPopOver final : public Component {
public:
    static void Describe(Fields<UnlockTournamentPopOver>& layout);

private:
    static void OnButtonLetsGoClicked();
};

}  // namespace zelto
