#pragma once

#include <string>
#include <string_view>

#include "foundation/GlobalSingletonBehaviour.h"

namespace zelto {

/// Plays the app's own effects (assets/Sfx) and music (assets/Music) by name. An unknown name logs a warning.
class AudioWrapper final : public GlobalSingletonBehaviour<AudioWrapper> {
public:
    /// Plays the effect once; but "load" never twice in a row.
    void PlaySfx(std::string_view sfxName, float volume = 1);
    /// Loops the track, unless it plays already, and fades out the others.
    void PlayMusic(std::string_view musicName, float volume = 1);
    /// Fades out all tracks but `exception` over `time` seconds.
    void StopOtherMusic(std::string_view exception, float time);

    /// The name of the effect that was played last.
    const std::string& LastSfx() const { return lastSfx; }

private:
    std::string lastSfx;
};

}  // namespace zelto
