/*
 * Plays one clip and reports its end with the help of two routines. `finishing` waits for the
 * source to stop, raises the events and starts the next pass of a loop; `fading` lowers the volume
 * and then stops the sound. Both watch the same source, so each operation first stops the routine
 * that would misread what it does.
 */
#include "content/sound/Sound.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Maths.h"
#include "platform/layout/Fields.h"
#include "platform/scene/Time.h"

namespace zelto::Competition::Audio {

void SoundBase::Describe(Fields<SoundBase>& layout) {
    layout.Custom("clip", [](SoundBase& sound, std::string_view path) {
        sound.audioSource = sound.GetNode().GetOrAddComponent<AudioSource>();
        sound.audioSource->SetClip(AudioClip::Load(path));
        if (!sound.audioSource->Clip()) throw std::invalid_argument("there is no such sound");
    });
    layout.Optional("soundName", &SoundBase::name);
    layout.Optional("groupName", &SoundBase::groupName);
    layout.Optional("doLoop", &SoundBase::doLoop);
    layout.Property("volume", &SoundBase::SetVolume);
    layout.Signal("finishStep", &SoundBase::onFinishStep);
    layout.Signal("finishAll", &SoundBase::onFinishAll);
    layout.Handler("Play", &SoundBase::Play);
    layout.Handler("Stop", &SoundBase::Stop);
}

bool SoundBase::Play() {
    // An old fade would go on lowering the new play's volume, and an old `finishing` would report
    // its end as well.
    fading.Stop();
    finishing.Stop();
    audioSource->SetVolume(volume);
    audioSource->Play();
    // Must follow the start, since the routine takes a source that is not playing for one that has
    // ended.
    finishing = CallFinishEvents();
    return true;
}

bool SoundBase::Stop(float time) {
    if (!IsPlaying()) return false;
    fading.Stop();
    if (time > 0) {
        fading = SoundFadeOut(time);
    } else {
        Finish();
    }
    return true;
}

bool SoundBase::Pause() {
    if (Service<AudioListener>().IsPaused()) return false;
    // A paused source does not count as playing, so the routine would report an end. The next
    // `Play` starts it anew.
    finishing.Stop();
    audioSource->Pause();
    return true;
}

bool SoundBase::Restart() {
    audioSource->Stop();
    return Play();
}

bool SoundBase::IsPlaying() const {
    return audioSource && audioSource->IsPlaying();
}

void SoundBase::SetVolume(float value) {
    volume = Clamp01(value);
    if (audioSource) audioSource->SetVolume(volume);
}

void SoundBase::OnCreate() {
    if (!audioSource) return Log::Error("Audio Source.");
    // Looping is done by `CallFinishEvents`, since a source that loops by itself would never stop
    // between passes to raise `onFinishStep`.
    audioSource->SetLoop(false);
    audioSource->SetVolume(volume);
}

void SoundBase::Finish() {
    // Stopped first, or it would take the stop below for the clip's own end and raise
    // `onFinishAll` a second time.
    finishing.Stop();
    audioSource->Stop();
    audioSource->SetVolume(volume);
    onFinishAll.Raise();
}

Routine SoundBase::CallFinishEvents() {
    // The listener's pause may silence the source midway, so the end counts only while the
    // listener is running.
    co_await Until([this] { return !IsPlaying() && !Service<AudioListener>().IsPaused(); });
    onFinishStep.Raise();
    if (!doLoop) {
        onFinishAll.Raise();
        co_return;
    }
    // A source that cannot play ends at once; without this it would be started again without end.
    if (!audioSource->Clip() || audioSource->Clip()->Samples() == 0 || !audioSource->IsActiveAndEnabled()) co_return;
    // `Play` stops and replaces `finishing`, which is this very routine, so nothing may come after
    // it.
    Play();
}

Routine SoundBase::SoundFadeOut(float timeDelay) {
    const double stopTime = Time::Now() + timeDelay;
    while (Time::Now() < stopTime && IsPlaying()) {
        audioSource->SetVolume(volume * static_cast<float>(stopTime - Time::Now()) / timeDelay);
        co_await NextFrame();
    }
    audioSource->SetVolume(volume);
    // If the clip ended during the fade, `CallFinishEvents` reports that, and `Finish` is not
    // needed.
    if (IsPlaying()) Finish();
}

}  // namespace zelto::Competition::Audio
