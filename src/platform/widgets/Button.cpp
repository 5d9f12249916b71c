/*
 * Turns left clicks and keyboard submits into `onClick`.
 */
#include "platform/widgets/Button.h"

namespace zelto {

void Button::Press() {
    if (IsUsable()) onClick.Raise();
}

void Button::OnPointerClick(const PointerEvent& event) {
    if (event.button == PointerButton::Left) Press();
}

void Button::OnSubmit() {
    Press();
    // Asked again, since a listener of `onClick` may have made the button unusable.
    if (IsUsable()) ShowSubmit();
}

Routine Button::ShowSubmit() {
    DoStateTransition(SelectionState::Pressed, false);
    co_await RealSeconds(Colors().fadeDuration);
    RefreshState();
}

}  // namespace zelto
