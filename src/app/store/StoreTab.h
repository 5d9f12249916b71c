#pragma once

#include <functional>
#include <map>

#include "app/common/tiles/TileTab.h"

namespace zelto {

class Label;
class LobbyGridGroupItem;
struct CompetitionWexorsUpdate;

/// The store, in the lobby and in the play scene: a tile for each of the catalogue's store competitions, in their
/// order. Tiles with a grid tag gather in grids, each of which stands where its first tile would.
class StoreTab final : public TileTab {
public:
    static void Describe(Fields<StoreTab>& layout);

    /// Takes its own copy of the catalogue's list.
    void SetWexors(WexorList list);
    /// What the close control does, once. The control is shown until then.
    void SetOnCloseCallback(std::function<void()> callback);
    void OnClose();

    void SubscribeToUpdateEvents() override;
    void UnsubscribeToUpdateEvents() override;

private:
    void BuildTiles() override;
    void ClearTiles() override;

    /// Null for a kind that gets no tile.
    const Template* GetTile(LobbyTileTypes kind) const;
    void CreateTile(const WexorPtr& record);
    /// Puts every tile in its place, making the grids that are needed and destroying the others.
    void Resort();
    std::vector<LobbyTile*> TilesInCatalogueOrder() const;
    /// Makes the tiles of new and changed competitions anew; one that has left the catalogue gets none.
    void OnWexorsChanged(const CompetitionWexorsUpdate& update);
    void UpdateUserValues();

    Template bannerTile, innerPurchaseTile, boxPurchaseTile, gridPrefab;
    Ref<Label> gemsText;
    Ref<Node> emptyNotice;
    /// May be absent.
    Ref<Node> closeButton;
    bool ignoreBoxes = false;

    WexorList wexors;
    std::map<int, Ref<LobbyGridGroupItem>> grids;
    std::function<void()> onCloseCallback;
};

}  // namespace zelto
