#pragma once

#include <string>

#include "platform/widgets/Image.h"
#include "platform/widgets/PointerEvent.h"

namespace zelto {

/// The on-screen thumb stick. It turns a drag of its knob, or the travel of a press anywhere on the screen, into an
/// input no longer than 1.
class WVirtualJoystick final : public Component {
public:
    static void Describe(Fields<WVirtualJoystick>& layout);

    float AxisX() const { return inputVector.x; }
    float AxisY() const { return inputVector.y; }
    float MagnitudeSqr() const { return glm::dot(inputVector, inputVector); }
    float AngleRadians() const { return std::atan2(inputVector.y, inputVector.x); }
    float AngleDegrees() const { return glm::degrees(AngleRadians()); }
    bool Dragging() const { return dragging; }

    /// Takes its input from where the pointer is: a whole width of the base from the middle is 1.
    void HandleDrag(const PointerEvent& event);
    void HandleDragPosition(Vec2 input);
    void HandleUp();

    void SetColor(Color color);
    void Release() { GetNode().Destroy(); }

    /// The control that it serves.
    std::string Name;
    /// False shows the base only during a drag.
    bool VisibleWhenNotActive = true;
    /// Each press brings the joystick under the pointer.
    bool PositionAtTouchLocation = false;
    /// If this is set already when the joystick is created, its knob never takes pointer events.
    bool AnyTouchActivatesControl = false;

private:
    void OnCreate() override;
    void OnEnable() override { HandleUp(); }

    /// Runs in the input phase, so that the pads steer by it in the same frame.
    void ReadPointer();
    void FollowAnyTouch();
    void MoveUnderPointer();
    /// Drags the knob for a press that began before the knob was under it.
    Routine MoveDragWaiter();
    void ShowKnob(float scale);

    Ref<Image> backgroundJoystick, joystickHandle;
    /// The knob's scale during a drag.
    float sizeHandleDrag = 1.1f;
    /// Input for each pixel that a press anywhere has travelled.
    float powerDragScreen = 0.1f;

    Vec2 inputVector{0};
    bool dragging = false;
    Vec2 downMousePosition{0};
};

}  // namespace zelto
