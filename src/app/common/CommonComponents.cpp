/*
 * Hands the registry the component types of this folder, one `Add` call for each. Only the type is
 * passed, so a new component needs both its header included above and a line of its own in the
 * function.
 */
#include "app/common/CommonComponents.h"

#include "app/common/ArcadeCurrencyItem.h"
#include "app/common/CostSummary.h"
#include "app/common/TimeBonusCollectorController.h"
#include "app/common/links/DeepLinkScreenManager.h"
#include "app/common/tiles/LobbyTileForm.h"
#include "app/common/tiles/LobbyTileTimerBar.h"
#include "platform/layout/ComponentRegistry.h"

namespace zelto {

void RegisterCommonComponents([[maybe_unused]] ComponentRegistry& registry) {
    // One line for each component of this folder that a layout names.
    registry.Add<TimeBonusCollectorController>();
    registry.Add<ArcadeCurrencyItem>();
    registry.Add<CostSummary>();
    registry.Add<LobbyTileForm>();
    registry.Add<LobbyTileTimerBar>();
    registry.Add<DeepLinkScreenManager>();
}

}  // namespace zelto
