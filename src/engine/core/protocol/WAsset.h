#pragma once

#include <compare>
#include <set>
#include <string>

namespace zelto {

class Json;

/// A reference to one downloaded asset.
struct WAsset {
    enum class AssetType { Sprite, Sound, Gif };

    /// Throws `ProjectError` when the entry names no asset type.
    static WAsset FromJSON(const Json& entry);
    Json ToJSON() const;

    auto operator<=>(const WAsset&) const = default;

    std::string UUID;
    AssetType assetType = AssetType::Sprite;
};

using WAssetSet = std::set<WAsset>;

}  // namespace zelto
