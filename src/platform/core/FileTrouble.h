#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/FileDescriptor.h"

namespace zelto {

/// What the start found wrong with the player's files, which the app tells the player: `Service<FileTrouble>()`.
struct FileTrouble {
    /// Files that could not be read whole, each set aside.
    std::vector<std::filesystem::path> damaged;
    /// Files far larger than any that the app writes, each set aside unread.
    std::vector<std::filesystem::path> unread;
    /// Files that another user put among the player's, each set aside unread.
    std::vector<std::filesystem::path> foreign;
    /// Whether other users could write to the data folder until the start closed it to them.
    bool wasOpen = false;
};

namespace DataFolder {

/// Throws an error whose message names `folder`, for the start to stop on, if it is a folder that another user owns,
/// or a shared one (with the sticky bit) that others can write to. It does nothing in the folder.
void CheckIsOwn(const std::filesystem::path& folder);

/// Checks the data folder (`Folders::data`) once in each runtime, before anything in it is read, as a program that
/// keeps keys checks its own. A data folder that is not the player's own is refused (`CheckIsOwn`). Otherwise a folder
/// of it that others can write to is closed to its owner, and each file in it that another user owns or that group or
/// others could write, and each folder in it that another user owns, is set aside unread as `<name>.foreign`. Each is
/// logged and noted in `FileTrouble`. A file that an earlier start set aside stays as it is.
void Check();

/// A file that the app keeps for the player, opened to be read.
struct KeptFile {
    /// Open when the file is there to be read.
    FileDescriptor file;
    /// Of the open file: its size, and which file it is on which device, to tell it from another put in its place.
    std::uintmax_t size = 0;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    /// Empty unless the file is there but cannot be read as one, as a folder: what is wrong with it.
    std::string damage;
};

/// Opens `path` for reading without following a link, and checks what it opened, not the name again: it must be a
/// regular file that the player owns and that neither group nor others can write. One that is not the player's alone,
/// a link among them, is set aside unread as `<name>.foreign`, as `Check` does, and answers as missing; where it
/// cannot be moved, it answers the damage that keeps it from being read.
KeptFile OpenKept(const std::filesystem::path& path);

/// What `ReadKept` found.
struct KeptText {
    /// Nothing when the file is missing, or when it cannot be read; `damage` then says why.
    std::optional<std::string> text;
    std::string damage;
};

/// The content of a file that the app keeps, opened as `OpenKept` does. One larger than `largest` is not read.
KeptText ReadKept(const std::filesystem::path& path, std::uintmax_t largest = UINTMAX_MAX);

}  // namespace DataFolder
}  // namespace zelto
