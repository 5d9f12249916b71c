/*
 * Raises `pressed` from a click until the end of that frame, and tints whichever of its three
 * images the layout provides.
 */
#include "engine/motion/controls/WButton.h"

#include "platform/layout/Fields.h"

namespace zelto {

void WButton::Describe(Fields<WButton>& layout) {
    layout.Optional("pressedSprite", &WButton::pressedSprite);
    layout.Optional("baseSprite", &WButton::baseSprite);
    layout.Optional("upSprite", &WButton::upSprite);
}

void WButton::UpdateColor(Color color) {
    for (Image* image : {pressedSprite.Get(), baseSprite.Get(), upSprite.Get()}) {
        if (image) image->SetColor(color);
    }
}

Routine WButton::Click() {
    pressed = true;
    // Code that polls `pressed` later in the frame still sees the click.
    co_await EndOfFrame();
    pressed = false;
}

}  // namespace zelto
