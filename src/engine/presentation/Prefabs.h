#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Node.h"

namespace zelto {

/// Builds the layout `assets/layouts/prefabs/<path>.xml` as a child of `parent`, on that node's layer.
Node& InstantiatePrefab(std::string_view path, Node& parent);

}  // namespace zelto
