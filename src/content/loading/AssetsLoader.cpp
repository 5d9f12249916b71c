/*
 * Routes each asset record to a loader by its group: pictures by address, pictures by id, GIFs or
 * sounds. Pictures by id first ask the server for metadata, then either read the cached file or
 * continue on the route by address with the address they were given. The functions with a callback
 * and those that return a task share these private routes, and CallBack joins the two styles. The
 * record itself is the result: loaders write into its texture and url, and a picture that fails to
 * load can still come back as a record rather than as null.
 */
#include "content/loading/AssetsLoader.h"

#include <stdexcept>

#include "content/loading/AssetMetadata.h"
#include "content/loading/AudioLoader.h"
#include "content/loading/GifLoader.h"
#include "content/loading/LocalAssetSource.h"
#include "platform/graphics/Sprite.h"
#include "server/ConnectionProxy.h"
#include "server/rest/ApiRequest.h"

namespace zelto::ZeltoBuilder {
namespace {

using enum AssetGroup;

constexpr std::string_view kPng = ".png";
// The hex escape ends at the P, which is not a hex digit, so the text is four bytes long.
constexpr std::string_view kPngSignature = "\x89PNG";
constexpr float kResourceDelay = 0.2f;

// For these groups the record's url is the starting point and its id is not used to find the
// picture.
bool IsImageByAddress(AssetGroup group) {
    return group == kProjectPreview || group == kTempPreview || group == kUserIcon || group == kOwnProjectPreview ||
           group == kFrame;
}

bool IsImageById(AssetGroup group) {
    return group == kImagePreview || group == kImageFull;
}

// The two groups left out are downloaded on every load and never saved.
bool IsCachedOnDisk(AssetGroup group) {
    return group != kProjectPreview && group != kTempPreview;
}

bool IsAbsolute(std::string_view url) {
    const std::size_t schemeEnd = url.find("://");
    return schemeEnd != std::string_view::npos && schemeEnd > 0;
}

// Keeps only the file name: "a/b/c.png" gives the storage address followed by "c.png". Without a
// slash, rfind returns npos, adding 1 wraps to 0, and the whole text is kept.
std::string InProductionStorage(const std::string& url) {
    return ApiConsts::AwsUrl(true) + url.substr(url.rfind('/') + 1);
}

void Require(const AssetDataPtr& asset) {
    if (!asset) throw std::invalid_argument("asset");
}

// Wraps a record in a finished task, for ImageByAddress, which is no coroutine and must return a
// task on each path.
Task<AssetDataPtr> Unchanged(AssetDataPtr asset) {
    co_return asset;
}

Task<HTTPReply> Send(const RestRequest& request, bool queued) {
    return queued ? request.SendQueuedAsync() : request.SendAsync();
}

// The cache holds pictures as PNG only. A PNG download is stored byte for byte; another format is
// encoded again from the decoded texture, so texture2D must be set before the call.
void StoreAsPng(const AssetData& asset, ByteView download) {
    if (AsText(download).starts_with(kPngSignature)) return LocalAssetCache::StoreAsset(asset, kPng, download);
    LocalAssetCache::StoreAsset(asset, kPng, AsBytes(asset.texture2D->EncodePng()));
}

}  // namespace

void AssetsLoader::LoadAssetBinaryData(const AssetDataPtr& asset, bool forceProd, AssetCallback callback) {
    Require(asset);
    // A registered local source replaces all the routes below, and the callback then runs before
    // this function returns.
    if (const auto* local = FindService<LocalAssetSource>()) {
        local->Fill(*asset);
        return callback(asset);
    }
    const AssetGroup group = asset->group;
    if (IsImageByAddress(group)) {
        // One test drives two opposite flags: a group is either saved and read from the cache, or
        // always downloaded and not saved.
        LoadImage_FullUrl(asset, forceProd, std::move(callback), IsCachedOnDisk(group), !IsCachedOnDisk(group));
    } else if (IsImageById(group)) {
        LoadImage_ID(asset, forceProd, std::move(callback), true);
    } else if (group == kGif) {
        LoadGIF_ID(asset, forceProd, std::move(callback));
    } else if (group == kAudio) {
        LoadAudio_ID(asset, forceProd, std::move(callback));
    }
}

// The results of the awaited routes are dropped, so the caller must look at the record's texture
// to learn whether it loaded. Other groups finish at once with the record unchanged.
Task<> AssetsLoader::LoadAssetBinaryDataAsync(AssetDataPtr asset, bool forceProd) {
    Require(asset);
    const AssetGroup group = asset->group;
    if (IsImageByAddress(group)) {
        co_await LoadImageFromUrlAsync(asset, forceProd, IsCachedOnDisk(group), !IsCachedOnDisk(group));
    } else if (IsImageById(group)) {
        co_await LoadImageByIDAsync(asset, forceProd, true);
    }
}

void AssetsLoader::LoadAssetsBinaryData(const std::vector<AssetDataPtr>& assets, bool forceProd,
                                        const AssetCallback& callback) {
    for (const AssetDataPtr& asset : assets) {
        const AssetGroup group = asset->group;
        // Records of other groups are passed over without a callback, so a caller that counts
        // callbacks must not expect one for each record.
        if (group == kImageFull || group == kGif || group == kAudio) LoadAssetBinaryData(asset, forceProd, callback);
    }
}

// The callback comes even if there is no such picture; texture2D is then null.
Task<> AssetsLoader::LoadAssetBinaryDataFromResources(AssetDataPtr asset, AssetCallback callback) {
    co_await Seconds(kResourceDelay);
    const SpritePtr sprite = Sprite::Load(asset->url);
    asset->texture2D = sprite ? sprite->GetTexture() : nullptr;
    callback(asset);
}

void AssetsLoader::LoadImage_FullUrl(const AssetDataPtr& asset, bool forceProd, AssetCallback callback,
                                     bool needToSaveLocal, bool forceDownload) {
    // ImageByAddress runs before CallBack is entered, so its exception for a bad address reaches
    // the caller directly and the callback is not called.
    CallBack(
        ImageByAddress(
            asset, {.forceProd = forceProd, .save = needToSaveLocal, .alwaysDownload = forceDownload, .queued = true}),
        std::move(callback));
}

void AssetsLoader::LoadImage_ID(const AssetDataPtr& asset, bool forceProd, AssetCallback callback,
                                bool needToSaveLocal) {
    CallBack(ImageById(asset, {.forceProd = forceProd, .save = needToSaveLocal, .queued = true}), std::move(callback));
}

void AssetsLoader::LocalLoadImage_FullUrl(const AssetDataPtr& asset, AssetCallback callback) {
    CallBack(LoadImageFromCasheAsync(asset), std::move(callback));
}

Task<AssetDataPtr> AssetsLoader::LoadImageFromUrlAsync(AssetDataPtr asset, bool forceProd, bool needToSaveLocal,
                                                       bool forceDownload) {
    co_return co_await ImageByAddress(
        asset, {.forceProd = forceProd, .save = needToSaveLocal, .alwaysDownload = forceDownload});
}

Task<AssetDataPtr> AssetsLoader::LoadImageByIDAsync(AssetDataPtr asset, bool forceProd, bool needToSaveLocal) {
    return ImageById(std::move(asset), {.forceProd = forceProd, .save = needToSaveLocal});
}

// Waits a frame even if the file is there, so a caller cannot count on the texture right after
// starting the load. A failure returns the record with a null texture, not a null record.
Task<AssetDataPtr> AssetsLoader::LoadImageFromCasheAsync(AssetDataPtr asset) {
    co_await NextFrame();
    const std::optional<Bytes> file = LocalAssetCache::ReadAsset(*asset, kPng);
    asset->texture2D = file ? Texture::Decode(*file) : nullptr;
    if (!asset->texture2D) {
        Log::Warning("### LocalLoadImage_FullUrl : Not Loaded: {}", AssetPathMaker::PathOf(*asset, kPng).string());
        // Removing a file that does not decode keeps it from being taken for a cached picture next
        // time, so the next load by address downloads it again.
        LocalAssetCache::RemoveAsset(*asset, kPng);
    }
    co_return asset;
}

void AssetsLoader::LoadGIF_ID(const AssetDataPtr& asset, bool forceProd, AssetCallback callback) {
    GifLoader::Load(asset, forceProd, std::move(callback));
}

void AssetsLoader::LoadAudio_ID(const AssetDataPtr& asset, bool forceProd, AssetCallback callback) {
    Assets::AudioLoader::Load(asset, forceProd, std::move(callback));
}

// An empty url returns the record untouched. The production address is written into the record,
// replacing its old url. The cache is tried before the address is checked, so a cached picture
// loads even if its url is not absolute. Not being a coroutine, this throws at the call and not
// when the task is awaited.
Task<AssetDataPtr> AssetsLoader::ImageByAddress(const AssetDataPtr& asset, ImageOptions options) {
    if (asset->url.empty()) return Unchanged(asset);
    if (options.forceProd) asset->url = InProductionStorage(asset->url);
    if (!options.alwaysDownload && LocalAssetCache::IsAssetCached(*asset, kPng)) return LoadImageFromCasheAsync(asset);
    if (!IsAbsolute(asset->url)) throw std::invalid_argument("Not an absolute address: " + asset->url);
    return DownloadImage(asset, options);
}

/// Completes with null when the metadata makes no sense.
Task<AssetDataPtr> AssetsLoader::ImageById(AssetDataPtr asset, ImageOptions options) {
    // Without an id there is nothing to ask the server about, so the record's url decides.
    if (asset->id.empty()) co_return co_await ImageByAddress(asset, options);
    HTTPReply reply;
    // Offline, the reply stays empty and takes the same way as a failed request: the cached file
    // is used, whatever its age.
    if (ConnectionProxy::I().Connected()) {
        reply = co_await Send(ApiRequest::WexorAsset(asset->id, options.forceProd), options.queued);
    }
    if (!Succeeded(reply)) co_return co_await LoadImageFromCasheAsync(asset);

    const auto metadata = AssetMetadata::Parse(*reply, asset->group);
    if (!metadata) co_return nullptr;
    if (LocalAssetCache::IsFresh(*asset, kPng, metadata->updatedAt)) co_return co_await LoadImageFromCasheAsync(asset);
    if (!metadata->url) co_return nullptr;

    asset->url = *metadata->url;
    // The cached file has just been found missing or out of date. Without this flag ImageByAddress
    // would accept a stale one and never fetch the new picture.
    options.alwaysDownload = true;
    try {
        co_return co_await ImageByAddress(asset, options);
    } catch (const std::invalid_argument&) {
        // A relative address in the metadata counts as bad metadata here, so callers by id get
        // null instead of the exception.
        co_return nullptr;
    }
}

// On failure the record comes back with the texture it had before, so an older picture stays in
// place.
Task<AssetDataPtr> AssetsLoader::DownloadImage(AssetDataPtr asset, ImageOptions options) {
    const HTTPReply reply = co_await Send(RestRequest({.url = asset->url}), options.queued);
    if (TexturePtr texture = Succeeded(reply) ? Texture::Decode(reply->Data()) : nullptr) {
        // Must come before StoreAsPng, which may encode this texture.
        asset->texture2D = std::move(texture);
        if (options.save) StoreAsPng(*asset, reply->Data());
    } else {
        Log::Warning("### LoadImage_FullUrl : Not Loaded: {}", asset->url);
    }
    co_return asset;
}

// Holds the task and the callback by value for as long as the load runs. If the load throws, the
// callback is not called.
Task<> AssetsLoader::CallBack(Task<AssetDataPtr> load, AssetCallback callback) {
    callback(co_await load);
}

}  // namespace zelto::ZeltoBuilder
