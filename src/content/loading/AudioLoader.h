#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "content/AssetData.h"
#include "content/loading/AudioFormat.h"
#include "platform/scene/Task.h"

namespace zelto::ZeltoBuilder::Assets {

class AssetLoaderException : public std::runtime_error {
public:
    AssetLoaderException(std::string_view message, std::string_view url);
};

/// Fills a record with its sound. The callback gets null when the metadata makes no sense. A file that cannot be had or
/// does not decode ends the load with a logged `AssetLoaderException`, and no callback.
namespace AudioLoader {
/// From the cache when that is fresh, else from the server; no callback without an answer from the server.
/// Throws `AssetLoaderException` for a record without an id.
void Load(const AssetDataPtr& asset, bool forceProd, AssetCallback callback);
/// Downloads the record's `url` and caches it. An empty one calls back at once.
Task<> LoadAudio_FullUrl(AssetDataPtr asset, AssetCallback callback);
}  // namespace AudioLoader

/// The cached file of one sound. With files of both formats, the Ogg one counts.
class CachedAudioLoader {
public:
    explicit CachedAudioLoader(AssetDataPtr assetData);

    AudioFormat CachedAudioFormat() const { return cachedAudioFormat; }
    bool IsAudioCached() const { return cachedAudioFormat != AudioFormat::Undefined; }
    std::string CachedAssetUrl() const;

    /// Puts the clip into the record, or deletes the file and throws `AssetLoaderException`.
    void Load() const;

private:
    [[noreturn]] void Reject(std::string_view message) const;

    AssetDataPtr assetData;
    AudioFormat cachedAudioFormat = AudioFormat::Undefined;
};

/// A clip with the file that it was decoded from.
struct AudioData {
    std::shared_ptr<AudioClip> audioClip;
    Bytes RawData;
};

namespace WWWAudioLoader {
/// Downloads and decodes a sound, or throws `AssetLoaderException`. Only web addresses are read.
Task<AudioData> Load(std::string url);
}  // namespace WWWAudioLoader

}  // namespace zelto::ZeltoBuilder::Assets
