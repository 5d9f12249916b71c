#pragma once

#include "app/common/tiles/TileTab.h"

namespace zelto {

/// What the feed and the tournaments tab share: a list of games to compete in, under a header with two buttons.
class GameListTab : public TileTab {
public:
    static void Describe(Fields<GameListTab>& layout);

    /// How many of the tiles that it holds now count as games. The lobby shows no tab that has none.
    int GameTilesInited() const;

protected:
    virtual bool CountsAsGame(LobbyTileTypes kind) const = 0;

    void OnEnable() override;
    /// Shows `emptyNotice` exactly while there is no tile. Call it after adding or removing some.
    void UpdateEmptyNotice();

private:
    void OnClickGetMore();
    void OnClickPlayers();

    Ref<Node> unverifiedUserBlock;
    Ref<Node> emptyNotice;
};

}  // namespace zelto
