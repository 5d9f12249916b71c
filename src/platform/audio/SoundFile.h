#pragma once

#include <optional>

#include "platform/audio/AudioClip.h"

namespace zelto {

/// Nothing unless `file` is a whole WAV or Ogg Vorbis file of at most `AudioClip::kMaxSamples` samples.
std::optional<Waveform> DecodeSoundFile(ByteView file);

}  // namespace zelto
