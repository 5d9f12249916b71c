#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/PointerEvent.h"

namespace zelto {

/// On the handle of a game's slider: plays the slider's touch sound, once for each press.
class WSliderHandle final : public Component, public PressHandler {
public:
    void PlayAudio();

    /// The slider around it hears of these too.
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnDisable() override { playing = false; }

    bool playing = false;
};

}  // namespace zelto
