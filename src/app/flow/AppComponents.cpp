#include "app/flow/AppComponents.h"

#include "platform/core/Services.h"
#include "platform/layout/ComponentRegistry.h"
#include "ui/UiComponents.h"

namespace zelto {

void RegisterAppComponents() {
    ComponentRegistry& registry = Service<ComponentRegistry>();
    RegisterUiComponents(registry);
    RegisterAccountsComponents(registry);
    RegisterCompetitionsComponents(registry);
    RegisterFlowComponents(registry);
    RegisterLobbyComponents(registry);
    RegisterRewardsComponents(registry);
    RegisterServicesComponents(registry);
}

}  // namespace zelto
