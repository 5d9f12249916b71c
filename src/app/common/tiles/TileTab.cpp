/*
 * Keeps a list of tiles under a content node and reports the tab when their covers are settled.
 * `Init` destroys the old tiles, lets the derived class build new ones and then waits on `loads`,
 * which `LoadCover` fills through `ReportAfter`. A tile starts inactive and is shown by the
 * callback of its cover. `tiles` holds references that turn null with their nodes, so other
 * methods go through `Tiles`, which leaves the null ones out.
 */
#include "app/common/tiles/TileTab.h"

#include "app/common/tiles/LobbyTileForm.h"

namespace zelto {

void TileTab::Describe(Fields<TileTab>& layout) {
    layout.Required("content", &TileTab::content);
}

bool TileTab::Inited() const {
    return std::ranges::none_of(loads, &Task<>::IsRunning);
}

void TileTab::Init(OnInited onInited) {
    ClearTiles();
    // A fault in one tab must not keep the whole lobby waiting.
    Contain([this] { BuildTiles(); });
    // Comes after the building, so that the loads queued by `BuildTiles` are already counted.
    if (onInited) ReportWhenInited(std::move(onInited));
}

Task<> TileTab::ReportWhenInited(OnInited onInited) {
    co_await Until([this] { return Inited(); });
    onInited(*this);
}

void TileTab::CheckCompetitionPlayButtonsStatus() {
    for (LobbyTile* tile : Tiles()) tile->CheckCompetitionPlayButtonsStatus();
}

std::vector<LobbyTile*> TileTab::Tiles() const {
    std::vector<LobbyTile*> alive;
    for (const Ref<LobbyTile>& tile : tiles) {
        if (tile) alive.push_back(tile.Get());
    }
    return alive;
}

SpritePtr TileTab::HeaderSprite(const std::string& id) const {
    const auto found = headerSprites.find(id);
    return found == headerSprites.end() ? nullptr : found->second;
}

void TileTab::ClearTiles() {
    for (LobbyTile* tile : Tiles()) RemoveTile(*tile);
}

LobbyTile& TileTab::AddTile(const Template& tileTemplate) {
    // Drops the references of destroyed tiles. `RemoveTile` leaves them in place, and the list is
    // tidied only when a tile is made.
    std::erase(tiles, nullptr);
    return *tiles.emplace_back(tileTemplate.InstantiateInactive(content.Get()).GetComponent<LobbyTile>());
}

void TileTab::RemoveTile(LobbyTile& tile) {
    tile.GetNode().DestroyNow();
}

LobbyTile* TileTab::FindTile(const std::string& url) const {
    for (LobbyTile* tile : Tiles()) {
        // A tile may have no record, as when its cover comes from an address, and is then passed
        // over.
        if (tile->Wexor() && tile->Wexor()->header.url == url) return tile;
    }
    return nullptr;
}

void TileTab::LoadCover(LobbyTile& tile, AfterCover afterCover) {
    const auto onLoad = [this, &tile, afterCover](const std::string& id, LobbyTileForm& form, const TexturePtr& cover) {
        // The form is set while the tile is still inactive, so it appears in its final shape. The
        // record is read when the cover arrives, so a `SetWexor` made in the meantime counts.
        form.ApplyForm(*tile.Wexor());
        ShowWithCover(form, id, cover);
        if (afterCover) afterCover(cover);
    };
    ReportAfter(tile.Form().LoadGraphics(*tile.Wexor(), onLoad));
}

void TileTab::LoadCover(LobbyTile& tile, const std::string& address, AfterCover afterCover) {
    const auto onLoad = [this, afterCover](const std::string& id, LobbyTileForm& form, const TexturePtr& cover) {
        ShowWithCover(form, id, cover);
        if (afterCover) afterCover(cover);
    };
    ReportAfter(tile.Form().LoadGraphics(address, onLoad));
}

void TileTab::ShowWithCover(LobbyTileForm& form, const std::string& id, const TexturePtr& texture) {
    form.ApplyGraphics(texture);
    form.SetActive(true);
    // Read back from the form after the texture was applied; with a null texture it is the picture
    // the form already had. `ClearTiles` leaves these entries, so a sprite can outlast its tile.
    headerSprites[id] = form.Cover();
}

void TileTab::ReportAfter(Task<> load) {
    // Ended loads no longer matter to `Inited`, and dropping them keeps the list from growing with
    // each new cover.
    std::erase_if(loads, [](const Task<>& earlier) { return !earlier.IsRunning(); });
    loads.push_back(std::move(load));
}

void TileTab::RebindTiles(const WexorList& wexors) {
    for (const WexorPtr& wexor : wexors) {
        // A tile whose url is not in the list keeps the record it has.
        if (LobbyTile* tile = FindTile(wexor->header.url)) tile->SetWexor(wexor);
    }
}

WexorPtr TileTab::FindWexor(const WexorList& wexors, const std::string& url) {
    const auto found = std::ranges::find_if(wexors, [&](const WexorPtr& wexor) { return wexor->header.url == url; });
    return found == wexors.end() ? nullptr : *found;
}

}  // namespace zelto
