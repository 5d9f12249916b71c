#pragma once

#include "platform/audio/AudioClip.h"

/// A clip's samples as bytes, the channels interleaved and all numbers little-endian.
namespace zelto::ZeltoBuilder::Util::AudioClipExtension {

/// As 32-bit floats.
Bytes GetData(const AudioClip& clip);
void SetData(AudioClip& clip, ByteView bytes);
/// As 16-bit integers.
Bytes GetData16(const AudioClip& clip);
/// As a 16-bit PCM file.
Bytes EncodeToWAV(const AudioClip& clip);

}  // namespace zelto::ZeltoBuilder::Util::AudioClipExtension
