#pragma once

#include <optional>

#include "platform/core/Event.h"

namespace zelto {

/// The volume and the pause switch of all sound: `Service<AudioListener>()`.
class AudioListener {
public:
    /// From 0 to 1; other values are clamped.
    float Volume() const { return volume; }
    void SetVolume(float value);

    /// Holds every sound where it is. Sources that were playing still count as playing.
    bool IsPaused() const { return pausedAt.has_value(); }
    void SetPaused(bool paused);

    /// Seconds of `Service<Clock>()`, less those spent paused.
    double Now() const;

    Event<> changed;

private:
    float volume = 1;
    std::optional<double> pausedAt;
    double secondsPaused = 0;
};

}  // namespace zelto
