/*
 * Carries one press through to its release by sending pointer events to enabled handlers. The
 * constructor picks separate targets for press, click and drag, which may be different ancestors
 * of the hit node. Movement goes to the drag target alone, and starting a drag drops the click, so
 * a release sends a click or an end of drag, never both.
 */
#include "platform/widgets/Pointer.h"

#include "platform/core/Services.h"
#include "platform/core/Trace.h"

namespace zelto {
namespace {

/// In pixels.
constexpr float kDragThreshold = 10;

/// The node's path from the root, each name followed by its place among siblings of the same name, if any: rows and
/// tabs made from one piece of layout share their names.
std::string TracedPath(const Node& node) {
    std::string path = node.Parent() ? TracedPath(*node.Parent()) + "/" + node.Name() : node.Name();
    if (!node.Parent()) return path;
    int place = 0, namesakes = 0;
    for (const Node* sibling : node.Parent()->Children()) {
        // Taken before the count goes up, so places start at 0: the last of three siblings named
        // Row becomes Row[2].
        if (sibling == &node) place = namesakes;
        if (sibling->Name() == node.Name()) ++namesakes;
    }
    return namesakes > 1 ? path + "[" + std::to_string(place) + "]" : path;
}

}  // namespace

Pointer::Pointer(const PointerEvent& press, Node* hit)
    : event(press),
      pressed(FindHandler<PressHandler>(hit)),
      clicked(FindHandler<ClickHandler>(hit)),
      dragged(FindHandler<DragHandler>(hit)) {
    event.pressPosition = event.position;
    SendTo(pressed.Get(), &PressHandler::OnPointerDown, event);
    SendTo(dragged.Get(), &DragHandler::OnDragPossible, event);
}

void Pointer::MoveTo(Vec2 position) {
    event.delta = position - event.position;
    // Updated below the threshold too, so the first OnDrag carries the last step, not the whole
    // way since the press.
    event.position = position;
    if (event.delta == Vec2(0) || !dragged) return;
    if (!dragging) {
        const bool waits = std::ranges::all_of(HandlersOn<DragHandler>(dragged.Get()), &DragHandler::UsesDragThreshold);
        if (waits && glm::distance(position, event.pressPosition) < kDragThreshold) return;
        BeginDrag();
    }
    SendTo(dragged.Get(), &DragHandler::OnDrag, event);
}

void Pointer::BeginDrag() {
    dragging = true;
    const Vec2 way = event.position - event.pressPosition;
    const auto wantsIt = [way](const DragHandler* handler) { return handler->WantsDrag(way); };
    // If no handler from here outwards wants this direction, the first target keeps the drag.
    if (Node* willing = FindHandler<DragHandler>(dragged.Get(), wantsIt)) dragged = willing;

    clicked = nullptr;
    // Clearing the target keeps Release from sending a second OnPointerUp.
    if (pressed != dragged) SendTo(std::exchange(pressed, nullptr).Get(), &PressHandler::OnPointerUp, event);
    SendTo(dragged.Get(), &DragHandler::OnBeginDrag, event);
}

void Pointer::Release(Node* hit) {
    SendTo(pressed.Get(), &PressHandler::OnPointerUp, event);
    // Both sides can be null, and two nulls must not make a click.
    if (clicked && clicked == FindHandler<ClickHandler>(hit)) {
        if (Service<Trace>().IsOn()) Service<Trace>().Mark(Trace::Step::Press, TracedPath(*clicked));
        SendTo(clicked.Get(), &ClickHandler::OnPointerClick, event);
    }
    if (dragging) SendTo(dragged.Get(), &DragHandler::OnEndDrag, event);
}

}  // namespace zelto
