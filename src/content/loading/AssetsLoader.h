#pragma once

#include <vector>

#include "content/AssetData.h"
#include "content/loading/LocalAssetCache.h"
#include "foundation/GlobalSingletonBehaviour.h"

namespace zelto::ZeltoBuilder {

/// Fills asset records from the file cache or the server, by the route that their group asks for. Ask `AssetsManager`
/// for assets, not this. Loads are independent, also those of one record. Callbacks must not be empty.
class AssetsLoader final : public GlobalSingletonBehaviour<AssetsLoader> {
public:
    void LoadAssetBinaryData(const AssetDataPtr& asset, bool forceProd, AssetCallback callback);
    /// Loads pictures only.
    Task<> LoadAssetBinaryDataAsync(AssetDataPtr asset, bool forceProd);
    /// Starts the loads of the full pictures, GIFs and sounds among `assets`.
    void LoadAssetsBinaryData(const std::vector<AssetDataPtr>& assets, bool forceProd, const AssetCallback& callback);
    /// Takes the built-in picture whose path is the record's `url`.
    Task<> LoadAssetBinaryDataFromResources(AssetDataPtr asset, AssetCallback callback);
    void ClearAssetCache() { LocalAssetCache::ClearAssetsCache(); }

    // The routes of pictures, each with a callback and as a task. Those with a callback use the request queue. Those by
    // address throw `std::invalid_argument` for one that is not absolute.

    void LoadImage_FullUrl(const AssetDataPtr& asset, bool forceProd, AssetCallback callback, bool needToSaveLocal,
                           bool forceDownload);
    void LoadImage_ID(const AssetDataPtr& asset, bool forceProd, AssetCallback callback, bool needToSaveLocal);
    void LocalLoadImage_FullUrl(const AssetDataPtr& asset, AssetCallback callback);

    Task<AssetDataPtr> LoadImageFromUrlAsync(AssetDataPtr asset, bool forceProd, bool needToSaveLocal,
                                             bool forceDownload);
    Task<AssetDataPtr> LoadImageByIDAsync(AssetDataPtr asset, bool forceProd, bool needToSaveLocal);
    Task<AssetDataPtr> LoadImageFromCasheAsync(AssetDataPtr asset);

    void LoadGIF_ID(const AssetDataPtr& asset, bool forceProd, AssetCallback callback);
    void LoadAudio_ID(const AssetDataPtr& asset, bool forceProd, AssetCallback callback);

private:
    struct ImageOptions {
        bool forceProd;
        bool save;
        bool alwaysDownload;
        bool queued;
    };

    Task<AssetDataPtr> ImageByAddress(const AssetDataPtr& asset, ImageOptions options);
    Task<AssetDataPtr> ImageById(AssetDataPtr asset, ImageOptions options);
    Task<AssetDataPtr> DownloadImage(AssetDataPtr asset, ImageOptions options);
    Task<> CallBack(Task<AssetDataPtr> load, AssetCallback callback);
};

}  // namespace zelto::ZeltoBuilder
