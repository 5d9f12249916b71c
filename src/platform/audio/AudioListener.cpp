/*
 * Keeps a time that stands still during a pause, and raises `changed` after each setting of volume
 * or pause.
 */
#include "platform/audio/AudioListener.h"

#include "platform/core/Clock.h"
#include "platform/core/Maths.h"
#include "platform/core/Services.h"

namespace zelto {

void AudioListener::SetVolume(float value) {
    volume = Clamp01(value);
    changed.Raise();
}

void AudioListener::SetPaused(bool paused) {
    const double now = Now();
    // Paused at 10 s and resumed at 15, this becomes 5, so Now() goes on from 10.
    secondsPaused = Service<Clock>().Seconds() - now;
    pausedAt = paused ? std::optional(now) : std::nullopt;
    changed.Raise();
}

double AudioListener::Now() const {
    return pausedAt.value_or(Service<Clock>().Seconds() - secondsPaused);
}

}  // namespace zelto
