#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/LocalSingletonBehaviour.h"
#include "platform/audio/AudioClip.h"

namespace zelto {
class AudioSource;
}

namespace zelto::ZeltoBuilder {

/// The built-in sounds that games can name. What it plays ends with the scene. The app's own sounds go through
/// `AudioWrapper`.
class AudioManager final : public LocalSingletonBehaviour<AudioManager> {
public:
    static constexpr std::string_view AUDIO_PATH = "Sound";
    static constexpr std::string_view SFX_PATH = "Sfx";

    const std::vector<AudioClipPtr>& Sounds() const { return gameSounds; }
    /// The names of `Sounds`, then "None".
    const std::vector<std::string>& SoundNames() const { return gameSoundNames; }
    /// Null unless a sound has exactly this name.
    AudioClipPtr GetSoundByName(std::string_view name) const;

    /// Plays `clip` once, over whatever plays; null plays nothing.
    void Play(const AudioClipPtr& clip);
    /// As `Play`, heard from the side on which the main camera sees that point of the world.
    void PlayClipAtPoint(const AudioClipPtr& clip, float x, float y, float z);
    /// Plays one of the editor's sounds, counted from 1. Throws `std::out_of_range`.
    void PlaySound(int index);

private:
    void DoAwake() override;

    Ref<AudioSource> source;
    std::vector<AudioClipPtr> gameSounds;
    std::vector<std::string> gameSoundNames;
    std::vector<AudioClipPtr> editorSounds;
};

}  // namespace zelto::ZeltoBuilder
