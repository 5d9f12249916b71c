/*
 * Converts asset records to and from JSON and tells whether a record's content has arrived; the
 * content itself stays out of the JSON.
 */
#include "content/AssetData.h"

#include <stdexcept>

#include "platform/core/Json.h"
#include "server/records/Collection.h"

namespace zelto::ZeltoBuilder {

AssetData AssetData::Create(const Json& jsonData) {
    if (!jsonData.HasValue()) throw std::invalid_argument("jsonData");
    return {.id = jsonData["id"].AsString(),
            .group = static_cast<AssetGroup>(jsonData["group"].AsInt()),
            .url = jsonData["url"].AsString(),
            .path = jsonData["path"].AsString()};
}

std::vector<AssetData> AssetData::Create(const std::string& jsonText) {
    std::vector<AssetData> records;
    for (const Json& element : ObjectsOf(jsonText)) records.push_back(Create(element));
    return records;
}

std::string AssetData::ToJSONString() const {
    // The group is stored as its number, which `Create` casts back, so reordering the enumerators
    // would change what existing text means.
    return Json::Object({{"id", id}, {"group", static_cast<int>(group)}, {"url", url}, {"path", path}}).Dump();
}

bool AssetData::IsAssetHasBinaryData(AssetGroup asGroup) const {
    if (asGroup == AssetGroup::kAudio) return audioClip != nullptr;
    // A GIF is judged by its first frame alone, not by `rawBytes`.
    return asGroup < AssetGroup::kMaxNum && texture2D;
}

}  // namespace zelto::ZeltoBuilder
