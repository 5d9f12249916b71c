/*
 * Converts a clip's samples to raw bytes and back, and writes them as a WAV file. The float pair
 * copies memory as it is, while `EncodeToWAV` puts a header in front of the 16-bit samples from
 * `GetData16`.
 */
#include "content/sound/AudioClipExtension.h"

#include <algorithm>

namespace zelto::ZeltoBuilder::Util::AudioClipExtension {
namespace {

constexpr int kBytesPerSample = 2;
constexpr int kHeaderSize = 44;
constexpr int kFormatChunkSize = 16;
constexpr int kPcm = 1;

void AppendNumber(Bytes& bytes, std::size_t value, int size) {
    // The lowest byte goes first, and bits beyond `size` bytes are dropped: 300 in two bytes
    // becomes 44, 1.
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> 8 * i));
}

void AppendText(Bytes& bytes, std::string_view text) {
    bytes.insert(bytes.end(), text.begin(), text.end());
}

}  // namespace

Bytes GetData(const AudioClip& clip) {
    const std::vector<float>& samples = clip.GetWaveform()->samples;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(samples.data());
    return {bytes, bytes + samples.size() * sizeof(float)};
}

void SetData(AudioClip& clip, ByteView bytes) {
    // The division drops an incomplete sample at the end: 10 bytes give 2 samples.
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::copy_n(bytes.begin(), samples.size() * sizeof(float), reinterpret_cast<std::uint8_t*>(samples.data()));
    clip.SetData(samples);
}

Bytes GetData16(const AudioClip& clip) {
    Bytes bytes;
    for (const float sample : clip.GetWaveform()->samples) {
        // The step through `int` is needed because converting a negative float straight to an
        // unsigned type is undefined. Fractions are cut towards zero: -0.5 gives -16383, stored as
        // 49153.
        AppendNumber(bytes, static_cast<std::uint16_t>(static_cast<int>(sample * 32767.0f)), kBytesPerSample);
    }
    return bytes;
}

Bytes EncodeToWAV(const AudioClip& clip) {
    const Bytes data = GetData16(clip);
    const std::size_t frameSize = clip.Channels() * kBytesPerSample;
    Bytes file;
    AppendText(file, "RIFF");
    // The size leaves out the "RIFF" mark and this field itself, 8 bytes together: 100 bytes of
    // samples give 136.
    AppendNumber(file, kHeaderSize + data.size() - 8, 4);
    AppendText(file, "WAVEfmt ");
    AppendNumber(file, kFormatChunkSize, 4);
    AppendNumber(file, kPcm, 2);
    AppendNumber(file, clip.Channels(), 2);
    AppendNumber(file, clip.Frequency(), 4);
    // Bytes per second: 44100 Hz in stereo has frames of 4 bytes, which makes 176400.
    AppendNumber(file, clip.Frequency() * frameSize, 4);
    AppendNumber(file, frameSize, 2);
    AppendNumber(file, 8 * kBytesPerSample, 2);
    AppendText(file, "data");
    AppendNumber(file, data.size(), 4);
    file.insert(file.end(), data.begin(), data.end());
    return file;
}

}  // namespace zelto::ZeltoBuilder::Util::AudioClipExtension
