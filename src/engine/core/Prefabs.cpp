/*
 * Finds or builds the helper nodes below an object. The lookups rest on `Find`, and what is
 * missing is made on the parent's layer.
 */
#include "engine/core/Prefabs.h"

#include <fmt/format.h>

#include "engine/core/WBehavior.h"
#include "engine/core/WObject.h"
#include "engine/core/WUtils.h"
#include "platform/layout/Template.h"

namespace zelto::Prefabs {

Node& Instantiate(std::string_view path, Node& parent) {
    Node& copy = Template::Load(fmt::format("prefabs/{}", path)).Instantiate(parent);
    WUtils::SetLayerOfTree(copy, parent.Layer());
    return copy;
}

Node* Find(const Node& parent, std::string_view name) {
    // Looks at direct children only; the first match wins.
    for (Node* child : parent.Children()) {
        if (child->Name() == name && !child->IsMarkedForDestruction() && !child->GetComponent<WObject>()) return child;
    }
    return nullptr;
}

Node& FindOrMake(Node& parent, std::string_view name) {
    if (Node* found = Find(parent, name)) return *found;
    Node& made = Node::Create(std::string(name), &parent);
    made.SetLayer(parent.Layer());
    return made;
}

Node& FindOrInstantiate(Node& parent, std::string_view name, std::string_view path) {
    Node* found = Find(parent, name);
    // If the layout's root had another name, `Find` would miss it and each call would add one more
    // copy.
    return found ? *found : Instantiate(path, parent);
}

Node& HolderOf(const WBehavior& behavior) {
    // The name is part of the key, so a renamed behaviour gets a different child.
    return FindOrMake(behavior.GetNode(), fmt::format("{} {}", behavior.BehaviorClassName(), behavior.BehaviorName()));
}

}  // namespace zelto::Prefabs
