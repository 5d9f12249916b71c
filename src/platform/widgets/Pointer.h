#pragma once

#include "platform/core/Log.h"
#include "platform/scene/Node.h"
#include "platform/widgets/PointerEvent.h"

namespace zelto {

/// The enabled components of `node` that are `Handler`s.
template <class Handler>
std::vector<Handler*> HandlersOn(const Node* node) {
    std::vector<Handler*> handlers;
    if (!node) return handlers;
    for (Component* component : node->GetComponents<Component>()) {
        auto* handler = dynamic_cast<Handler*>(component);
        if (handler && component->IsActiveAndEnabled()) handlers.push_back(handler);
    }
    return handlers;
}

/// The nearest node at or above `node` with a `Handler` that `accepts`, or null.
template <class Handler, class Test = bool (*)(const Handler*)>
Node* FindHandler(
    Node* node, Test accepts = [](const Handler*) { return true; }) {
    while (node && std::ranges::none_of(HandlersOn<Handler>(node), accepts)) node = node->Parent();
    return node;
}

template <class Handler>
void SendTo(const Node* node, void (Handler::*message)(const PointerEvent&), const PointerEvent& event) {
    for (Handler* handler : HandlersOn<Handler>(node)) Contain([&] { (handler->*message)(event); });
}

/// One finger or mouse button, from its press to its release.
class Pointer {
public:
    /// Presses on `hit`, which may be null.
    Pointer(const PointerEvent& press, Node* hit);

    void MoveTo(Vec2 position);
    /// Lets go over `hit`; null makes no click.
    void Release(Node* hit);

private:
    void BeginDrag();

    PointerEvent event;
    Ref<Node> pressed, clicked, dragged;
    bool dragging = false;
};

}  // namespace zelto
