/*
 * Turns the pointer into inputVector, a direction no longer than 1, and moves the knob to match.
 * With AnyTouchActivatesControl, ReadPointer follows a press anywhere on the screen; otherwise a
 * handle on the knob reports drags and releases. Both ways end in HandleDragPosition and HandleUp,
 * which keep `dragging` and inputVector in step.
 */
#include "engine/motion/controls/WVirtualJoystick.h"

#include "engine/motion/controls/WVirtualJoystickHandle.h"
#include "platform/input/Input.h"
#include "platform/layout/Fields.h"

namespace zelto {
namespace {

/// How far the knob goes, as a share of the base's size.
constexpr float kKnobTravel = 1 / 3.0f;

}  // namespace

void WVirtualJoystick::Describe(Fields<WVirtualJoystick>& layout) {
    using Self = WVirtualJoystick;
    layout.Required("backgroundJoystick", &Self::backgroundJoystick);
    layout.Required("joystickHandle", &Self::joystickHandle);
    layout.Optional("VisibleWhenNotActive", &Self::VisibleWhenNotActive);
    layout.Optional("PositionAtTouchLocation", &Self::PositionAtTouchLocation);
    layout.Optional("AnyTouchActivatesControl", &Self::AnyTouchActivatesControl);
    layout.Optional("sizeHandleDrag", &Self::sizeHandleDrag);
    layout.Optional("powerDragScreen", &Self::powerDragScreen);
}

void WVirtualJoystick::OnCreate() {
    Input::I().updated.Subscribe(this, &WVirtualJoystick::ReadPointer);
    if (AnyTouchActivatesControl) return;
    auto& handle = joystickHandle->GetNode().AddComponent<WVirtualJoystickHandle>();
    handle.OnDragEvent.Subscribe(this, &WVirtualJoystick::HandleDrag);
    handle.OnPointerDownEvent.Subscribe(this, &WVirtualJoystick::HandleDrag);
    handle.OnPointerUpEvent.Subscribe(this, &WVirtualJoystick::HandleUp);
}

void WVirtualJoystick::HandleDrag(const PointerEvent& event) {
    const RectTransform& base = backgroundJoystick->GetRect();
    const Vec2 input = base.ScreenToLocal(event.position) / base.Size();
    // A base without size makes the division infinite or NaN, and such input is dropped before it
    // can reach inputVector.
    if (std::isfinite(glm::length(input))) HandleDragPosition(input);
}

void WVirtualJoystick::HandleDragPosition(Vec2 input) {
    dragging = true;
    // Only input longer than 1 is shortened: (3, 4) becomes (0.6, 0.8), while (0.3, 0.4) stays as
    // it is.
    inputVector = input / std::max(glm::length(input), 1.0f);
    ShowKnob(sizeHandleDrag);
}

void WVirtualJoystick::HandleUp() {
    dragging = false;
    inputVector = Vec2(0);
    ShowKnob(1);
}

void WVirtualJoystick::ShowKnob(float scale) {
    // At full deflection on a base 300 wide, the knob moves 100.
    joystickHandle->GetRect().SetAnchoredPosition(inputVector * backgroundJoystick->GetRect().Size() * kKnobTravel);
    joystickHandle->GetNode().SetLocalScale(Vec3(scale));
}

void WVirtualJoystick::SetColor(Color color) {
    backgroundJoystick->SetColor(color);
    joystickHandle->SetColor(color);
}

void WVirtualJoystick::ReadPointer() {
    if (!IsActiveAndEnabled()) return;
    // Runs before the alpha is set, so that the base shows or hides by this update's `dragging`.
    if (AnyTouchActivatesControl) FollowAnyTouch();
    if (!VisibleWhenNotActive) backgroundJoystick->SetAlpha(dragging ? 1 : 0);
    if (!PositionAtTouchLocation || !Input::I().MouseButtonDown(0)) return;
    MoveUnderPointer();
    // A press beside the knob does not reach its handle, so a routine follows the pointer until
    // release.
    if (!AnyTouchActivatesControl) MoveDragWaiter();
}

void WVirtualJoystick::FollowAnyTouch() {
    const Input& input = Input::I();
    // A press that was under way when the joystick appeared counts from where it is now.
    if (input.MouseButtonDown(0) || !dragging) downMousePosition = input.MousePosition();
    if (input.MouseButton(0)) HandleDragPosition((input.MousePosition() - downMousePosition) * powerDragScreen);
    if (input.MouseButtonUp(0)) HandleUp();
}

void WVirtualJoystick::MoveUnderPointer() {
    RectTransform& rect = RectTransform::Of(GetNode());
    // The world point is worked out before the pivot changes, while the rectangle is still as it
    // was placed.
    const Vec3 point = GetNode().TransformPoint(Vec3(rect.ScreenToLocal(Input::I().MousePosition()), 0));
    rect.SetPivot(Vec2(0.5f));  // It was placed by a corner.
    GetNode().SetPosition({point.x, point.y, 0});
}

Routine WVirtualJoystick::MoveDragWaiter() {
    while (Input::I().MouseButton(0)) {
        HandleDrag({.position = Input::I().MousePosition()});
        co_await NextFrame();
    }
    HandleUp();
}

}  // namespace zelto
