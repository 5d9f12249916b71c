/*
 * Loads a sound by asking the server for its metadata, then taking the cached file if it is fresh
 * and downloading it otherwise. Both ways decode the bytes into a clip before the callback runs.
 * The format is judged from the bytes, and it chooses the extension under which the file is
 * cached. CachedAudioLoader turns that around: it finds the format by the extension that exists,
 * then checks the bytes against it.
 */
#include "content/loading/AudioLoader.h"

#include <fmt/format.h>

#include "content/loading/AssetMetadata.h"
#include "content/loading/LocalAssetCache.h"
#include "platform/audio/AudioClip.h"
#include "server/rest/ApiRequest.h"
#include "server/rest/BestHTTPAsyncAdapter.h"

namespace zelto::ZeltoBuilder::Assets {
namespace {

using AudioDataFormatDeterminer::FormatOf;
using AudioFormatExtensions::ToExtension;

std::string RequestError(std::string_view reason) {
    return fmt::format("WWW request returned an error{}", reason);
}

// Parameters are taken by value because the coroutine uses them after waiting for the server.
Task<> LoadById(AssetDataPtr asset, bool forceProd, AssetCallback callback) {
    const HTTPReply reply = co_await ApiRequest::WexorAsset(asset->id, forceProd).SendQueuedAsync();
    if (!Succeeded(reply)) co_return;

    const auto metadata = AssetMetadata::Parse(*reply, asset->group);
    // Looks at the disk when constructed, so it is created after the reply and sees the files as
    // they are then.
    const CachedAudioLoader cached(asset);
    // IsAudioCached must be tested before the extension is asked for, since ToExtension throws for
    // Undefined.
    if (metadata && cached.IsAudioCached() &&
        LocalAssetCache::IsFresh(*asset, ToExtension(cached.CachedAudioFormat()), metadata->updatedAt)) {
        // Throws for a damaged file, which skips the callback. The file is gone by then, so the
        // next load takes the download branch.
        cached.Load();
        callback(asset);
    } else if (metadata && metadata->url) {
        asset->url = *metadata->url;
        co_await AudioLoader::LoadAudio_FullUrl(asset, callback);
    } else {
        callback(nullptr);
    }
}

}  // namespace

AssetLoaderException::AssetLoaderException(std::string_view message, std::string_view url)
    : std::runtime_error(fmt::format("{} while loading from '{}'", message, url)) {}

// Not a coroutine, so a missing id throws at the call itself, before any request is sent.
void AudioLoader::Load(const AssetDataPtr& asset, bool forceProd, AssetCallback callback) {
    if (asset->id.empty()) throw AssetLoaderException("assetData.id is null or empty", asset->url);
    LoadById(asset, forceProd, std::move(callback));
}

Task<> AudioLoader::LoadAudio_FullUrl(AssetDataPtr asset, AssetCallback callback) {
    if (!asset->url.empty()) {
        // Throws on failure, so nothing below runs: no file is stored, the record keeps its clip
        // and no callback comes.
        const AudioData sound = co_await WWWAudioLoader::Load(asset->url);
        // The bytes decide the extension, not the address: Ogg data from an address ending in
        // ".wav" is stored as ".ogg".
        LocalAssetCache::StoreAsset(*asset, ToExtension(FormatOf(sound.RawData)), sound.RawData);
        asset->audioClip = sound.audioClip;
    }
    callback(asset);
}

// Ogg is tried first, and once it is found the test of IsAudioCached keeps WAV from replacing it.
CachedAudioLoader::CachedAudioLoader(AssetDataPtr asset) : assetData(std::move(asset)) {
    for (const AudioFormat format : {AudioFormat::Ogg, AudioFormat::Wav}) {
        if (!IsAudioCached() && LocalAssetCache::IsAssetCached(*assetData, ToExtension(format))) {
            cachedAudioFormat = format;
        }
    }
}

// Needs a cached file: with the format Undefined, ToExtension throws `std::invalid_argument`.
std::string CachedAudioLoader::CachedAssetUrl() const {
    return "file://" + AssetPathMaker::PathOf(*assetData, ToExtension(cachedAudioFormat)).string();
}

void CachedAudioLoader::Load() const {
    if (!IsAudioCached()) throw AssetLoaderException("CachedAudioFormat is undefined", assetData->url);
    const std::optional<Bytes> file = LocalAssetCache::ReadAsset(*assetData, ToExtension(cachedAudioFormat));
    if (!file) Reject(RequestError("Cannot read the file"));
    // Data with neither signature counts as WAV, so such a ".wav" file passes here and is left to
    // the decoder to refuse.
    if (FormatOf(*file) != cachedAudioFormat) {
        Reject(cachedAudioFormat == AudioFormat::Wav ? "Audio loaded is not wav." : "Audio loaded is not ogg.");
    }
    AudioClipPtr clip = AudioClip::Decode(*file);
    if (!clip) Reject("loaded audioData is null.");
    // Set only after every check has passed, so a rejected file leaves the record's old clip in
    // place.
    assetData->audioClip = std::move(clip);
}

// Deletes the file before throwing, so that the same bad file is not tried again on the next load.
void CachedAudioLoader::Reject(std::string_view message) const {
    LocalAssetCache::RemoveAsset(*assetData, ToExtension(cachedAudioFormat));
    throw AssetLoaderException(message, CachedAssetUrl());
}

// The address is held by value because the error messages need it after the download.
Task<AudioData> WWWAudioLoader::Load(std::string url) {
    const HTTPReply reply = co_await BestHTTPAsyncAdapter::Get(url);
    if (!Succeeded(reply)) throw AssetLoaderException(RequestError(ErrorText(reply)), url);
    AudioClipPtr clip = AudioClip::Decode(reply->Data());
    if (!clip) throw AssetLoaderException("Audio download failed", url);
    co_return AudioData{std::move(clip), reply->Data()};
}

}  // namespace zelto::ZeltoBuilder::Assets
