#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/core/FileTrouble.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"

namespace zelto::DataFolder {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kOthersWrite = S_IWGRP | S_IWOTH;

struct Checked {
    bool isDone = false;
};

/// Set aside by an earlier start, or with a file that was.
bool IsSetAside(const std::string& name) {
    return name.find(".damaged") != std::string::npos || name.find(".foreign") != std::string::npos;
}

/// Takes from group and others the right to write to what the owner keeps: a folder becomes its owner's alone. A
/// folder that is meant to be shared, as its sticky bit says, is only told of: closing it would shut others out of
/// what is theirs.
void CloseToOthers(const fs::path& path, const struct stat& status, FileTrouble& trouble) {
    if ((status.st_mode & kOthersWrite) == 0) return;
    trouble.wasOpen = true;
    const bool isFolder = S_ISDIR(status.st_mode);
    if (isFolder && (status.st_mode & S_ISVTX) != 0) {
        Log::Warning("{} is a shared folder that other users can write to; what they put there is not used",
                     path.string());
        return;
    }
    if (chmod(path.c_str(), isFolder ? S_IRWXU : status.st_mode & (S_IRUSR | S_IWUSR)) == 0) {
        Log::Warning("{} could be written by other users; now only its owner can", path.string());
    } else {
        const int error = errno;
        Log::Warning("{} can be written by other users, and cannot be closed to them ({})", path.string(),
                     std::strerror(error));
    }
}

void SetAsideForeign(const fs::path& path, FileTrouble& trouble) {
    if (const auto aside = Files::SetAside(path, {}, "foreign")) {
        Log::Warning("{} belongs to another user; it was set aside unread as {}", path.string(), aside->string());
    } else {
        Log::Warning("{} belongs to another user, and cannot be set aside", path.string());
    }
    trouble.foreign.push_back(path);
}

void CheckWithin(const fs::path& folder, FileTrouble& trouble) {
    std::error_code error;
    std::vector<fs::path> entries;
    for (const auto& entry : fs::directory_iterator(folder, error)) entries.push_back(entry.path());
    for (const fs::path& path : entries) {
        struct stat status {};
        if (lstat(path.c_str(), &status) != 0 || IsSetAside(path.filename().string())) continue;
        if (status.st_uid != geteuid()) {
            SetAsideForeign(path, trouble);
        } else if (!S_ISLNK(status.st_mode)) {
            CloseToOthers(path, status, trouble);
            if (S_ISDIR(status.st_mode)) CheckWithin(path, trouble);
        }
    }
}

}  // namespace

void Check() {
    if (std::exchange(Service<Checked>().isDone, true)) return;
    const fs::path& folder = Service<Folders>().data;
    struct stat status {};
    if (folder.empty() || stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return;
    FileTrouble& trouble = Service<FileTrouble>();
    if (status.st_uid != geteuid()) {
        trouble.wasOpen = true;
        Log::Warning("{} belongs to another user, who can change what it holds", folder.string());
    } else {
        CloseToOthers(folder, status, trouble);
    }
    CheckWithin(folder, trouble);
}

}  // namespace zelto::DataFolder
