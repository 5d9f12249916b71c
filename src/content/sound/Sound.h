#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace zelto {
class AudioSource;
template <class T>
class Fields;
}  // namespace zelto

namespace zelto::Competition::Audio {

/// One sound on an audio source of its own, with a fade-out and events for its end. It needs its source by the time its
/// node is activated. The operations answer whether they acted.
class SoundBase : public Component {
public:
    /// `clip="Sfx/ding"` gives it a source on its own node.
    static void Describe(Fields<SoundBase>& layout);

    bool Play();
    /// Fades over `time` seconds of game time if that is above 0.
    bool Stop(float time);
    bool Pause();
    bool Restart();
    bool IsPlaying() const;

    /// From 0 to 1; other values are clamped.
    float Volume() const { return volume; }
    void SetVolume(float value);

    std::string name;
    std::string groupName;
    bool doLoop = false;
    Ref<AudioSource> audioSource;

    /// Each time the clip has played to its end.
    Event<> onFinishStep;
    /// When it has ended for good or was stopped.
    Event<> onFinishAll;

private:
    void OnCreate() override;
    void Finish();
    Routine CallFinishEvents();
    Routine SoundFadeOut(float timeDelay);

    float volume = 1;
    Routine finishing;
    Routine fading;
};

class Sound final : public SoundBase {};

}  // namespace zelto::Competition::Audio
