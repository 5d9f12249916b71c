/*
 * Gathers the component lists of the app's folders into the one registry that layouts are built
 * from. The registry is passed to each list in turn, so a folder's components become usable only
 * if its function is called here.
 */
#include "app/flow/AppComponents.h"

#include "app/accounts/AccountsComponents.h"
#include "app/common/CommonComponents.h"
#include "app/competitions/CompetitionsComponents.h"
#include "app/lobby/LobbyComponents.h"
#include "app/paid/PaidComponents.h"
#include "app/rewards/RewardsComponents.h"
#include "app/services/ServicesComponents.h"
#include "app/store/StoreComponents.h"
#include "platform/core/Services.h"
#include "platform/layout/ComponentRegistry.h"
#include "ui/UiComponents.h"

namespace zelto {

void RegisterAppComponents() {
    // The registry is a shared service, so what is added here stays available to layouts loaded
    // later.
    ComponentRegistry& registry = Service<ComponentRegistry>();
    RegisterUiComponents(registry);
    RegisterServicesComponents(registry);
    RegisterCommonComponents(registry);
    RegisterPaidComponents(registry);
    RegisterRewardsComponents(registry);
    RegisterAccountsComponents(registry);
    RegisterStoreComponents(registry);
    RegisterCompetitionsComponents(registry);
    RegisterLobbyComponents(registry);
    RegisterFlowComponents(registry);
}

}  // namespace zelto
