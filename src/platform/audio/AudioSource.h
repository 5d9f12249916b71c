#pragma once

#include <list>
#include <optional>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Playback.h"
#include "platform/scene/Component.h"

namespace zelto {

/// Plays one clip at a time, and any number of one-shots over it. It never starts by itself, and it stops when it is
/// disabled. Its state follows the clock, unscaled, so it is the same with and without a sound card.
class AudioSource final : public Component {
public:
    const AudioClipPtr& Clip() const { return clip; }
    /// Another clip stops the one that plays.
    void SetClip(AudioClipPtr value);
    /// From 0 to 1; other values are clamped. Volume and mute apply to one-shots too.
    float Volume() const { return volume; }
    void SetVolume(float value);
    bool Mute() const { return mute; }
    void SetMute(bool value);
    bool Loop() const { return loop; }
    void SetLoop(bool value);

    /// Resumes the clip if it is paused, else plays it from the start. Does nothing without a clip or while disabled.
    void Play();
    /// Plays `oneShot` over whatever plays; null plays nothing. `pan` runs from -1 (left) to 1 (right).
    void PlayOneShot(const AudioClipPtr& oneShot, float pan = 0);
    /// These three apply to one-shots too. `UnPause` resumes only what is paused.
    void Pause() { SetPaused(true); }
    void UnPause() { SetPaused(false); }
    void Stop();

    /// Whether the clip or a one-shot has started and is neither paused nor over.
    bool IsPlaying() const;
    bool IsPaused() const { return playback && playback->GetMix().paused; }
    /// Seconds into the clip; 0 when it is stopped or over.
    float Time() const { return playback ? static_cast<float>(playback->Time()) : 0; }

private:
    void OnDisable() override { Stop(); }

    float Gain() const { return mute ? 0 : volume; }
    bool CanPlay() const;
    void SetPaused(bool paused);
    template <class Edit>
    void EditMixes(Edit edit);

    AudioClipPtr clip;
    float volume = 1;
    bool mute = false;
    bool loop = false;
    std::optional<Playback> playback;
    std::list<Playback> oneShots;
};

}  // namespace zelto
