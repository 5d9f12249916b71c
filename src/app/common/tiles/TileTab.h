#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/common/ILobbyTab.h"
#include "app/common/tiles/LobbyTile.h"
#include "platform/graphics/Sprite.h"

namespace zelto {

/// Base of the tabs that are lists of tiles: it makes and destroys them, loads their covers and reports the tab.
///
///     void BuildTiles() override {
///         for (const WexorPtr& wexor : wexors) {
///             LobbyTile& tile = AddTile(tileTemplate);
///             tile.Init(wexor);
///             LoadCover(tile);
///         }
///     }
class TileTab : public Component, public ILobbyTab {
public:
    static void Describe(Fields<TileTab>& layout);

    /// True while no tile waits for its cover.
    bool Inited() const final;
    /// Destroys the earlier tiles, builds new ones and reports once their covers have come or failed; at once without
    /// any. If an earlier call has yet to report, it does so with this one.
    void Init(OnInited onInited) final;

    /// Tells each tile.
    void CheckCompetitionPlayButtonsStatus();
    /// The lobby calls these after its start-up, and when it is disabled.
    virtual void SubscribeToUpdateEvents() {}
    virtual void UnsubscribeToUpdateEvents() {}

    /// Those that exist, in the order they were made.
    std::vector<LobbyTile*> Tiles() const;
    /// The cover of the competition with that url, or of that address; null until it has arrived.
    SpritePtr HeaderSprite(const std::string& id) const;

protected:
    /// Gets the cover, or null, when the tile has been shown.
    using AfterCover = std::function<void(const TexturePtr& cover)>;

    /// Makes the tiles, with `AddTile`.
    virtual void BuildTiles() = 0;
    /// Destroys all tiles. Override it to destroy what held them too.
    virtual void ClearTiles();

    /// Makes a tile at the end of `content`. It is inactive until `LoadCover`, or the caller, shows it.
    LobbyTile& AddTile(const Template& tileTemplate);
    /// Destroys it inside the call.
    void RemoveTile(LobbyTile& tile);
    /// The first tile of that competition, or null.
    LobbyTile* FindTile(const std::string& url) const;

    /// Loads the cover of the tile's competition; then shows the tile, with or without it, in the form of its name.
    void LoadCover(LobbyTile& tile, AfterCover afterCover = {});
    /// The same from an address, in the form that the tile has.
    void LoadCover(LobbyTile& tile, const std::string& address, AfterCover afterCover = {});
    /// Holds the tab's report back until `load` is over, however it ends.
    void ReportAfter(Task<> load);

    /// Gives each tile the record of `wexors` that has its competition's url.
    void RebindTiles(const WexorList& wexors);
    /// Null when there is none.
    static WexorPtr FindWexor(const WexorList& wexors, const std::string& url);

    Ref<Node> content;

private:
    Task<> ReportWhenInited(OnInited onInited);
    void ShowWithCover(LobbyTileForm& form, const std::string& id, const TexturePtr& texture);

    std::vector<Ref<LobbyTile>> tiles;
    std::vector<Task<>> loads;
    std::map<std::string, SpritePtr> headerSprites;
};

}  // namespace zelto
