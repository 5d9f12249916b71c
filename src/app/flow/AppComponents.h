#pragma once

namespace zelto {

class ComponentRegistry;

/// Makes all of the app's components known to layouts. Call it once for each `Runtime`, before the first scene.
void RegisterAppComponents();

// One for each folder, defined there.
void RegisterAccountsComponents(ComponentRegistry& registry);
void RegisterCompetitionsComponents(ComponentRegistry& registry);
void RegisterFlowComponents(ComponentRegistry& registry);
void RegisterLobbyComponents(ComponentRegistry& registry);
void RegisterRewardsComponents(ComponentRegistry& registry);
void RegisterServicesComponents(ComponentRegistry& registry);

}  // namespace zelto
