/*
 * Converts asset references to and from project records, adding the asset's id to the message when
 * reading the type fails.
 */
#include "engine/core/protocol/WAsset.h"

#include "engine/core/protocol/ProjectError.h"

namespace zelto {
namespace {

// Must follow the order of `AssetType`, since both directions use the position as the enumerator:
// "Sound" is 1.
constexpr std::array<std::string_view, 3> kTypeNames{"Sprite", "Sound", "Gif"};

}  // namespace

WAsset WAsset::FromJSON(const Json& entry) {
    const std::string id = entry["Asset UUID"].AsString();
    return ReadingRecord("asset", id, [&] { return WAsset{id, ReadEnum<AssetType>(entry, "Asset Type", kTypeNames)}; });
}

Json WAsset::ToJSON() const {
    return Json::Object({{"Asset Type", kTypeNames[static_cast<std::size_t>(assetType)]}, {"Asset UUID", UUID}});
}

}  // namespace zelto
