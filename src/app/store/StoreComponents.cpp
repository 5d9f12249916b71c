#include "app/store/StoreComponents.h"

#include "app/store/ArcadeMoreTokenPanel.h"
#include "app/store/LobbyGridGroupItem.h"
#include "app/store/StorePurchaseTiles.h"
#include "app/store/StoreTab.h"
#include "platform/layout/ComponentRegistry.h"

namespace zelto {

void RegisterStoreComponents([[maybe_unused]] ComponentRegistry& registry) {
    // One line for each component of this folder that a layout names.
    registry.Add<ArcadeMoreTokenPanel>();
    registry.Add<LobbyGridGroupItem>();
    registry.Add<StoreInnerPurchaseTileItem>();
    registry.Add<StoreBoxPurchaseTileItem>();
    registry.Add<StoreTab>();
}

}  // namespace zelto
