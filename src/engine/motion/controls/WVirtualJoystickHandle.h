/*
 * Relays a knob's pointer callbacks, argument unchanged, to whoever subscribes to its three
 * events, and keeps no state of the drag itself. It declines the drag threshold, so that small
 * movements of the thumb are not held back.
 */
#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/widgets/PointerEvent.h"

namespace zelto {

/// Passes on the pointer events of a joystick's knob.
class WVirtualJoystickHandle final : public Component, public PressHandler, public DragHandler {
public:
    void OnDrag(const PointerEvent& event) override { OnDragEvent.Raise(event); }
    void OnPointerDown(const PointerEvent& event) override { OnPointerDownEvent.Raise(event); }
    void OnPointerUp(const PointerEvent& event) override { OnPointerUpEvent.Raise(event); }
    bool UsesDragThreshold() const override { return false; }

    Event<const PointerEvent&> OnDragEvent, OnPointerDownEvent, OnPointerUpEvent;
};

}  // namespace zelto
