/*
 * Looks up clips by name in `ResourceManager` and hands them to `AudioManager`, effects to be
 * played once and music to be looped.
 */
#include "content/sound/AudioWrapper.h"

#include "content/library/ResourceManager.h"
#include "content/sound/AudioManager.h"

namespace zelto {
namespace {

using Competition::Audio::AudioManager;
using enum AudioManager::TypesAudioSource;

constexpr std::string_view kListMusic[] = {"main"};
constexpr std::string_view kLoadingSfx = "load";
constexpr float kTrackChangeFade = 0.1f;

}  // namespace

void AudioWrapper::PlaySfx(std::string_view sfxName, float volume) {
    // Of "load", "load", "click", "load", only the second is skipped.
    if (sfxName == kLoadingSfx && lastSfx == kLoadingSfx) return;
    lastSfx = sfxName;
    AudioManager::I().PlaySound(ResourceManager::GetSfx(lastSfx), Sfx, volume, false);
}

void AudioWrapper::PlayMusic(std::string_view musicName, float volume) {
    StopOtherMusic(musicName, kTrackChangeFade);
    const AudioClipPtr track = ResourceManager::GetMusic(musicName);
    // Without this check a track that is playing would start a second time on another source.
    if (!AudioManager::I().IsPlaying(track)) AudioManager::I().PlaySound(track, Music, volume, true);
}

void AudioWrapper::StopOtherMusic(std::string_view exception, float time) {
    // Only the listed tracks are stopped, so a new one has to be added to `kListMusic` to be faded
    // out.
    for (const std::string_view name : kListMusic) {
        if (name != exception) AudioManager::I().StopSound(ResourceManager::GetMusic(name), time);
    }
}

}  // namespace zelto
