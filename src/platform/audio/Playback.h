#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioOutput.h"
#include "platform/core/Ref.h"

namespace zelto {

/// One sounding of a clip, from its start. It keeps time by the listener, and falls silent when it is destroyed.
class Playback : public Tracked {
public:
    Playback(const AudioClip& clip, AudioOutput::Mix mix);
    Playback(const Playback&) = delete;
    ~Playback();

    bool HasEnded() const { return !mix.loop && Elapsed() >= length; }
    /// Seconds into the clip; 0 once it has ended.
    double Time() const;

    const AudioOutput::Mix& GetMix() const { return mix; }
    /// Does nothing once it has ended.
    void SetMix(AudioOutput::Mix value);

private:
    double Elapsed() const;
    AudioOutput::Mix MixAsHeard() const;
    void UpdateVoice();

    double length;
    AudioOutput::Mix mix;
    /// The time into the clip when the mix last changed, and the listener's time then.
    double timeAtChange = 0;
    double changedAt;
    AudioOutput::Voice voice;
};

}  // namespace zelto
