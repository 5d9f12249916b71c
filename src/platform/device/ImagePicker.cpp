#include "platform/device/ImagePicker.h"

#include <algorithm>

#include "platform/core/Services.h"
#include "platform/core/Settings.h"
#include "platform/core/Strings.h"
#include "platform/device/Desktop.h"

namespace zelto {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kLargestFile = 64 << 20;

fs::path PicturesFolder() {
    const fs::path chosen = Service<Settings>().Path("picturesFolder");
    return chosen.empty() && FindService<Desktop>() ? Desktop::PicturesFolder() : chosen;
}

bool LooksLikePicture(const fs::directory_entry& entry) {
    const std::string extension = Strings::ToLower(entry.path().extension().string());
    if (extension != ".png" && extension != ".jpg" && extension != ".jpeg") return false;
    std::error_code error;
    return entry.is_regular_file(error) && entry.file_size(error) <= kLargestFile;
}

}  // namespace

std::vector<fs::path> ImagePicker::UserPictures(std::size_t most) const {
    std::vector<std::pair<fs::file_time_type, fs::path>> found;
    std::error_code error, ignored;
    fs::recursive_directory_iterator entry(PicturesFolder(), fs::directory_options::skip_permission_denied, error);
    for (; !error && entry != fs::end(entry); entry.increment(error)) {
        const bool isHidden = entry->path().filename().string().starts_with('.');
        if (isHidden || entry.depth() > 0) entry.disable_recursion_pending();
        if (!isHidden && LooksLikePicture(*entry)) found.emplace_back(entry->last_write_time(ignored), entry->path());
    }
    std::sort(found.rbegin(), found.rend());
    found.resize(std::min(found.size(), most));

    std::vector<fs::path> files;
    for (auto& [time, file] : found) files.push_back(std::move(file));
    return files;
}

}  // namespace zelto
