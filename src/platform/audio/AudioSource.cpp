/*
 * Turns calls on a source into Playback objects: at most one for the clip, and a bounded list for
 * one-shots. Volume, mute and pause reach them by editing a copy of each mix and setting it back,
 * which leaves the other fields as they were. A sound stops when its Playback is destroyed, so
 * stopping or changing the clip just drops the object.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/core/Maths.h"
#include "platform/scene/Node.h"

namespace zelto {
namespace {

/// A game may fire a sound in every frame; beyond this many the oldest gives way.
constexpr std::size_t kMaxOneShots = 16;

bool IsRunning(const Playback& playback) {
    return !playback.HasEnded() && !playback.GetMix().paused;
}

template <class Edit>
void EditMix(Playback& playback, Edit edit) {
    AudioOutput::Mix mix = playback.GetMix();
    edit(mix);
    playback.SetMix(mix);
}

}  // namespace

template <class Edit>
void AudioSource::EditMixes(Edit edit) {
    if (playback) EditMix(*playback, edit);
    for (Playback& oneShot : oneShots) EditMix(oneShot, edit);
}

void AudioSource::SetClip(AudioClipPtr value) {
    if (value != clip) playback.reset();
    clip = std::move(value);
}

void AudioSource::SetVolume(float value) {
    volume = Clamp01(value);
    EditMixes([&](auto& mix) { mix.gain = Gain(); });
}

void AudioSource::SetMute(bool value) {
    mute = value;
    EditMixes([&](auto& mix) { mix.gain = Gain(); });
}

void AudioSource::SetLoop(bool value) {
    loop = value;
    // One-shots are left out: they never loop, so each comes to an end.
    if (playback) EditMix(*playback, [&](auto& mix) { mix.loop = loop; });
}

void AudioSource::Play() {
    if (IsPaused()) {
        // This resumes paused one-shots as well.
        UnPause();
    } else if (clip && CanPlay()) {
        // The old playback is destroyed before the new one is made, so playing again starts over
        // from 0.
        playback.emplace(*clip, AudioOutput::Mix{.gain = Gain(), .loop = loop});
    }
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float pan) {
    if (!oneShot || !CanPlay()) return;
    // Ended ones go first, so that they do not cost a sounding one its place.
    oneShots.remove_if([](const Playback& earlier) { return earlier.HasEnded(); });
    if (oneShots.size() == kMaxOneShots) oneShots.pop_front();
    oneShots.emplace_back(*oneShot, AudioOutput::Mix{.gain = Gain(), .pan = pan});
}

void AudioSource::Stop() {
    playback.reset();
    oneShots.clear();
}

bool AudioSource::IsPlaying() const {
    return (playback && IsRunning(*playback)) || std::ranges::any_of(oneShots, IsRunning);
}

bool AudioSource::CanPlay() const {
    return IsEnabled() && GetNode().IsActiveInHierarchy();
}

void AudioSource::SetPaused(bool paused) {
    EditMixes([&](auto& mix) { mix.paused = paused; });
}

}  // namespace zelto
