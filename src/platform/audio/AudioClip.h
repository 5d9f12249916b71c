#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Bytes.h"

namespace zelto {

/// Decoded sound.
struct Waveform {
    int channels = 1;
    /// Samples a second in each channel.
    int frequency = 44100;
    /// From -1 to 1, the channels interleaved.
    std::vector<float> samples;
};

class AudioClip;
using AudioClipPtr = std::shared_ptr<AudioClip>;

/// A sound that audio sources can play.
class AudioClip {
public:
    /// Of all channels together: a little over six minutes of stereo.
    static constexpr std::size_t kMaxSamples = 32 << 20;

    /// Throws `std::invalid_argument` unless there is a channel and a frequency.
    static AudioClipPtr Create(std::string name, Waveform waveform);
    /// Decodes a WAV or Ogg Vorbis file, told by its content. Null for anything else, or if it is cut off or too long.
    static AudioClipPtr Decode(ByteView file, std::string name = {});
    /// The built-in sound at a resource path ("Sfx/tap"), the same clip each time, or null. Its name is the path's last
    /// part. The file is read only when the sound is first needed, so loading a whole folder costs next to nothing.
    static AudioClipPtr Load(std::string_view path);

    const std::string& Name() const { return name; }
    int Channels() const { return GetWaveform()->channels; }
    int Frequency() const { return GetWaveform()->frequency; }
    /// In each channel.
    std::size_t Samples() const { return GetWaveform()->samples.size() / Channels(); }
    /// In seconds.
    float Length() const { return static_cast<float>(Samples()) / Frequency(); }

    const std::shared_ptr<const Waveform>& GetWaveform() const;
    /// Overwrites as many of the leading samples as both have. What already plays is not affected.
    void SetData(std::span<const float> samples);

private:
    explicit AudioClip(std::string name) : name(std::move(name)) {}

    std::string name;
    std::filesystem::path file;
    mutable std::shared_ptr<const Waveform> waveform;
};

}  // namespace zelto
