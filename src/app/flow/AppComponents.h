#pragma once

namespace zelto {

class ComponentRegistry;

/// Makes all of the app's components known to layouts. Call it once for each `Runtime`, before the first scene.
void RegisterAppComponents();

/// Those of this folder; each folder below has a list of its own.
void RegisterFlowComponents(ComponentRegistry& registry);

}  // namespace zelto
