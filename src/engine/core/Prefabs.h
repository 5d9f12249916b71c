#pragma once

#include <string_view>

#include "platform/scene/Node.h"

namespace zelto {

class WBehavior;

/// The child nodes that behaviours add to their objects: pictures, lines and controls. Each is made on its parent's
/// layer. A game may give one of its objects any name, so objects are never taken for such children.
namespace Prefabs {

/// Builds the layout `assets/layouts/prefabs/<path>.xml`.
Node& Instantiate(std::string_view path, Node& parent);

/// The child of that name, or null. One that is about to be destroyed does not count.
Node* Find(const Node& parent, std::string_view name);
/// The same, made as an empty node if it is missing.
Node& FindOrMake(Node& parent, std::string_view name);
/// The same, built from the layout at `path`, whose root has that name.
Node& FindOrInstantiate(Node& parent, std::string_view name, std::string_view path);
/// The child that is named after the behaviour and its class. Two behaviours of one name share it.
Node& HolderOf(const WBehavior& behavior);

}  // namespace Prefabs
}  // namespace zelto
