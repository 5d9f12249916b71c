#include "engine/presentation/Prefabs.h"

#include <fmt/format.h>

#include "engine/core/WUtils.h"
#include "platform/layout/Template.h"

namespace zelto {

Node& InstantiatePrefab(std::string_view path, Node& parent) {
    Node& copy = Template::Load(fmt::format("prefabs/{}", path)).Instantiate(parent);
    WUtils::SetLayerOfTree(copy, parent.Layer());
    return copy;
}

}  // namespace zelto
