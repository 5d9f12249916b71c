#pragma once

namespace zelto {

class ComponentRegistry;

/// Makes this folder's components known to layouts, and has their string keys localised.
void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace zelto
