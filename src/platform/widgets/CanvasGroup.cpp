/*
 * Records the group on its rectangle, where painting and hit tests read it.
 */
#include "platform/widgets/CanvasGroup.h"

#include "platform/widgets/Selectable.h"

namespace zelto {

void CanvasGroup::SetInteractable(bool value) {
    if (std::exchange(interactable, value) == value) return;
    // Controls below must show their changed usability.
    for (Selectable* control : GetNode().GetComponentsInChildren<Selectable>()) control->RefreshState();
}

void CanvasGroup::OnAttach() {
    Widget::OnAttach();
    GetRect().attached.canvasGroup = this;
}

}  // namespace zelto
