#pragma once

#include <string_view>

namespace zelto::ZeltoBuilder {

/// The kind of an asset, which decides how it is fetched and in which folder it is cached.
enum class AssetGroup {
    kProjectPreview,     ///< A picture by address, always downloaded.
    kUserIcon,           ///< A picture by address, cache first.
    kImagePreview,       ///< The small picture of an asset id.
    kImageFull,          ///< The picture of an asset id.
    kGif,                ///< The animation of an asset id.
    kAudio,              ///< The sound of an asset id.
    kOwnProjectPreview,  ///< A picture by address, cache first.
    kTempPreview,        ///< A picture by address, always downloaded.
    kFrame,              ///< A picture by address, cache first.
    kMaxNum,             ///< The number of groups, and the group of a new record.
};

namespace AssetGroupExtension {
/// The name of the group's cache folder; "undefined" from `kMaxNum` on.
std::string_view GetString(AssetGroup group);
}  // namespace AssetGroupExtension

}  // namespace zelto::ZeltoBuilder
