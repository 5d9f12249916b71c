#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/GlobalSingletonBehaviour.h"
#include "platform/audio/AudioClip.h"

namespace zelto {
class AudioSource;
}

namespace zelto::Competition::Audio {

/// Plays the app's own sounds on a pool of sources, and follows the user's mute switch. Screens call `AudioWrapper`.
/// Volumes run from 0 to 1. A sound is named by its clip or by its resource path, and is found again only that way.
class AudioManager final : public GlobalSingletonBehaviour<AudioManager> {
public:
    enum class TypesAudioSource { Music, Sfx };

    /// These answer false, with a warning, when there is no such clip. A stopped source of the same sound is played
    /// again as it is, with the volume of its first play.
    bool PlaySound(const AudioClipPtr& clip, TypesAudioSource type, float ownVolume, bool doLoop);
    bool PlaySound(const AudioClipPtr& clip, TypesAudioSource type, bool doLoop);
    bool PlaySound(const std::string& path, TypesAudioSource type, bool doLoop);

    /// Stops all its plays, fading over `time` seconds of game time if that is above 0.
    bool StopSound(const AudioClipPtr& clip, float time);
    bool StopSound(const std::string& path, float time);

    bool IsPlaying(const AudioClipPtr& clip) const;
    bool IsPlaying(const std::string& path) const;

    /// The listener's volume and pause switch, which also apply to the games' sounds.
    float Volume() const;
    void SetVolume(float value);
    bool IsPaused() const;
    void Play();
    void Pause();

    float VolumeSounds() const { return volumeSounds; }
    void SetVolumeSounds(float value);
    float VolumeMusic() const { return volumeMusic; }
    void SetVolumeMusic(float value);
    bool Mute() const { return mute; }
    void SetMute(bool value);
    void DoInit(float musicVolume, float soundsVolume, bool muted);

    void OnVolumeSoundsChanged(float value) { SetVolumeSounds(value); }
    void OnVolumeMusicChanged(float value) { SetVolumeMusic(value); }
    void OnMuteAudioChanged(bool value) { SetMute(value); }

private:
    /// A source in use.
    struct Data {
        /// Empty when the clip was passed directly.
        std::string path;
        Ref<AudioSource> source;
        /// The manager added the source itself, and removes it when its one play is over.
        bool additional;
        /// The caller's own factor.
        float volume;
        TypesAudioSource type;
    };
    using Match = std::function<bool(const Data&)>;

    static Match ByClip(const AudioClipPtr& clip);
    static Match ByPath(const std::string& path);

    void DoAwake() override;
    const Data* Find(const Match& matches, bool playing) const;
    bool Replay(const Match& matches, bool doLoop);
    void PlayOnFreeSource(const AudioClipPtr& clip, Data sound, bool doLoop);
    void StopAll(const Match& matches, float time);
    float VolumeOf(const Data& sound) const;
    void UpdateVolume();
    Routine WaitUnilFinished(Ref<AudioSource> source);
    Routine SoundFadeOut(Data sound, float timeDelay);

    std::vector<Data> sounds;
    float volumeSounds = 0.6f;
    float volumeMusic = 1;
    bool mute = false;
};

}  // namespace zelto::Competition::Audio
