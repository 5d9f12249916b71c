/*
 * Turns the store's list of records into tiles and keeps them in the list's order, loose or
 * gathered in grids. `CreateTile` only adds a tile; `Resort` then places everything from scratch,
 * so `BuildTiles`, `ClearTiles` and `OnWexorsChanged` each end with one call to it.
 * `OnWexorsChanged` replaces single tiles when the updater reports a change, looking the records
 * up in the tab's own list.
 */
#include "app/store/StoreTab.h"

#include "app/common/Lobby.h"
#include "app/common/catalogue/CompetitionWexorsUpdater.h"
#include "app/common/tiles/LobbyTileForm.h"
#include "app/common/tiles/LobbyUtils.h"
#include "app/store/LobbyGridGroupItem.h"
#include "app/store/StoreTags.h"
#include "platform/core/Format.h"
#include "platform/widgets/Label.h"
#include "server/backend/GamesparksConfigUpdater.h"
#include "server/backend/GamesparksCurrencyHelper.h"

namespace zelto {
namespace {

constexpr LobbyTileTypes kFirstWithoutTile{7}, kLastWithoutTile{9};

}  // namespace

void StoreTab::Describe(Fields<StoreTab>& layout) {
    layout.Include<TileTab>();
    layout.Required("bannerTile", &StoreTab::bannerTile);
    layout.Required("innerPurchaseTile", &StoreTab::innerPurchaseTile);
    layout.Required("boxPurchaseTile", &StoreTab::boxPurchaseTile);
    layout.Required("gridPrefab", &StoreTab::gridPrefab);
    layout.Required("gemsText", &StoreTab::gemsText);
    layout.Required("emptyNotice", &StoreTab::emptyNotice);
    layout.Optional("closeButton", &StoreTab::closeButton);
    layout.Optional("ignoreBoxes", &StoreTab::ignoreBoxes);
    layout.Handler("OnClose", &StoreTab::OnClose);
}

void StoreTab::SetWexors(WexorList list) {
    wexors = std::move(list);
    RebindTiles(wexors);
}

void StoreTab::SetOnCloseCallback(std::function<void()> callback) {
    onCloseCallback = std::move(callback);
    if (closeButton) closeButton->SetActive(onCloseCallback != nullptr);
}

void StoreTab::OnClose() {
    // The copy is needed because the next line empties the member. Clearing before the call hides
    // the control and lets the callback set a successor that is not wiped afterwards; a second
    // press finds nothing to run.
    const auto callback = onCloseCallback;
    SetOnCloseCallback({});
    if (callback) callback();
}

void StoreTab::SubscribeToUpdateEvents() {
    CompetitionWexorsUpdater& updater = CompetitionWexorsUpdater::I();
    for (auto* event : {&updater.onRemoveWexor, &updater.onNewWexor, &updater.onUpdatedWexor}) {
        event->Resubscribe(this, &StoreTab::OnWexorsChanged);
    }
}

void StoreTab::UnsubscribeToUpdateEvents() {
    CompetitionWexorsUpdater::Unsubscribe(this);
}

void StoreTab::BuildTiles() {
    GamesparksConfigUpdater::I().onUserDataUpdate.Resubscribe(this, &StoreTab::UpdateUserValues);
    UpdateUserValues();
    for (const WexorPtr& record : wexors) CreateTile(record);
    Resort();
}

void StoreTab::ClearTiles() {
    TileTab::ClearTiles();
    Resort();
}

const Template* StoreTab::GetTile(LobbyTileTypes kind) const {
    if (kind == LobbyTileTypes::InternalStore) return &innerPurchaseTile;
    if (kind == LobbyTileTypes::Box) return ignoreBoxes ? nullptr : &boxPurchaseTile;
    return kind >= kFirstWithoutTile && kind <= kLastWithoutTile ? nullptr : &bannerTile;
}

void StoreTab::CreateTile(const WexorPtr& record) {
    const Template* tileTemplate = GetTile(LobbyUtils::GetLobbyStoreTileType(record->header.tagList));
    if (!tileTemplate) return;
    LobbyTile& tile = AddTile(*tileTemplate);
    tile.InitForStore(GamesparksConfigUpdater::I().Document(GamesparksConfigUpdater::Kind::Shop), record);
    LoadCover(tile);
}

std::vector<LobbyTile*> StoreTab::TilesInCatalogueOrder() const {
    std::vector<LobbyTile*> ordered = Tiles();
    // Each tile's sort key is its record's position in `wexors`. A record that is not in the list
    // yields the end position, so its tile sorts last, and the stable sort keeps such tiles in the
    // order they had.
    std::ranges::stable_sort(ordered, {}, [this](LobbyTile* tile) { return std::ranges::find(wexors, tile->Wexor()); });
    return ordered;
}

void StoreTab::Resort() {
    std::map<int, std::vector<LobbyTile*>> members;
    for (LobbyTile* tile : TilesInCatalogueOrder()) {
        const auto place = StoreTags::GridPlaceOf(tile->Wexor()->header.name);
        if (!place) {
            tile->Form().SetGrid(false);
            tile->GetNode().SetParent(content.Get());
            tile->GetNode().SetAsLastSibling();
            continue;
        }
        Ref<LobbyGridGroupItem>& grid = grids[place->id];
        if (!grid) grid = gridPrefab.Instantiate<LobbyGridGroupItem>(*content);
        // A grid moves to the end only when its first tile turns up. With A loose, B in grid 2, C
        // loose and D in grid 2, the order becomes A, grid 2 with B and D, then C.
        if (!members.contains(place->id)) grid->GetNode().SetAsLastSibling();
        members[place->id].push_back(tile);
    }
    for (const auto& [id, gridTiles] : members) grids[id]->SetTiles(gridTiles);
    for (const auto& [id, grid] : grids) {
        // The map entry outlives the grid, so both tests of the reference count on its being empty
        // after the destruction; the grid is made anew if its id returns.
        if (grid && !members.contains(id)) grid->GetNode().DestroyNow();
    }
    // Counts tiles, not records: a list whose kinds all get no tile shows the notice too.
    emptyNotice->SetActive(Tiles().empty());
}

void StoreTab::OnWexorsChanged(const CompetitionWexorsUpdate& update) {
    if (update.type != CompetitonWexors::TabType::Store || update.updatedWexorsIDs.empty()) return;
    Lobby::Find()->SetCopyWexorsForStore();
    // An id listed twice still ends with one tile, because the second round removes what the first
    // made. New tiles need the `Resort` below to reach their places.
    for (const std::string& url : update.updatedWexorsIDs) {
        while (LobbyTile* tile = FindTile(url)) RemoveTile(*tile);
        if (const WexorPtr record = FindWexor(wexors, url)) CreateTile(record);
    }
    Resort();
}

void StoreTab::UpdateUserValues() {
    gemsText->SetText(ToText(GamesparksConfigUpdater::I().GetCurrencyAmount(GamesparksCurrencyHelper::kGemCode)));
}

}  // namespace zelto
