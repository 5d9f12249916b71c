#pragma once

#include "platform/widgets/Image.h"
#include "platform/widgets/PointerEvent.h"

namespace zelto {

/// The on-screen jump button.
class WButton final : public Component, public ClickHandler {
public:
    static void Describe(Fields<WButton>& layout);

    void UpdateColor(Color color);
    void OnPointerClick(const PointerEvent&) override { Click(); }

    /// True for the frame of a click.
    bool pressed = false;

private:
    void OnDisable() override { pressed = false; }
    Routine Click();

    Ref<Image> pressedSprite, baseSprite, upSprite;
};

}  // namespace zelto
