/*
 * Maps a group to its folder name by using its number as an index.
 */
#include "content/AssetGroup.h"

#include <iterator>

namespace zelto::ZeltoBuilder {

std::string_view AssetGroupExtension::GetString(AssetGroup group) {
    // The order must follow the enumerators: `kGif` is 4 and finds the fifth name, "gif".
    constexpr std::string_view kFolders[] = {"project_preview",    "user_icon",    "image_preview",
                                             "image_full",         "gif",          "audio",
                                             "my_project_preview", "temp_preview", "frame"};
    const auto index = static_cast<std::size_t>(group);
    return index < std::size(kFolders) ? kFolders[index] : "undefined";
}

}  // namespace zelto::ZeltoBuilder
