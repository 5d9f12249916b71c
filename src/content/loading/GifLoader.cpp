/*
 * Loads GIFs so that a record gets the raw file together with a texture of its first frame. Load
 * asks for the metadata, then reads the cached file if it is fresh or downloads a new one. Both
 * ways go through Fill, which decodes the file before the record is changed, so downloads that
 * cannot be shown do not reach the cache.
 */
#include "content/loading/GifLoader.h"

#include <stdexcept>

#include "content/gif/ZBGifDecoder.h"
#include "content/loading/AssetMetadata.h"
#include "content/loading/LocalAssetCache.h"
#include "platform/core/Log.h"
#include "platform/graphics/Texture.h"
#include "server/rest/ApiRequest.h"
#include "server/rest/BestHTTPAsyncAdapter.h"

namespace zelto::ZeltoBuilder::GifLoader {
namespace {

constexpr std::string_view EXT_GIF = ".gif";

/// Null unless the first frame is sound. A file that breaks off later plays as far as it goes, and one that would
/// not fit in the decoder's memory limit plays the frames that fit.
TexturePtr FirstFrame(const AssetData& asset, const Bytes& file) {
    ZBGifDecoder decoder;
    decoder.ReadGif(file);
    // Decoding one frame is enough to check the size, so a picture with unusable sides is refused
    // before the rest is decoded.
    decoder.ReadOneFrame();
    // The braces matter: minmax over a list returns values, while the form with two arguments
    // would return references to temporaries.
    const auto [shorterSide, longerSide] = std::minmax({decoder.GetFrameWidth(), decoder.GetFrameHeight()});
    if (decoder.Frames().empty() || shorterSide < 1 || longerSide > Texture::kMaxSide) return nullptr;
    decoder.SkipFrames();
    if (decoder.GetStatus() == ZBGifDecoder::Status::TooLarge) {
        // Shifting by 20 bits turns bytes into MiB: 3145728 becomes 3.
        Log::Warning("GIF \"{}\" takes more than {} MiB in frames: only those that fit will play", asset.id,
                     ZBGifDecoder::kMemoryLimit >> 20);
    }
    return Texture::FromRgba(decoder.GetFrameWidth(), decoder.GetFrameHeight(), decoder.Frames()[0].Image);
}

// Null stands for both a failed request and a file without a usable first frame. Fill puts the
// bytes into rawBytes, which the next step stores.
Task<AssetDataPtr> DownloadGif(AssetDataPtr asset) {
    const HTTPReply reply = co_await BestHTTPAsyncAdapter::Get(asset->url);
    if (!Succeeded(reply) || !Fill(*asset, reply->Data())) co_return nullptr;
    LocalAssetCache::StoreAsset(*asset, EXT_GIF, asset->rawBytes);
    co_return asset;
}

}  // namespace

// On false the record is unchanged: both fields are set only once the texture exists.
bool Fill(AssetData& asset, const Bytes& file) {
    TexturePtr texture = FirstFrame(asset, file);
    if (!texture) return false;
    asset.texture2D = std::move(texture);
    asset.rawBytes = file;
    return true;
}

Task<> Load(AssetDataPtr asset, bool forceProd, AssetCallback callback) {
    // Ends silently: without an id, or without an answer from the server, the callback is never
    // called.
    if (asset->id.empty()) co_return;
    const HTTPReply reply = co_await ApiRequest::WexorAsset(asset->id, forceProd).SendQueuedAsync();
    if (!Succeeded(reply)) co_return;

    const auto metadata = AssetMetadata::Parse(*reply, asset->group);
    if (metadata && LocalAssetCache::IsFresh(*asset, EXT_GIF, metadata->updatedAt)) {
        // Not a task: it finishes, callback included, before Load goes on, and what it throws ends
        // Load.
        LocalLoadGif(asset, callback);
    } else if (metadata && metadata->url) {
        asset->url = *metadata->url;
        co_await LoadGif_FullUrl(asset, callback);
    } else {
        callback(nullptr);
    }
}

Task<> LoadGif_FullUrl(AssetDataPtr asset, AssetCallback callback) {
    // A failed download replaces the local pointer with null, and that null is what the callback
    // gets. With an empty url the record is passed on as it is.
    if (!asset->url.empty()) asset = co_await DownloadGif(asset);
    callback(asset);
}

// The two failures differ. A missing file clears rawBytes and still calls back, with the texture
// left as it was. A file that does not decode is deleted and ends in an exception, without a
// callback.
void LocalLoadGif(const AssetDataPtr& asset, const AssetCallback& callback) {
    const std::optional<Bytes> file = LocalAssetCache::ReadAsset(*asset, EXT_GIF);
    if (!file || !Fill(*asset, *file)) {
        LocalAssetCache::RemoveAsset(*asset, EXT_GIF);
        if (file) throw std::runtime_error("frames");
        asset->rawBytes.clear();
    }
    callback(asset);
}

}  // namespace zelto::ZeltoBuilder::GifLoader
