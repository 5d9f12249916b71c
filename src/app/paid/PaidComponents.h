#pragma once

namespace zelto {

class ComponentRegistry;

/// Makes the components of this folder that a layout names known to `registry`.
void RegisterPaidComponents(ComponentRegistry& registry);

}  // namespace zelto
