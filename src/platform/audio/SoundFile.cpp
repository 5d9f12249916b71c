/*
 * Decodes WAV and Ogg Vorbis bytes in memory into float samples. The bytes must first pass a walk
 * over the file's own structure, by chunks or by pages. libsndfile then reads them through the
 * callbacks of MemoryFile, and the channels, rate and length that it reports are checked before
 * room for the samples is allocated.
 */
#include "platform/audio/SoundFile.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <sndfile.hh>

namespace zelto {
namespace {

constexpr int kMaxChannels = 8;
constexpr int kMinFrequency = 1'000;
constexpr int kMaxFrequency = 384'000;

bool HasTag(ByteView file, std::size_t offset, std::string_view tag) {
    // The offset is checked first because substr() throws when it lies past the end.
    return offset <= file.size() && AsText(file).substr(offset).starts_with(tag);
}

// The library reads a cut-off file as a shorter sound, so these two look for the file's end themselves. They also keep
// strangers' bytes from the library's many other decoders.

bool IsWholeWav(ByteView file) {
    constexpr std::size_t kFirstChunk = 12;
    constexpr std::size_t kChunkHeader = 8;
    constexpr std::size_t kSizeUnknown = 0xFFFFFFFF;  // Written by encoders that cannot seek back.
    if (!HasTag(file, 0, "RIFF") || !HasTag(file, 8, "WAVE")) return false;
    for (std::size_t chunk = kFirstChunk; chunk + kChunkHeader <= file.size();) {
        std::size_t size = 0;
        // The size is little-endian: bytes 0x10, 0x27, 0, 0 make 0x2710, which is 10000.
        for (int byte = 0; byte < 4; ++byte) size |= std::size_t{file[chunk + 4 + byte]} << 8 * byte;
        const std::size_t end = chunk + kChunkHeader + size;
        if (HasTag(file, chunk, "data")) return end <= file.size() || size == kSizeUnknown;
        // Chunks are padded to an even length: one at 12 with size 5 ends at 25, and the next
        // starts at 26.
        chunk = end + size % 2;
    }
    return false;
}

bool IsWholeVorbis(ByteView file) {
    constexpr std::size_t kPageHeader = 27;
    constexpr std::size_t kFlagsOffset = 5;
    constexpr int kLastPageFlag = 4;
    // The first page has a segment table of one byte, then the packet's type byte, so the word
    // stands at 29.
    if (!HasTag(file, kPageHeader + 2, "vorbis")) return false;
    while (file.size() >= kPageHeader && HasTag(file, 0, "OggS")) {
        // The header's last byte counts the entries of the segment table, which follows it.
        const std::size_t body = kPageHeader + file[kPageHeader - 1];
        if (body > file.size()) return false;
        // The sum of the segment lengths, started at `body`. A table of 30, 255 and 10 gives a
        // body at 30 and an end at 325.
        const std::size_t end = std::accumulate(file.begin() + kPageHeader, file.begin() + body, body);
        if (end > file.size()) return false;
        if (file[kFlagsOffset] & kLastPageFlag) return true;
        file = file.subspan(end);
    }
    return false;
}

struct MemoryFile {
    static MemoryFile& Of(void* self) { return *static_cast<MemoryFile*>(self); }
    static sf_count_t Length(void* self) { return std::ssize(Of(self).bytes); }
    static sf_count_t Tell(void* self) { return Of(self).position; }

    static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
        const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(self) : Length(self);
        // The offset is clamped rather than the sum, which could overflow. At 40 in a file of 100
        // bytes, an offset of 1000 becomes 60 and leads to the end.
        return Of(self).position = origin + std::clamp(offset, -origin, Length(self) - origin);
    }

    static sf_count_t Read(void* target, sf_count_t count, void* self) {
        count = std::clamp<sf_count_t>(count, 0, Length(self) - Tell(self));
        std::copy_n(Of(self).bytes.begin() + Tell(self), count, static_cast<std::uint8_t*>(target));
        Of(self).position += count;
        return count;
    }

    ByteView bytes;
    sf_count_t position = 0;
};

bool IsWithinBounds(const SndfileHandle& sound) {
    // At least one channel is required before the division below, and dividing the limit avoids a
    // product of frames and channels that might overflow.
    return sound.channels() >= 1 && sound.channels() <= kMaxChannels && sound.samplerate() >= kMinFrequency &&
           sound.samplerate() <= kMaxFrequency && sound.frames() > 0 &&
           static_cast<std::size_t>(sound.frames()) <= AudioClip::kMaxSamples / sound.channels();
}

}  // namespace

std::optional<Waveform> DecodeSoundFile(ByteView file) {
    if (!IsWholeWav(file) && !IsWholeVorbis(file)) return std::nullopt;
    // Declared before `sound`, which keeps a pointer to it, so that it is destroyed later.
    MemoryFile memory{file};
    SF_VIRTUAL_IO access{MemoryFile::Length, MemoryFile::Seek, MemoryFile::Read, nullptr, MemoryFile::Tell};
    SndfileHandle sound(access, &memory);
    if (sound.error() || !IsWithinBounds(sound)) return std::nullopt;

    Waveform waveform{sound.channels(), sound.samplerate(), std::vector<float>(sound.frames() * sound.channels())};
    const sf_count_t framesRead = sound.readf(waveform.samples.data(), sound.frames());
    if (framesRead <= 0) return std::nullopt;
    // Fewer frames may arrive than were announced; the unread rest is cut off.
    waveform.samples.resize(framesRead * sound.channels());
    // NaN has its own test because std::clamp would let it through.
    for (float& sample : waveform.samples) sample = std::isnan(sample) ? 0 : std::clamp(sample, -1.0f, 1.0f);
    return waveform;
}

}  // namespace zelto
