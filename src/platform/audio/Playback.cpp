/*
 * Works out how far a clip has got from the listener's time, without asking the output, and passes
 * changes of the mix or the listener on to its voice.
 */
#include "platform/audio/Playback.h"

#include <cmath>

#include "platform/audio/AudioListener.h"
#include "platform/core/Services.h"

namespace zelto {

// The mix must be initialised before `voice`, whose initialiser reads it through MixAsHeard().
Playback::Playback(const AudioClip& clip, AudioOutput::Mix mix)
    : length(clip.Length()),
      mix(mix),
      changedAt(Service<AudioListener>().Now()),
      voice(Service<AudioOutput>().Start(clip.GetWaveform(), MixAsHeard())) {
    Service<AudioListener>().changed.Subscribe(this, &Playback::UpdateVoice);
}

Playback::~Playback() {
    if (auto* output = FindService<AudioOutput>()) output->Stop(voice);
}

double Playback::Time() const {
    // A looping clip of length 0 never ends, and fmod by 0 would give NaN.
    return HasEnded() || length == 0 ? 0 : std::fmod(Elapsed(), length);
}

void Playback::SetMix(AudioOutput::Mix value) {
    if (HasEnded()) return;
    // Taken before `mix` is replaced, because Elapsed() depends on the old pause flag. When a 2 s
    // loop has run for 5 s this is 1, so with looping turned off it ends 1 s later.
    timeAtChange = Time();
    changedAt = Service<AudioListener>().Now();
    mix = value;
    UpdateVoice();
}

double Playback::Elapsed() const {
    return timeAtChange + (mix.paused ? 0 : Service<AudioListener>().Now() - changedAt);
}

AudioOutput::Mix Playback::MixAsHeard() const {
    const AudioListener& listener = Service<AudioListener>();
    return {mix.gain * listener.Volume(), mix.pan, mix.loop, mix.paused || listener.IsPaused()};
}

void Playback::UpdateVoice() {
    Service<AudioOutput>().Change(voice, MixAsHeard());
}

}  // namespace zelto
