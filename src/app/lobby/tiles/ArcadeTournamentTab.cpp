/*
 * Builds tiles from the tournaments-and-banners configuration and orders them by weight.
 * Tournaments and banners share CreateTile, which sets the weight and fills the tile, while covers
 * come separately through LoadCover. The tiles are all made before the single Resort, which moves
 * their nodes and not the entries of the tile list. Two small components at the end open the code
 * panel and close a pop-over.
 */
#include "app/lobby/tiles/ArcadeTournamentTab.h"

#include "app/common/tiles/LobbyTileForm.h"
#include "app/lobby/tiles/LobbyBannerTileItem.h"
#include "server/backend/GamesparksConfigUpdater.h"
#include "ui/windows/Windows.h"

namespace zelto {

void ArcadeTournamentTab::Describe(Fields<ArcadeTournamentTab>& layout) {
    layout.Include<GameListTab>();
    layout.Required("normalTile", &ArcadeTournamentTab::normalTile);
    layout.Required("bannerTile", &ArcadeTournamentTab::bannerTile);
    layout.Required("footer", &ArcadeTournamentTab::footer);
}

void ArcadeTournamentTab::BuildTiles() {
    const GamesparksConfigUpdater& config = GamesparksConfigUpdater::I();
    Log::Info("GamesparksConfigUpdater.I.TournamentsAndBannersJson: {}", config.TournamentsAndBannersJson());
    const Json document = config.Document(GamesparksConfigUpdater::Kind::TournamentsAndBanners);
    for (const Json& tournament : document["activeTournaments"].Items()) {
        if (tournament["hidden"].AsBool()) continue;
        LoadCover(CreateTile(normalTile, tournament), tournament["coverURL"].AsString());
    }
    for (const Json& banner : config.GetRunningBanners("feed")) CreateBanner(banner);
    Resort();
    UpdateEmptyNotice();
    Log::Info("counter: {}", Tiles().size());
}

LobbyTile& ArcadeTournamentTab::CreateTile(const Template& tileTemplate, const Json& document) {
    LobbyTile& tile = AddTile(tileTemplate);
    tile.SetWeight(document["weight"].AsInt());
    tile.Init(document, [this](ILobbyTile&, LobbyTileTypes kind) {
        // Only the kinds that CountsAsGame accepts, normal and banner tiles, are logged.
        if (CountsAsGame(kind)) Log::Info("gameTilesInited: {}", GameTilesInited());
    });
    return tile;
}

void ArcadeTournamentTab::CreateBanner(const Json& banner) {
    // The cast of a reference throws std::bad_cast if the banner template holds another type of
    // tile.
    auto& tile = dynamic_cast<LobbyBannerTileItem&>(CreateTile(bannerTile, banner));
    tile.Form().ApplyForm(banner["size"].AsString());
    LoadCover(tile, banner["coverURL"].AsString(), [&tile](const TexturePtr& cover) {
        // A missing cover or a height of 0 gives no ratio to work with, so the tile's is not
        // updated. A cover of 600 by 300 gives 2.
        if (!cover || cover->Height() == 0) return;
        tile.UpdateAspectRatio(static_cast<float>(cover->Width()) / static_cast<float>(cover->Height()));
    });
}

// Sorts a copy of the list by ascending weight; equal weights keep their order from Tiles().
// Moving each node to the end in turn leaves them sorted, so weights 3, 1, 2 end as 1, 2, 3. The
// footer has to be moved after them to stay last.
void ArcadeTournamentTab::Resort() {
    std::vector<LobbyTile*> ordered = Tiles();
    std::ranges::stable_sort(ordered, {}, &LobbyTile::Weight);
    for (LobbyTile* tile : ordered) tile->GetNode().SetAsLastSibling();
    footer->SetAsLastSibling();
}

void TournamentLockOverlay::Describe(Fields<TournamentLockOverlay>& layout) {
    layout.Handler("OnButtonEnterSecretGameClicked", &TournamentLockOverlay::OnButtonEnterSecretGameClicked);
}

// Leads to the same panel as the code button of the side menu.
void TournamentLockOverlay::OnButtonEnterSecretGameClicked() {
    Windows::OpenModal(WindowNames::kEnterCodePanel);
}

void UnlockTournamentPopOver::Describe(Fields<UnlockTournamentPopOver>& layout) {
    layout.Handler("OnButtonLetsGoClicked", &UnlockTournamentPopOver::OnButtonLetsGoClicked);
}

void UnlockTournamentPopOver::OnButtonLetsGoClicked() {
    Windows::Close(WindowNames::kUnlockTournamentPopOver);
}

}  // namespace zelto
