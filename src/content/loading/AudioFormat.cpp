/*
 * Recognises WAV and Ogg Vorbis data by fixed marks near the start of the file and gives the file
 * extension for each format.
 */
#include "content/loading/AudioFormat.h"

#include <stdexcept>

namespace zelto::ZeltoBuilder::Assets {

std::string_view AudioFormatExtensions::ToExtension(AudioFormat format) {
    if (format == AudioFormat::Undefined) throw std::invalid_argument("audioFormat is undefined.");
    return format == AudioFormat::Ogg ? ".ogg" : ".wav";
}

bool AudioDataFormatDeterminer::IsWav(ByteView bytes) {
    // The size test comes first because substr throws when its start lies past the end. Bytes 4 to
    // 7 hold the chunk size and are not compared.
    return bytes.size() > 40 && AsText(bytes).starts_with("RIFF") && AsText(bytes).substr(8).starts_with("WAVE");
}

bool AudioDataFormatDeterminer::IsOgg(ByteView bytes) {
    // A 27-byte page header, one segment length and the packet type put "vorbis" at offset 29. It
    // ends after byte 34, hence at least 35 bytes.
    return bytes.size() > 34 && AsText(bytes).starts_with("OggS") && AsText(bytes).substr(29).starts_with("vorbis");
}

AudioFormat AudioDataFormatDeterminer::FormatOf(ByteView bytes) {
    return !IsWav(bytes) && IsOgg(bytes) ? AudioFormat::Ogg : AudioFormat::Wav;
}

}  // namespace zelto::ZeltoBuilder::Assets
