/*
 * Makes the lobby's component types known to the registry, so that layouts can create them by
 * name. LobbyScreen and the tabs, tiles and panels it works with are registered in a single call,
 * which has to come before a layout that names them is built.
 */
#include "app/lobby/LobbyComponents.h"

#include "app/lobby/LobbyScreen.h"
#include "app/lobby/LobbyTabButton.h"
#include "app/lobby/arcade/ArcadeBannerItem.h"
#include "app/lobby/arcade/ArcadeTab.h"
#include "app/lobby/arcade/ArcadeTabHead.h"
#include "app/lobby/arcade/LobbyArcadeTileItem.h"
#include "app/lobby/codes/EnterCodePanel.h"
#include "app/lobby/codes/PrivateGameElement.h"
#include "app/lobby/codes/UnknowCodePanel.h"
#include "app/lobby/menu/MenuScreen.h"
#include "app/lobby/menu/SoundsSwitch.h"
#include "app/lobby/tiles/ArcadeTournamentTab.h"
#include "app/lobby/tiles/FeedTab.h"
#include "app/lobby/tiles/LobbyBannerTileItem.h"
#include "app/lobby/tiles/LobbyForFunTileItem.h"
#include "app/lobby/tiles/LobbyNormalTileItem.h"
#include "app/lobby/tiles/LobbyPromoTileItem.h"
#include "app/lobby/tiles/LobbySubOnlyTileItem.h"
#include "app/lobby/tiles/TournamentNormalTileItem.h"
#include "platform/layout/ComponentRegistry.h"

namespace zelto {

void RegisterLobbyComponents([[maybe_unused]] ComponentRegistry& registry) {
    // One line for each component of this folder that a layout names.
    registry.Add<TournamentNormalTileItem>();
    // This type and the next have no include that bears their name; they come in through one of
    // the other headers, so an include that looks spare may still be needed.
    registry.Add<TournamentLockOverlay>();
    registry.Add<UnlockTournamentPopOver>();
    registry.Add<ArcadeBannerItem>();
    registry.Add<ArcadeTabHead>();
    registry.Add<LobbyArcadeTileItem>();
    // StoreTab is also one of this screen's tabs, but it belongs to another folder and has no line
    // here.
    registry.Add<LobbyScreen>();
    registry.Add<LobbyTabButton>();
    registry.Add<EnterCodePanel>();
    registry.Add<PrivateGameElement>();
    registry.Add<UnknowCodePanel>();
    registry.Add<ArcadeTab>();
    registry.Add<ArcadeTournamentTab>();
    registry.Add<FeedTab>();
    registry.Add<LobbyBannerTileItem>();
    registry.Add<LobbyForFunTileItem>();
    registry.Add<LobbyNormalTileItem>();
    registry.Add<LobbyPromoTileItem>();
    registry.Add<LobbySubOnlyTileItem>();
    registry.Add<MenuScreen>();
    registry.Add<SoundsSwitch>();
}

}  // namespace zelto
