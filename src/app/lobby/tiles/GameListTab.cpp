/*
 * Holds what the tabs of competitions have in common: the count of playable tiles, the block and
 * the notice that are set on enabling, and the two header buttons. A derived tab decides through
 * `CountsAsGame` which kinds count. Both buttons call `AskToVerify` first and do nothing more when
 * it returns true.
 */
#include "app/lobby/tiles/GameListTab.h"

#include "app/common/AlternativeLoginManager.h"
#include "app/lobby/LobbyScreen.h"
#include "app/services/reporting/MixpanelWrapper.h"
#include "content/sound/AudioWrapper.h"
#include "server/UserData.h"
#include "ui/windows/Windows.h"

namespace zelto {

void GameListTab::Describe(Fields<GameListTab>& layout) {
    layout.Include<TileTab>();
    layout.Required("unverifiedUserBlock", &GameListTab::unverifiedUserBlock);
    layout.Required("emptyNotice", &GameListTab::emptyNotice);
    layout.Handler("OnClickGetMore", &GameListTab::OnClickGetMore);
    layout.Handler("OnClickPlayers", &GameListTab::OnClickPlayers);
}

// A tile counts only once it has been filled, so the number can be lower than that of the tiles in
// the tab.
int GameListTab::GameTilesInited() const {
    const auto isGame = [this](const LobbyTile* tile) { return tile->Inited() && CountsAsGame(tile->Kind()); };
    return static_cast<int>(std::ranges::count_if(Tiles(), isGame));
}

void GameListTab::OnEnable() {
    unverifiedUserBlock->SetActive(AlternativeLoginManager::I().IsAnUnverifiedUser());
    UpdateEmptyNotice();
    MixpanelWrapper::I().Identify(UserData::I().UserID());
    MixpanelWrapper::I().CheckMessages();
}

void GameListTab::UpdateEmptyNotice() {
    // This looks at all tiles, not just games: with a single promotion in the feed
    // `GameTilesInited` gives 0, yet the notice stays hidden.
    emptyNotice->SetActive(Tiles().empty());
}

void GameListTab::OnClickGetMore() {
    if (LobbyScreen::AskToVerify()) return;
    AudioWrapper::I().PlaySfx("tap");
    LobbyScreen::Find()->OnClickTab(LobbyScreen::kStoreTab);
}

void GameListTab::OnClickPlayers() {
    if (LobbyScreen::AskToVerify()) return;
    AudioWrapper::I().PlaySfx("share");
    Windows::OpenModal(WindowNames::kPlayersScreen);
    MixpanelWrapper::I().OnFriendsScreenOpen(UserData::I().UserID(), UserData::I().PlatformSignIn(), "Lobby");
}

}  // namespace zelto
