#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/AssetGroup.h"
#include "platform/core/Bytes.h"

namespace zelto {
class AudioClip;
class Json;
class Texture;
}  // namespace zelto

namespace zelto::ZeltoBuilder {

/// One picture, GIF or sound. The registry shares each record, and the loaders fill in its content.
struct AssetData {
    static AssetData Create(const Json& jsonData);
    /// One record for each element of the text's "objects".
    static std::vector<AssetData> Create(const std::string& jsonText);
    std::string ToJSONString() const;

    /// Whether it holds the content that an asset of the group `asGroup` needs.
    bool IsAssetHasBinaryData(AssetGroup asGroup) const;

    /// The asset's id on the server, which also names its cache file.
    std::string id;
    AssetGroup group = AssetGroup::kMaxNum;
    /// Where the content is downloaded from.
    std::string url;
    /// Carried only by the JSON form.
    std::string path;

    /// The picture, or a GIF's first frame.
    std::shared_ptr<Texture> texture2D;
    std::shared_ptr<AudioClip> audioClip;
    /// A GIF's whole file.
    Bytes rawBytes;
};

using AssetDataPtr = std::shared_ptr<AssetData>;

/// Gets the record, which lacks its content if that could not be had, or null if not even its metadata made sense.
using AssetCallback = std::function<void(const AssetDataPtr&)>;

}  // namespace zelto::ZeltoBuilder
