/*
 * Keeps one shared record for each group and key and gets its content loaded on demand. Requests
 * go through `Register`, which finds or makes the record; if the content is missing,
 * `AssetsLoader` is handed the same record to fill, so its other holders see the result too. In
 * game mode, newly made records are also noted so that they can be dropped together. The cache
 * functions leave these tables alone.
 */
#include "content/AssetsManager.h"

#include <algorithm>

#include "content/loading/AssetsLoader.h"
#include "platform/core/Json.h"
#include "platform/core/Services.h"
#include "server/records/ApiDataWexor.h"

namespace zelto::ZeltoBuilder {
namespace {

std::size_t TableIndex(AssetGroup group) {
    // `at` in the callers does the range check: `kMaxNum` is one past the last table and throws.
    return static_cast<std::size_t>(group);
}

AssetCallback OrNothing(AssetCallback callback) {
    return callback ? std::move(callback) : [](const AssetDataPtr&) {};
}

std::filesystem::path CacheFile(std::string_view key, AssetGroup group, std::string_view type) {
    // One leading dot is dropped and one added, so "png" and ".png" name the same file.
    if (type.starts_with('.')) type.remove_prefix(1);
    return AssetPathMaker::PathOf({.id = std::string(key), .group = group}, "." + std::string(type));
}

/// `asset` is an entry of a scene's "Assets".
bool IsCachedIfPicture(const Json& asset) {
    const std::string uuid = asset["Asset UUID"].AsString();
    const std::string type = asset["Asset Type"].AsString();
    if (type == "Sprite") return AssetsManager::AssetCached(uuid, AssetGroup::kImageFull, "png");
    // Kinds other than these two pass, so a sound that is not cached does not fail the check.
    return type != "Gif" || AssetsManager::AssetCached(uuid, AssetGroup::kGif, "gif");
}

}  // namespace

AssetsManager& AssetsManager::I() {
    return Service<AssetsManager>();
}

void AssetsManager::GetAssetData(const std::string& key, AssetGroup group, AssetCallback callback, bool forceProd,
                                 const std::string& id) {
    callback = OrNothing(std::move(callback));
    if (key.empty()) return callback(std::make_shared<AssetData>());
    const AssetDataPtr asset = Register(key, group, id);
    if (asset->IsAssetHasBinaryData(group)) return callback(asset);
    AssetsLoader::I().LoadAssetBinaryData(asset, forceProd, std::move(callback));
}

AssetDataPtr AssetsManager::GetAssetData(const std::string& key, AssetGroup group) const {
    const Table& table = assets.at(TableIndex(group));
    const auto found = table.find(key);
    return found == table.end() ? nullptr : found->second;
}

Task<AssetDataPtr> AssetsManager::GetAssetDataAsync(std::string key, AssetGroup group, bool forceProd, std::string id) {
    const AssetDataPtr asset = Register(key, group, id);
    // Tested before the wait, so a filled record needs no permit. The permit is a local and is
    // kept until the coroutine ends, whether the load succeeds or throws.
    if (asset->IsAssetHasBinaryData(group)) co_return asset;
    const auto permit = co_await semaphore.Acquire();
    // A load that was ahead in the line may have filled it.
    if (!asset->IsAssetHasBinaryData(group)) co_await AssetsLoader::I().LoadAssetBinaryDataAsync(asset, forceProd);
    co_return asset;
}

void AssetsManager::GetAssetsData(const std::vector<AssetKey>& assetsIDs, bool forceProd,
                                  const AssetCallback& callback) {
    std::vector<AssetDataPtr> records;
    for (const auto& [key, group] : assetsIDs) {
        if (key.empty() && callback) {
            callback(std::make_shared<AssetData>());
        } else {
            records.push_back(Register(key, group));
        }
    }
    AssetsLoader::I().LoadAssetsBinaryData(records, forceProd, OrNothing(callback));
}

void AssetsManager::ClearAssetData(const std::string& key, AssetGroup group) {
    // Only the table's share goes: holders keep their record, and the next request makes a new
    // one. The cache file stays.
    assets.at(TableIndex(group)).erase(key);
}

void AssetsManager::GetAssetDataFromResources(const std::string& filePath, AssetGroup group, AssetCallback callback) {
    callback = OrNothing(std::move(callback));
    const AssetDataPtr asset = Register(filePath, group);
    if (asset->IsAssetHasBinaryData(group)) return callback(asset);
    AssetsLoader::I().LoadAssetBinaryDataFromResources(asset, std::move(callback));
}

void AssetsManager::SetGameMode(bool on) {
    if (on == gameMode) return;
    // Records made before the mode was switched on are not in the list and stay. A key cleared
    // meanwhile does no harm, as erasing a missing one does nothing.
    for (const auto& [key, group] : std::exchange(gameAssets, {})) ClearAssetData(key, group);
    gameMode = on;
}

bool AssetsManager::AssetCached(std::string_view key, AssetGroup group, std::string_view type) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(CacheFile(key, group, type), ignored);
}

void AssetsManager::ClearCache(std::string_view key, AssetGroup group, std::string_view type) {
    std::error_code ignored;
    std::filesystem::remove(CacheFile(key, group, type), ignored);
}

bool AssetsManager::CheckCache(const ApiDataWexor& game) {
    const Json project = Json::Parse(game.data);
    for (const Json& scene : project["Scenes"].Items()) {
        if (scene["Scene Name"].AsString() != project["Starting Scene"].AsString()) continue;
        // The first scene with the starting name decides. Without assets it counts as cached,
        // while a game with no such scene does not.
        return std::ranges::all_of(scene["Assets"].Items(), IsCachedIfPicture);
    }
    return false;
}

AssetDataPtr AssetsManager::Register(const std::string& key, AssetGroup group, const std::string& id) {
    AssetDataPtr& asset = assets.at(TableIndex(group))[key];
    if (!asset) {
        asset = std::make_shared<AssetData>(AssetData{.id = id.empty() ? key : id, .group = group, .url = key});
        if (gameMode) gameAssets.emplace_back(key, group);
    }
    return asset;
}

}  // namespace zelto::ZeltoBuilder
