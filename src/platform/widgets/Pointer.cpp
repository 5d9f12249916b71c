#include "platform/widgets/Pointer.h"

namespace zelto {
namespace {

/// In pixels.
constexpr float kDragThreshold = 10;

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
    if (Node* willing = FindHandler<DragHandler>(dragged.Get(), wantsIt)) dragged = willing;

    clicked = nullptr;
    if (pressed != dragged) SendTo(std::exchange(pressed, nullptr).Get(), &PressHandler::OnPointerUp, event);
    SendTo(dragged.Get(), &DragHandler::OnBeginDrag, event);
}

void Pointer::Release(Node* hit) {
    SendTo(pressed.Get(), &PressHandler::OnPointerUp, event);
    if (clicked && clicked == FindHandler<ClickHandler>(hit))
        SendTo(clicked.Get(), &ClickHandler::OnPointerClick, event);
    if (dragging) SendTo(dragged.Get(), &DragHandler::OnEndDrag, event);
}

}  // namespace zelto
