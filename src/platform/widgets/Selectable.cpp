/*
 * Folds hovering, pressing, selection and interactability into one state, shown as a tint on the
 * target graphic and a dip in the node's scale. The handlers record a flag and call RefreshState,
 * which derives the state afresh and hands it to DoStateTransition. Selection belongs to the
 * EventSystem: Select merely asks for it, and `isSelected` changes in OnSelect and OnDeselect.
 */
#include "platform/widgets/Selectable.h"

#include "platform/scene/Time.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/EventSystem.h"

namespace zelto {
namespace {

constexpr float kDipSeconds = 0.07f;

}  // namespace

Color ColorBlock::For(SelectionState state) const {
    // The order has to match that of SelectionState, whose value is the index.
    const std::array byState{normalColor, highlightedColor, pressedColor, selectedColor, disabledColor};
    return byState[static_cast<size_t>(state)] * colorMultiplier;
}

void Selectable::SetInteractable(bool value) {
    if (std::exchange(interactable, value) == value) return;
    if (!interactable && isSelected) EventSystem::I().SetSelected(nullptr);
    RefreshState();
}

bool Selectable::IsInteractable() const {
    for (const RectTransform* outer = &GetRect(); outer; outer = outer->ParentRect()) {
        // One group that is not interactable is enough; a nearer one cannot lift its veto.
        if (IsWorking(outer->attached.canvasGroup) && !outer->attached.canvasGroup->Interactable()) return false;
    }
    return interactable;
}

// The order of the checks is the precedence: a selected control shows no highlight, and a disabled
// one shows no press although the flag is recorded.
SelectionState Selectable::CurrentState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (isPressed) return SelectionState::Pressed;
    if (isSelected) return SelectionState::Selected;
    return isHovered ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::SetColors(const ColorBlock& value) {
    colors = value;
    RefreshState();
}

Graphic* Selectable::TargetGraphic() const {
    return (targetGraphic ? targetGraphic : GetRect().attached.graphic).Get();
}

void Selectable::Select() {
    EventSystem::I().SetSelected(this);
}

void Selectable::RefreshState() {
    // While inactive the flags are merely kept; OnEnable shows them without a fade.
    if (IsActiveAndEnabled()) DoStateTransition(CurrentState(), false);
}

Selectable* Selectable::LinkedNeighbour(Vec2 direction) const {
    // Horizontal wins for a diagonal. The result is null where no link was set.
    if (direction.x != 0) return (direction.x > 0 ? navigation.right : navigation.left).Get();
    return (direction.y > 0 ? navigation.up : navigation.down).Get();
}

void Selectable::OnPointerDown(const PointerEvent& event) {
    if (event.button != PointerButton::Left) return;
    if (IsInteractable()) Select();
    isPressed = true;
    RefreshState();
}

void Selectable::OnPointerUp(const PointerEvent& event) {
    if (event.button != PointerButton::Left) return;
    isPressed = false;
    RefreshState();
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    isHovered = true;
    RefreshState();
}

void Selectable::OnPointerExit(const PointerEvent&) {
    isHovered = false;
    RefreshState();
}

void Selectable::OnSelect() {
    isSelected = true;
    RefreshState();
}

void Selectable::OnDeselect() {
    isSelected = false;
    RefreshState();
}

void Selectable::OnAttach() {
    Widget::OnAttach();
    GetRect().attached.isControl = true;
}

void Selectable::OnEnable() {
    DoStateTransition(CurrentState(), true);
}

void Selectable::OnDisable() {
    isPressed = isHovered = false;
    // The lookup may find no event system here, so it is checked, and another control's selection
    // is left alone.
    if (auto* events = FindService<EventSystem>(); events && isSelected) events->SetSelected(nullptr);
    dipping.Stop();
    // Put back at once, so that the node does not keep its pressed scale while disabled.
    SetDip(1);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (Graphic* target = TargetGraphic()) target->CrossFadeColor(colors.For(state), instant ? 0 : colors.fadeDuration);
    const float wanted = state == SelectionState::Pressed ? pressScale : 1;
    // Stopped before another may start, or two routines would pull at the scale. The new one sets
    // out from the present dip, so an early release turns back midway.
    dipping.Stop();
    if (wanted != dip) dipping = DipTo(wanted);
}

Routine Selectable::DipTo(float target) {
    const float from = dip;
    // Starting at the current frame's delta makes the first step visible at once; a frame longer
    // than the whole dip goes straight to the target.
    for (float elapsed = Time::UnscaledDelta(); elapsed < kDipSeconds; elapsed += Time::UnscaledDelta()) {
        SetDip(Lerp(from, target, elapsed / kDipSeconds));
        co_await NextFrame();
    }
    SetDip(target);
}

void Selectable::SetDip(float value) {
    if (value == dip) return;
    const Vec3 scale = GetNode().LocalScale();
    // Dividing out the old dip preserves a scale set by others: 2 dipped to 0.9 is 1.8, and back
    // at 1 it is 2 again.
    GetNode().SetLocalScale({Vec2(scale) / std::exchange(dip, value) * value, scale.z});
}

}  // namespace zelto
