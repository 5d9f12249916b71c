#include "app/common/tiles/LobbyTileForm.h"
#include "app/common/tiles/LobbyTileTimerBar.h"
#include "app/flow/AppComponents.h"
#include "app/lobby/LobbyScreen.h"
#include "app/lobby/LobbyTabButton.h"
#include "app/lobby/arcade/ArcadeBannerItem.h"
#include "app/lobby/arcade/ArcadeTab.h"
#include "app/lobby/arcade/ArcadeTabHead.h"
#include "app/lobby/arcade/LobbyArcadeTileItem.h"
#include "app/lobby/codes/EnterCodePanel.h"
#include "app/lobby/codes/PrivateGameElement.h"
#include "app/lobby/codes/UnknowCodePanel.h"
#include "app/lobby/tiles/ArcadeTournamentTab.h"
#include "app/lobby/tiles/FeedTab.h"
#include "app/lobby/tiles/LobbyBannerTileItem.h"
#include "app/lobby/tiles/LobbyForFunTileItem.h"
#include "app/lobby/tiles/LobbyNormalTileItem.h"
#include "app/lobby/tiles/LobbyPromoTileItem.h"
#include "app/lobby/tiles/LobbySubOnlyTileItem.h"
#include "app/lobby/tiles/TournamentNormalTileItem.h"
#include "app/paid/PaymentPanels.h"
#include "app/rewards/TopBar.h"
#include "app/store/ArcadeMoreTokenPanel.h"
#include "app/store/LobbyGridGroupItem.h"
#include "app/store/StorePurchaseTiles.h"
#include "app/store/StoreTab.h"
#include "platform/layout/ComponentRegistry.h"

namespace zelto {

void RegisterLobbyComponents([[maybe_unused]] ComponentRegistry& registry) {
    // One line for each component of this folder that a layout names.
    registry.Add<ArcadeMoreTokenPanel>();
    registry.Add<LobbyGridGroupItem>();
    registry.Add<ConfirmPaymentPanel>();
    registry.Add<ConfirmBoxPanel>();
    registry.Add<FailedPaymentPanel>();
    registry.Add<InsufficientFundsPanel>();
    registry.Add<StoreInnerPurchaseTileItem>();
    registry.Add<StoreBoxPurchaseTileItem>();
    registry.Add<TournamentNormalTileItem>();
    registry.Add<TournamentLockOverlay>();
    registry.Add<UnlockTournamentPopOver>();
    registry.Add<ArcadeBannerItem>();
    registry.Add<ArcadeTabHead>();
    registry.Add<LobbyArcadeTileItem>();
    registry.Add<LobbyScreen>();
    registry.Add<LobbyTabButton>();
    registry.Add<TopBar>();
    registry.Add<EnterCodePanel>();
    registry.Add<PrivateGameElement>();
    registry.Add<UnknowCodePanel>();
    registry.Add<StoreTab>();
    registry.Add<ArcadeTab>();
    registry.Add<ArcadeTournamentTab>();
    registry.Add<FeedTab>();
    registry.Add<LobbyBannerTileItem>();
    registry.Add<LobbyForFunTileItem>();
    registry.Add<LobbyNormalTileItem>();
    registry.Add<LobbyPromoTileItem>();
    registry.Add<LobbySubOnlyTileItem>();
    registry.Add<LobbyTileForm>();
    registry.Add<LobbyTileTimerBar>();
}

}  // namespace zelto
