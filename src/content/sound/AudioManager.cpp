/*
 * Plays sounds on audio sources attached to the manager's own node and keeps a record of each in
 * `sounds`. A play first looks for a stopped source of the same sound, then for a source without a
 * clip, and adds a source only when neither exists. The records outlive the play, which is how a
 * later one finds its source; only sources added for a single play are removed, by
 * `WaitUnilFinished`. Changes of volume or mute are pushed to the recorded sources by
 * `UpdateVolume`.
 */
#include "content/sound/AudioManager.h"

#include <algorithm>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "server/UserData.h"

namespace zelto::Competition::Audio {
namespace {

bool CheckFound(const AudioClipPtr& clip) {
    if (!clip) Log::Warning("Sound not found.");
    return clip != nullptr;
}

bool HasFinished(const AudioSource& source) {
    // Not playing is not enough: a source halted at 2 seconds may still go on, so it counts as
    // finished only when it is back at 0.
    return !source.Clip() || (!source.IsPlaying() && source.Time() == 0);
}

}  // namespace

bool AudioManager::PlaySound(const AudioClipPtr& clip, TypesAudioSource type, float ownVolume, bool doLoop) {
    if (!CheckFound(clip)) return false;
    if (!Replay(ByClip(clip), doLoop)) PlayOnFreeSource(clip, {.volume = ownVolume, .type = type}, doLoop);
    return true;
}

bool AudioManager::PlaySound(const AudioClipPtr& clip, TypesAudioSource type, bool doLoop) {
    return PlaySound(clip, type, 1, doLoop);
}

bool AudioManager::PlaySound(const std::string& path, TypesAudioSource type, bool doLoop) {
    // Searching by path comes first, so a replay needs no loading of the clip.
    if (Replay(ByPath(path), doLoop)) return true;
    const AudioClipPtr clip = AudioClip::Load(path);
    if (!clip) {
        Log::Warning("Clip '{}' not found.", path);
        return false;
    }
    PlayOnFreeSource(clip, {.path = path, .volume = 1, .type = type}, doLoop);
    return true;
}

bool AudioManager::StopSound(const AudioClipPtr& clip, float time) {
    if (!CheckFound(clip)) return false;
    StopAll(ByClip(clip), time);
    return true;
}

bool AudioManager::StopSound(const std::string& path, float time) {
    StopAll(ByPath(path), time);
    // True even when nothing under this path was playing.
    return true;
}

bool AudioManager::IsPlaying(const AudioClipPtr& clip) const {
    return Find(ByClip(clip), true) != nullptr;
}

bool AudioManager::IsPlaying(const std::string& path) const {
    return Find(ByPath(path), true) != nullptr;
}

float AudioManager::Volume() const {
    return Service<AudioListener>().Volume();
}

void AudioManager::SetVolume(float value) {
    Service<AudioListener>().SetVolume(value);
}

bool AudioManager::IsPaused() const {
    return Service<AudioListener>().IsPaused();
}

void AudioManager::Play() {
    Service<AudioListener>().SetPaused(false);
}

void AudioManager::Pause() {
    Service<AudioListener>().SetPaused(true);
}

void AudioManager::SetVolumeSounds(float value) {
    volumeSounds = Clamp01(value);
    UpdateVolume();
}

void AudioManager::SetVolumeMusic(float value) {
    volumeMusic = Clamp01(value);
    UpdateVolume();
}

void AudioManager::SetMute(bool value) {
    mute = value;
    UpdateVolume();
}

void AudioManager::DoInit(float musicVolume, float soundsVolume, bool muted) {
    SetVolumeMusic(musicVolume);
    SetVolumeSounds(soundsVolume);
    SetMute(muted);
}

AudioManager::Match AudioManager::ByClip(const AudioClipPtr& clip) {
    // Reads through the source, so a caller must first check that the source still exists, as
    // `Find` and `StopAll` do.
    return [clip](const Data& sound) { return sound.source->Clip() == clip; };
}

AudioManager::Match AudioManager::ByPath(const std::string& path) {
    return [path](const Data& sound) { return sound.path == path; };
}

void AudioManager::DoAwake() {
    UserData::I().onMuteAudioChanged.Subscribe(this, &AudioManager::OnMuteAudioChanged);
}

// Gives the first record whose source still exists and is in the wanted state. The pointer leads
// into `sounds`, so it must not be kept across a change of that vector.
const AudioManager::Data* AudioManager::Find(const Match& matches, bool playing) const {
    const auto found = std::ranges::find_if(sounds, [&](const Data& sound) {
        return sound.source && matches(sound) && sound.source->IsPlaying() == playing;
    });
    return found == sounds.end() ? nullptr : &*found;
}

bool AudioManager::Replay(const Match& matches, bool doLoop) {
    // Only a stopped source will do. A sound started again while it still plays therefore gets a
    // second source, and the two overlap.
    const Data* stopped = Find(matches, false);
    if (!stopped) return false;
    stopped->source->SetLoop(doLoop);
    stopped->source->Play();
    return true;
}

void AudioManager::PlayOnFreeSource(const AudioClipPtr& clip, Data sound, bool doLoop) {
    const std::vector<AudioSource*> pool = GetNode().GetComponents<AudioSource>();
    // Having no clip is what marks a source as free. `SetClip` below takes it, and it then stays
    // reserved for that sound.
    const auto free = std::ranges::find(pool, nullptr, &AudioSource::Clip);
    sound.additional = free == pool.end();
    AudioSource& source = sound.additional ? GetNode().AddComponent<AudioSource>() : **free;
    sound.source = source;
    // The list gets a copy, so `additional` and `source` have to be set before this.
    sounds.push_back(sound);

    source.SetClip(clip);
    source.SetMute(mute);
    source.SetVolume(VolumeOf(sound));
    source.SetLoop(doLoop);
    source.Play();
    // A looping source has no end to wait for, and one from the pool stays for replays.
    if (sound.additional && !doLoop) WaitUnilFinished(source);
}

void AudioManager::StopAll(const Match& matches, float time) {
    for (const Data& sound : sounds) {
        // The fade takes the record by value, because `sounds` may change while it waits between
        // frames.
        if (sound.source && matches(sound) && sound.source->IsPlaying()) SoundFadeOut(sound, time);
    }
}

float AudioManager::VolumeOf(const Data& sound) const {
    // An effect with its own factor of 0.5 plays at 0.3 when the effects' volume is 0.6.
    return sound.volume * (sound.type == TypesAudioSource::Music ? volumeMusic : volumeSounds);
}

void AudioManager::UpdateVolume() {
    for (const Data& sound : sounds) {
        if (!sound.source) continue;
        sound.source->SetMute(mute);
        sound.source->SetVolume(VolumeOf(sound));
    }
}

Routine AudioManager::WaitUnilFinished(Ref<AudioSource> source) {
    co_await Until([&] { return !source || HasFinished(*source); });
    // The record goes before the source is destroyed, so that no later search comes upon it.
    std::erase_if(sounds, [&](const Data& sound) { return sound.source == source; });
    if (source) source->DestroyNow();
}

/// Stops the source inside the call when there is no time to fade.
Routine AudioManager::SoundFadeOut(Data sound, float timeDelay) {
    const Ref<AudioSource> source = sound.source;
    const float timeLeft = source->Clip()->Length() - source->Time();
    // An added source is destroyed once its play ends, so the fade must be over a frame earlier.
    // With 0.5 seconds left, a frame of 0.02 and a wish for 2 seconds, it takes 0.48. If less than
    // a frame is left, the result is negative and the sound stops at once.
    if (sound.additional && !source->Loop() && timeLeft < timeDelay) timeDelay = timeLeft - Time::Delta();

    const double stopTime = Time::Now() + timeDelay;
    while (timeDelay > 0 && source->Volume() > 0) {
        // Falls in a straight line: a volume of 0.6 with a quarter of the time left gives 0.15.
        // `VolumeOf` is asked anew in each frame, so a changed setting counts during the fade.
        source->SetVolume(VolumeOf(sound) * static_cast<float>(stopTime - Time::Now()) / timeDelay);
        co_await NextFrame();
        // The source may have been destroyed during the wait.
        if (!source) co_return;
    }
    source->Stop();
    // `Replay` does not set the volume, so it is restored here, after the stop so that the full
    // volume is not heard.
    source->SetVolume(VolumeOf(sound));
}

}  // namespace zelto::Competition::Audio
