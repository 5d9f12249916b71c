/*
 * Builds a feed tile for each competition that the current A/B lobby version allows, and keeps the
 * tiles in step with the catalogue. `SetWexors` stores the tab's own list, `BuildTiles` fills the
 * tab from it, and the updater's events then lead to `ReplaceTiles`, which finds tiles and records
 * by their address. Tiles share their records with `wexors`, and a record may stand in that list
 * without a tile. Each batch of added or removed tiles ends in `OnTilesChanged`, which restores
 * the order, the buttons and the empty notice.
 */
#include "app/lobby/tiles/FeedTab.h"

#include "app/common/catalogue/CompetitionWexorsUpdater.h"
#include "app/common/tiles/LobbyUtils.h"
#include "app/common/tiles/NameTags.h"
#include "app/lobby/LobbyScreen.h"
#include "app/services/reporting/ZeltoABTweekUtils.h"
#include "foundation/ObjectCopier.h"

namespace zelto {
namespace {

/// Child 0 of the content is the header.
constexpr int kFirstTilePlace = 1;

bool IsForThisLobbyVersion(const ZeltoBuilder::ApiDataWexor& wexor) {
    return NameTags::AllowsLobbyVersion(wexor.header.name, ZeltoABTweekUtils::GetLobbyVersion());
}

bool ConcernsFeed(const CompetitionWexorsUpdate& update) {
    return update.type == CompetitonWexors::TabType::Feed;
}

}  // namespace

void FeedTab::Describe(Fields<FeedTab>& layout) {
    layout.Include<GameListTab>();
    layout.Required("normalTile", &FeedTab::normalTile);
    layout.Required("firstTimeTile", &FeedTab::firstTimeTile);
    layout.Required("subTile", &FeedTab::subTile);
    layout.Required("subNoSubmitTile", &FeedTab::subNoSubmitTile);
    layout.Required("promoTile", &FeedTab::promoTile);
    layout.Required("forFunTile", &FeedTab::forFunTile);
    layout.Required("normalNoSubmitTile", &FeedTab::normalNoSubmitTile);
}

void FeedTab::SetWexors(WexorList list) {
    wexors = std::move(list);
    RebindTiles(wexors);
}

void FeedTab::SubscribeToUpdateEvents() {
    CompetitionWexorsUpdater& updater = CompetitionWexorsUpdater::I();
    // One handler serves both removal and arrival: `ReplaceTiles` looks each competition up again,
    // so a removed one just loses its tile.
    updater.onRemoveWexor.Resubscribe(this, &FeedTab::OnNewOrRemovedWexor);
    updater.onNewWexor.Resubscribe(this, &FeedTab::OnNewOrRemovedWexor);
    updater.onUpdatedWexor.Resubscribe(this, &FeedTab::OnUpdateWexor);
}

void FeedTab::UnsubscribeToUpdateEvents() {
    CompetitionWexorsUpdater::Unsubscribe(this);
}

void FeedTab::BuildTiles() {
    for (const WexorPtr& record : wexors) CreateTile(record);
    OnTilesChanged();
}

bool FeedTab::CountsAsGame(LobbyTileTypes kind) const {
    return kind != LobbyTileTypes::Promo && kind != LobbyTileTypes::FirstTime;
}

const Template& FeedTab::TemplateOf(LobbyTileTypes kind) const {
    switch (kind) {
        case LobbyTileTypes::SubOnly: return subTile;
        case LobbyTileTypes::Promo: return promoTile;
        case LobbyTileTypes::FirstTime: return firstTimeTile;
        case LobbyTileTypes::Just4Fun: return forFunTile;
        case LobbyTileTypes::NormalNoSubmit: return normalNoSubmitTile;
        case LobbyTileTypes::SubOnlyNoSubmit: return subNoSubmitTile;
        default: return normalTile;
    }
}

void FeedTab::CreateTile(const WexorPtr& record) {
    // The tag test must come before `SetName`, which strips the very tags that it reads. A refused
    // record stays in `wexors` with its tags, but gets no tile.
    if (!IsForThisLobbyVersion(*record)) return;
    record->header.SetName(NameTags::WithoutLobbyTags(record->header.name));
    LobbyTile& tile = AddTile(TemplateOf(LobbyUtils::GetLobbyFeedTileType(record->header.tagList)));
    tile.Init(record);
    LoadCover(tile);
}

void FeedTab::Resort() {
    int place = kFirstTilePlace;
    for (const WexorPtr& record : wexors) {
        // Only a tile that exists takes a place: of A, B and C with no tile for B, A goes to 1 and
        // C to 2. Placing in rising order leaves the tiles already set where they are.
        if (LobbyTile* tile = FindTile(record->header.url)) tile->TileNode().SetSiblingIndex(place++);
    }
}

void FeedTab::OnNewOrRemovedWexor(const CompetitionWexorsUpdate& update) {
    if (ConcernsFeed(update)) ReplaceTiles(update.updatedWexorsIDs);
}

void FeedTab::OnUpdateWexor(const CompetitionWexorsUpdate& update) {
    if (!ConcernsFeed(update)) return;
    ReplaceTiles(update.updatedWexorsIDs);
    // This pass runs even when the update lists no addresses, because a changed lobby version can
    // show or hide other competitions too.
    if (UpdateABLobbyDependentTiles()) OnTilesChanged();
}

void FeedTab::ReplaceTiles(const std::vector<std::string>& urls) {
    if (urls.empty()) return;
    // Comes before the loop because `FindWexor` reads `wexors`, which has to hold the refreshed
    // records by then.
    LobbyScreen::Find()->SetCopyWexorsForFeed();
    // An address listed twice still ends with one tile, as the second round removes what the first
    // one made.
    for (const std::string& url : urls) {
        while (LobbyTile* tile = FindTile(url)) RemoveTile(*tile);
        if (const WexorPtr record = FindWexor(wexors, url)) CreateTile(record);
    }
    OnTilesChanged();
}

bool FeedTab::UpdateABLobbyDependentTiles() {
    bool changed = false;
    for (WexorPtr& record : wexors) {
        // Only the catalogue's record is sure to have its tags still.
        const WexorPtr original = FindWexor(CompetitonWexors::I().CurrentWexors(), record->header.url);
        LobbyTile* tile = FindTile(record->header.url);
        // Skips what already agrees: allowed with a tile, or refused without one. A competition
        // that is gone from the catalogue is left alone here.
        if (!original || IsForThisLobbyVersion(*original) == (tile != nullptr)) continue;
        if (tile) {
            RemoveTile(*tile);
        } else {
            // A clone, since `CreateTile` renames the record and the catalogue's own must keep its
            // tags.
            record = ObjectCopier::Clone(original);
            CreateTile(record);
        }
        changed = true;
    }
    return changed;
}

void FeedTab::OnTilesChanged() {
    Resort();
    CheckCompetitionPlayButtonsStatus();
    UpdateEmptyNotice();
}

}  // namespace zelto
