#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "content/AssetData.h"
#include "content/IAssetsManager.h"
#include "platform/scene/Semaphore.h"
#include "platform/scene/Task.h"

namespace zelto::ZeltoBuilder {

struct ApiDataWexor;

/// The one place to ask for an asset. It keeps a record for each group and key, and loads those that lack their
/// content.
///
/// The key is an asset id or a picture's address. `id` names the cache file, is the key when left empty, and counts
/// only in the first request for a key. `forceProd` takes the content from production whatever the environment. A group
/// from `kMaxNum` on throws `std::out_of_range`.
class AssetsManager final : public IAssetsManager, public Tracked {
public:
    using AssetKey = std::pair<std::string, AssetGroup>;

    static AssetsManager& I();

    /// Calls back inside the call when the content is there already, or with a blank record for an empty key. When the
    /// server cannot be asked about a GIF or a sound, or a sound fails to load, there is no callback at all.
    /// `callback` may be empty; wrap it in `WhileAlive` if its owner can end.
    void GetAssetData(const std::string& key, AssetGroup group, AssetCallback callback, bool forceProd = false,
                      const std::string& id = {});
    /// The record, if there is one. Loads nothing.
    AssetDataPtr GetAssetData(const std::string& key, AssetGroup group) const;
    /// For pictures, four at a time. Never null; the record has no texture if the load failed. Throws
    /// `std::invalid_argument` for an address that is not empty and not absolute.
    Task<AssetDataPtr> GetAssetDataAsync(std::string key, AssetGroup group, bool forceProd = false,
                                         std::string id = {});
    /// Loads full pictures, GIFs and sounds side by side, even those loaded before; each calls back as `GetAssetData`.
    void GetAssetsData(const std::vector<AssetKey>& assetsIDs, bool forceProd, const AssetCallback& callback);
    void ClearAssetData(const std::string& key, AssetGroup group);

    /// As `GetAssetData`, for the built-in picture at `filePath`.
    void GetAssetDataFromResources(const std::string& filePath, AssetGroup group, AssetCallback callback);
    AssetDataPtr GetAssetDataFromResources(const std::string& filePath, AssetGroup group) const {
        return GetAssetData(filePath, group);
    }

    /// Switching it off forgets the records that were made while it was on.
    bool GameMode() const { return gameMode; }
    void SetGameMode(bool on);

    /// Whether the requests of `IAssetsManager` go to production. The play scene sets this for arcade runs.
    void SetForceProduction(bool force) { forceProduction = force; }

    void GetSprite(Ref<ISpriteTarget> target, const std::string& assetUuid, bool scaleIn,
                   bool recreateCollider) override;
    void GetGif(Ref<IGifTarget> target, const std::string& assetUuid, bool scaleIn, bool recreateCollider) override;
    void GetSound(Ref<ISoundTarget> target, const std::string& assetUuid) override;
    void GetBackground(Ref<IBackgroundTarget> target, const std::string& assetUuid) override;

    /// `type` is a file extension, with or without its dot.
    static bool AssetCached(std::string_view key, AssetGroup group, std::string_view type);
    static void ClearCache(std::string_view key, AssetGroup group, std::string_view type);
    /// Whether all pictures and GIFs of the game's starting scene are in the file cache.
    static bool CheckCache(const ApiDataWexor& game);

private:
    static constexpr std::size_t kConcurrentLoads = 4;
    using Table = std::unordered_map<std::string, AssetDataPtr>;

    AssetDataPtr Register(const std::string& key, AssetGroup group, const std::string& id = {});

    std::array<Table, static_cast<std::size_t>(AssetGroup::kMaxNum)> assets;
    std::vector<AssetKey> gameAssets;
    Semaphore semaphore{kConcurrentLoads};
    bool gameMode = false;
    bool forceProduction = false;
};

}  // namespace zelto::ZeltoBuilder
