/*
 * Turns a picture's address into a task for its texture, joining overlapping requests through one
 * map of running loads. `Load` and `Prefetch` build the same kind of key and look in the map
 * first. If nothing is running, `Start` asks the assets manager, by awaiting for `Load` and by
 * callback for `Prefetch`. `Tracked` wraps either way and takes the entry out when the load ends.
 * The map has no lock, so calls must not overlap on several threads.
 */
#include "content/Pictures.h"

#include <map>
#include <stdexcept>
#include <tuple>

#include "content/AssetsManager.h"
#include "foundation/MathUtils.h"
#include "platform/core/Log.h"

namespace zelto::Pictures {
namespace {

using ZeltoBuilder::AssetGroup;
using TexturePtr = std::shared_ptr<Texture>;
using Key = std::tuple<AssetGroup, std::string, std::string>;

/// The loads on their way, by group, address and cache name. A finished load leaves at once, so that nothing here
/// keeps a picture alive.
std::map<Key, Task<TexturePtr>>& OnTheirWay() {
    static std::map<Key, Task<TexturePtr>> loads;
    return loads;
}

// Takes its arguments by value, as the coroutine may suspend and outlive the caller's strings.
Task<TexturePtr> Awaited(std::string address, AssetGroup group, std::string id) {
    co_return (co_await ZeltoBuilder::AssetsManager::I().GetAssetDataAsync(address, group, false, id))->texture2D;
}

Task<TexturePtr> CalledBack(std::string address, AssetGroup group, std::string id) {
    Completion<ZeltoBuilder::AssetDataPtr> done;
    ZeltoBuilder::AssetsManager::I().GetAssetData(
        address, group, [done](const ZeltoBuilder::AssetDataPtr& asset) { done.Resolve(asset); }, false, id);
    const ZeltoBuilder::AssetDataPtr asset = co_await done.GetTask();
    co_return asset ? asset->texture2D : nullptr;
}

Task<TexturePtr> Tracked(Key key, Task<TexturePtr> load) {
    TexturePtr texture;
    try {
        texture = co_await load;
    } catch (const std::invalid_argument& fault) {
        Log::Warning("A picture has no usable address: {}", fault.what());
    }
    // A load that ends without suspending gets here before `Start` has added an entry, and then
    // this erases nothing.
    OnTheirWay().erase(key);
    co_return texture;
}

Key KeyOf(const std::string& address, AssetGroup group, const std::string& cacheKey) {
    // Passing the address itself as the cache key gives the same key as passing none.
    return {group, address, MathUtils::GetHash(cacheKey.empty() ? address : cacheKey)};
}

Task<TexturePtr> Start(const Key& key, bool limited) {
    const auto& [group, address, id] = key;
    Task<TexturePtr> load = Tracked(key, limited ? Awaited(address, group, id) : CalledBack(address, group, id));
    // A picture already in memory is there at once, and is not on its way.
    if (load.IsRunning()) OnTheirWay()[key] = load;
    return load;
}

Task<TexturePtr> OnItsWay(const Key& key) {
    const auto found = OnTheirWay().find(key);
    // An exception that `Tracked` does not catch leaves its entry behind, so an entry counts only
    // while its load is running.
    return found != OnTheirWay().end() && found->second.IsRunning() ? found->second : Task<TexturePtr>();
}

}  // namespace

Task<TexturePtr> Load(std::string address, AssetGroup group, std::string cacheKey) {
    const Key key = KeyOf(address, group, cacheKey);
    Task<TexturePtr> load = OnItsWay(key);
    co_return co_await (load.IsRunning() ? load : Start(key, true));
}

void Prefetch(std::string address, AssetGroup group, std::string cacheKey) {
    if (address.empty()) return;
    const Key key = KeyOf(address, group, cacheKey);
    if (!OnItsWay(key).IsRunning()) std::ignore = Start(key, false);
}

}  // namespace zelto::Pictures
