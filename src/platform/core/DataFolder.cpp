#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/core.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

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

/// Why a file of the data folder is not the player's alone, or nothing when it is: what another user could have
/// written is not to be read, even where the player owns the file.
std::optional<std::string> NotOurs(const struct stat& status) {
    if (status.st_uid != geteuid()) return "belongs to another user";
    if (S_ISLNK(status.st_mode)) return "is a link, which the app never makes";
    if (S_ISREG(status.st_mode) && (status.st_mode & kOthersWrite) != 0) return "could be written by other users";
    return std::nullopt;
}

/// Takes from group and others the right to write to a folder, or to what else the owner keeps that is not a file.
void CloseToOthers(const fs::path& path, const struct stat& status, FileTrouble& trouble) {
    if ((status.st_mode & kOthersWrite) == 0) return;
    trouble.wasOpen = true;
    const bool isFolder = S_ISDIR(status.st_mode);
    if (isFolder && (status.st_mode & S_ISVTX) != 0) {
        // Meant to be shared: closing it would shut others out of what is theirs.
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

/// Answers whether it went.
bool SetAsideForeign(const fs::path& path, std::string_view why, FileTrouble& trouble) {
    trouble.foreign.push_back(path);
    if (const auto aside = Files::SetAside(path, {}, "foreign")) {
        Log::Warning("{} {}; it was set aside unread as {}", path.string(), why, aside->string());
        return true;
    }
    Log::Warning("{} {}, and cannot be set aside; it is not read", path.string(), why);
    return false;
}

void CheckWithin(const fs::path& folder, FileTrouble& trouble) {
    std::error_code error;
    std::vector<fs::path> entries;
    for (const auto& entry : fs::directory_iterator(folder, error)) entries.push_back(entry.path());
    for (const fs::path& path : entries) {
        struct stat status {};
        if (lstat(path.c_str(), &status) != 0 || IsSetAside(path.filename().string())) continue;
        if (S_ISLNK(status.st_mode) && status.st_uid == geteuid()) {
            // Only a kept file that is a link is refused, when it is opened: the player may link a folder elsewhere.
        } else if (const auto why = NotOurs(status)) {
            SetAsideForeign(path, *why, trouble);
        } else {
            CloseToOthers(path, status, trouble);
            if (S_ISDIR(status.st_mode)) CheckWithin(path, trouble);
        }
    }
}

[[noreturn]] void Refuse(const fs::path& folder, std::string_view why) {
    throw std::runtime_error(fmt::format("{}: cannot be used as the data folder: {}", folder.string(), why));
}

}  // namespace

void CheckIsOwn(const fs::path& folder) {
    struct stat status {};
    if (folder.empty() || stat(folder.c_str(), &status) != 0) return;
    if (status.st_uid != geteuid()) Refuse(folder, "it belongs to another user, who could change what it holds");
    if ((status.st_mode & S_ISVTX) != 0 && (status.st_mode & kOthersWrite) != 0) {
        Refuse(folder, "it is shared, and other users can put files in it");
    }
}

void Check() {
    if (Service<Checked>().isDone) return;
    const fs::path& folder = Service<Folders>().data;
    struct stat status {};
    if (folder.empty() || stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return;
    CheckIsOwn(folder);
    Service<Checked>().isDone = true;
    FileTrouble& trouble = Service<FileTrouble>();
    CloseToOthers(folder, status, trouble);
    CheckWithin(folder, trouble);
}

KeptFile OpenKept(const fs::path& path) {
    KeptFile kept;
    // Without O_NONBLOCK, opening a pipe would wait for its writer.
    kept.file = FileDescriptor(open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    const int error = errno;
    if (!kept.file && error == ENOENT) return kept;
    struct stat status {};
    std::optional<std::string> why;
    if (!kept.file) {
        // A link fails to open as itself; anything else that fails is looked at by its name, to be told apart.
        if (lstat(path.c_str(), &status) != 0) return kept;
        why = NotOurs(status);
        if (!why) {
            kept.damage = fmt::format("it cannot be opened ({})", std::strerror(error));
            return kept;
        }
    } else if (fstat(kept.file.Get(), &status) != 0) {
        kept.file = FileDescriptor();
        kept.damage = "it cannot be read";
        return kept;
    } else {
        why = NotOurs(status);
    }
    if (why) {
        kept.file = FileDescriptor();
        if (!SetAsideForeign(path, *why, Service<FileTrouble>())) kept.damage = "it " + *why;
    } else if (!S_ISREG(status.st_mode)) {
        kept.file = FileDescriptor();
        kept.damage = S_ISDIR(status.st_mode) ? "a folder" : "it is not a regular file";
    } else {
        kept.size = status.st_size;
        kept.device = status.st_dev;
        kept.inode = status.st_ino;
    }
    return kept;
}

KeptText ReadKept(const fs::path& path, std::uintmax_t largest) {
    const KeptFile kept = OpenKept(path);
    if (!kept.file) return {.damage = kept.damage};
    if (kept.size > largest) {
        return {.damage = fmt::format("it holds {} MB, far more than a file of the app's ever does", kept.size >> 20)};
    }
    KeptText read{.text = Files::ReadText(kept.file)};
    if (!read.text) read.damage = "it cannot be read";
    return read;
}

}  // namespace zelto::DataFolder
