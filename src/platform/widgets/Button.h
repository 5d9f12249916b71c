#pragma once

#include "platform/core/Event.h"
#include "platform/widgets/Selectable.h"

namespace zelto {

class Button : public Selectable, public ClickHandler {
public:
    static void Describe(Fields<Button>& layout);
    Button() { SetPressScale(0.96f); }

    /// Raises `onClick` if the button is active and interactable.
    void Press();

    void OnPointerClick(const PointerEvent& event) override;
    void OnSubmit() override;

    Event<> onClick;

private:
    Routine ShowSubmit();
};

}  // namespace zelto
