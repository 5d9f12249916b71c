/*
 * Plays a sound when a slider's handle is pressed, and passes presses and releases on to the
 * Slider above it.
 */
#include "engine/presentation/controls/WSliderHandle.h"

#include "engine/presentation/controls/WSliderBehavior.h"
#include "platform/widgets/Slider.h"

namespace zelto {

void WSliderHandle::PlayAudio() {
    const auto* behavior = GetNode().GetComponentInParent<WSliderBehavior>();
    // The flag rises only if a behaviour was found; until it is lowered, further calls stay
    // silent.
    if (behavior && !std::exchange(playing, true)) behavior->Play();
}

void WSliderHandle::OnPointerDown(const PointerEvent& event) {
    PlayAudio();
    if (auto* slider = GetNode().GetComponentInParent<Slider>()) slider->OnPointerDown(event);
}

void WSliderHandle::OnPointerUp(const PointerEvent& event) {
    playing = false;
    if (auto* slider = GetNode().GetComponentInParent<Slider>()) slider->OnPointerUp(event);
}

}  // namespace zelto
