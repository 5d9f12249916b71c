#pragma once

#include <string_view>

#include "platform/core/Bytes.h"

namespace zelto::ZeltoBuilder::Assets {

enum class AudioFormat { Undefined, Wav, Ogg };

namespace AudioFormatExtensions {
/// With its dot. Throws `std::invalid_argument` for `Undefined`.
std::string_view ToExtension(AudioFormat format);
}  // namespace AudioFormatExtensions

/// Tells sound files apart by their signatures.
namespace AudioDataFormatDeterminer {
bool IsWav(ByteView bytes);
/// Only Ogg Vorbis counts.
bool IsOgg(ByteView bytes);
/// Whatever is not Ogg is taken for WAV.
AudioFormat FormatOf(ByteView bytes);
}  // namespace AudioDataFormatDeterminer

}  // namespace zelto::ZeltoBuilder::Assets
