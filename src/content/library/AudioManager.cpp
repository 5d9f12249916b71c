/*
 * Loads two sets of clips on awaking, those found in the effects folder and a fixed list for the
 * editor, and plays both through one source on its own node. `DoAwake` must run before anything is
 * played, since it creates that source.
 */
#include "content/library/AudioManager.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/core/Resources.h"
#include "platform/core/Services.h"
#include "platform/graphics/Camera.h"
#include "platform/scene/Node.h"

namespace zelto::ZeltoBuilder {
namespace {

// `PlaySound` counts by position, so the order matters: "General Tap" stands at both 5 and 10, and
// dropping one would shift the later numbers.
constexpr std::string_view kEditorSounds[] = {
    "Ping",      "drumload",   "Slide",       "switch24", "General Tap", "StartEcho", "Save+Remix",
    "beep1",     "slide-rock", "General Tap", "PingHit",  "Blast",       "tap-muted", "tap-kissy",
    "Add BH+FX", "Home_new",   "New wexor",   "Insp Tab", "add",         "Pop",       "rollover3"};

/// How far to the side a sound at the edge of the view is heard.
constexpr float kEdgePan = 0.5f;

}  // namespace

AudioClipPtr AudioManager::GetSoundByName(std::string_view name) const {
    const auto sound = std::ranges::find(gameSounds, name, &AudioClip::Name);
    return sound == gameSounds.end() ? nullptr : *sound;
}

void AudioManager::Play(const AudioClipPtr& clip) {
    source->PlayOneShot(clip);
}

void AudioManager::PlayClipAtPoint(const AudioClipPtr& clip, float x, float y, float z) {
    const Camera* camera = Camera::Main();
    // The left edge of the view gives -0.5, the middle 0 and the right edge 0.5; without a camera
    // the sound is centred.
    source->PlayOneShot(clip, camera ? Lerp(-kEdgePan, kEdgePan, camera->WorldToViewportPoint({x, y, z}).x) : 0);
}

void AudioManager::PlaySound(int index) {
    // An index of 0 wraps to a huge position, which `at` rejects too.
    Play(editorSounds.at(index - 1));
}

void AudioManager::DoAwake() {
    for (const std::string& path : Service<Resources>().List(SFX_PATH, {".ogg"})) {
        gameSounds.push_back(AudioClip::Load(path));
        gameSoundNames.push_back(gameSounds.back()->Name());
    }
    gameSoundNames.emplace_back("None");
    source = GetNode().AddComponent<AudioSource>();
    for (const std::string_view name : kEditorSounds) {
        editorSounds.push_back(AudioClip::Load(fmt::format("{}/{}", AUDIO_PATH, name)));
    }
}

}  // namespace zelto::ZeltoBuilder
