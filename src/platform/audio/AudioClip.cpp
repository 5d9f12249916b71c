/*
 * Makes clips from samples, from a file's bytes or from a resource path, whose file is decoded at
 * the first call of `GetWaveform`. A waveform is never altered once a clip holds it, so its
 * pointer can be shared.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <stdexcept>

#include "platform/audio/SoundFile.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Services.h"

namespace zelto {

AudioClipPtr AudioClip::Create(std::string name, Waveform waveform) {
    // `Samples` and `Length` divide by these two, so neither may be zero.
    if (waveform.channels < 1 || waveform.frequency < 1) throw std::invalid_argument("waveform");
    AudioClipPtr clip(new AudioClip(std::move(name)));
    clip->waveform = std::make_shared<const Waveform>(std::move(waveform));
    return clip;
}

AudioClipPtr AudioClip::Decode(ByteView file, std::string name) {
    std::optional<Waveform> decoded = DecodeSoundFile(file);
    return decoded ? Create(std::move(name), std::move(*decoded)) : nullptr;
}

AudioClipPtr AudioClip::Load(std::string_view path) {
    return Service<Resources>().Load<AudioClip>(path, {".ogg", ".wav"}, [](const std::filesystem::path& file) {
        AudioClipPtr clip(new AudioClip(file.stem().string()));
        clip->file = file;
        return clip;
    });
}

const std::shared_ptr<const Waveform>& AudioClip::GetWaveform() const {
    if (!waveform) {
        std::optional<Waveform> decoded = DecodeSoundFile(Files::Read(file).value_or(Bytes()));
        if (!decoded) Log::Error("The sound {} cannot be read", file.string());
        // A sound that cannot be read becomes an empty waveform with the default channel and
        // frequency: the divisions still work, and the file is neither tried nor logged again.
        waveform = std::make_shared<const Waveform>(std::move(decoded).value_or(Waveform()));
    }
    return waveform;
}

void AudioClip::SetData(std::span<const float> samples) {
    // The change is made on a copy, because others may still hold the old waveform.
    Waveform changed = *GetWaveform();
    std::copy_n(samples.begin(), std::min(samples.size(), changed.samples.size()), changed.samples.begin());
    waveform = std::make_shared<const Waveform>(std::move(changed));
}

}  // namespace zelto
