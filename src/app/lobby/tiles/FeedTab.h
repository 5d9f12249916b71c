#pragma once

#include "app/lobby/tiles/GameListTab.h"

namespace zelto {

struct CompetitionWexorsUpdate;

/// The competitions that run now, as tiles in the catalogue's order. It follows the catalogue's live refresh.
/// A name with tags such as "[lobby_2]" gets a tile only while one of them names the A/B lobby version.
class FeedTab final : public GameListTab {
public:
    static void Describe(Fields<FeedTab>& layout);

    /// Takes its own copy of the catalogue's list; it removes the tags from the names.
    void SetWexors(WexorList list);

    void SubscribeToUpdateEvents() override;
    void UnsubscribeToUpdateEvents() override;

private:
    void BuildTiles() override;
    bool CountsAsGame(LobbyTileTypes kind) const override;

    const Template& TemplateOf(LobbyTileTypes kind) const;
    void CreateTile(const WexorPtr& record);
    /// Orders the tiles as `wexors`, below the header.
    void Resort();

    void OnNewOrRemovedWexor(const CompetitionWexorsUpdate& update);
    void OnUpdateWexor(const CompetitionWexorsUpdate& update);
    /// Makes the tiles of these competitions anew; one that has left the catalogue gets none.
    void ReplaceTiles(const std::vector<std::string>& urls);
    /// Answers whether it added or removed a tile.
    bool UpdateABLobbyDependentTiles();
    void OnTilesChanged();

    Template normalTile, firstTimeTile, subTile, subNoSubmitTile, promoTile, forFunTile, normalNoSubmitTile;
    WexorList wexors;
};

}  // namespace zelto
