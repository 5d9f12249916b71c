#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/AudioClip.h"

namespace zelto {

/// Where sound goes: `Service<AudioOutput>()`. This class itself is the silent output, and the default. An output only
/// follows: what plays, and for how long, is decided by the clock.
class AudioOutput {
public:
    using Voice = std::uint64_t;

    struct Mix {
        float gain = 1;
        /// From -1 (left) to 1 (right).
        float pan = 0;
        bool loop = false;
        bool paused = false;
    };

    /// The default sound card or, without a word, the silent output when there is none.
    static std::unique_ptr<AudioOutput> OpenDevice();

    virtual ~AudioOutput() = default;

    virtual Voice Start(const std::shared_ptr<const Waveform>& /*waveform*/, const Mix& /*mix*/) { return 0; }
    /// These two ignore a voice that has ended.
    virtual void Change(Voice /*voice*/, const Mix& /*mix*/) {}
    virtual void Stop(Voice /*voice*/) {}
};

}  // namespace zelto
