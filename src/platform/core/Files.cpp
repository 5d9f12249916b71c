/*
 * Reads, replaces, appends to, moves and clears away files through POSIX calls. A replacement goes
 * to a draft in the target's own folder, which then takes the target's name by a rename; the
 * durable variant also syncs the draft before the rename and the folder after it. A write that
 * fails notes `errno` for its thread before any cleanup can change it, and a later query reads
 * that note.
 */
#include "platform/core/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/core/FileDescriptor.h"
#include "platform/core/Log.h"

namespace zelto::Files {
namespace {

// Reads from the current position, up to the size the file had at the start: bytes added meanwhile
// are left out, and a file that shrank ends the loop early and shortens the buffer. An interrupted
// call is repeated.
template <class Buffer>
std::optional<Buffer> ReadFrom(const FileDescriptor& file) {
    struct stat status {};
    if (!file || fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;

    Buffer content(status.st_size, 0);
    std::size_t size = 0;
    while (size < content.size()) {
        const ssize_t count = read(file.Get(), content.data() + size, content.size() - size);
        if (count == 0) break;
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) size += count;
    }
    content.resize(size);
    return content;
}

template <class Buffer>
std::optional<Buffer> ReadAs(const std::filesystem::path& path) {
    // Without O_NONBLOCK, opening a pipe would wait for its writer.
    return ReadFrom<Buffer>(FileDescriptor(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)));
}

/// Of the last write of this thread that failed.
thread_local int lastFailure = 0;

/// Notes why a write failed, from `errno`, and answers false.
bool Failed() {
    lastFailure = errno;
    return false;
}

// One `write` may take only part of the content, so the loop drops what was taken and goes on with
// the rest.
bool WriteAll(const FileDescriptor& file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t count = write(file.Get(), content.data(), content.size());
        if (count < 0 && errno != EINTR) return Failed();
        if (count > 0) content.remove_prefix(count);
    }
    return true;
}

bool CreateFolderOf(const std::filesystem::path& file) {
    return !file.has_parent_path() || CreateFolder(file.parent_path());
}

constexpr std::string_view kDraftPrefix = ".draft-";

// A bare name has no parent part; "." then stands for the current folder, which can be opened and
// synced.
std::filesystem::path FolderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : ".";
}

bool SyncFolder(const std::filesystem::path& folder) {
    const FileDescriptor opened(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return opened && fsync(opened.Get()) == 0;
}

/// Writes a draft beside `file` and renames it over `file`; with `isSynced`, the draft reaches the disk first and the
/// rename after.
bool Replace(const std::filesystem::path& file, std::string_view content, bool isSynced) {
    if (!CreateFolderOf(file)) return Failed();
    // Lies beside the target because a rename works only within one file system. `mkostemp`
    // replaces the six X in place and creates the file for its owner alone.
    std::string draftName = FolderOf(file) / (std::string(kDraftPrefix) + "XXXXXX");
    bool isWritten = false;
    {
        // The scope closes the draft before the rename. A failure is noted inside it, while
        // `errno` is still that of the failed call.
        const FileDescriptor draft(mkostemp(draftName.data(), O_CLOEXEC));
        if (!draft) return Failed();
        isWritten = WriteAll(draft, content) && (!isSynced || fsync(draft.Get()) == 0 || Failed());
    }
    if (isWritten && (std::rename(draftName.c_str(), file.c_str()) == 0 || Failed())) {
        // Renamed, the new content is the file's: answering otherwise would have the caller act as if it were not.
        if (isSynced && !SyncFolder(FolderOf(file))) {
            // Saved first, since logging may change `errno`.
            const int error = errno;
            Log::Warning("{} is written, but its folder cannot be synced ({}): a power cut may yet undo it",
                         file.string(), std::strerror(error));
        }
        return true;
    }
    unlink(draftName.c_str());
    return false;
}

// Looks at a link itself and not at its target, so a dangling link counts as existing too.
bool Exists(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

}  // namespace

std::optional<Bytes> Read(const std::filesystem::path& file) {
    return ReadAs<Bytes>(file);
}

std::optional<std::string> ReadText(const std::filesystem::path& file) {
    return ReadAs<std::string>(file);
}

std::optional<std::string> ReadText(const FileDescriptor& file) {
    return ReadFrom<std::string>(file);
}

bool Write(const std::filesystem::path& file, ByteView content) {
    return WriteText(file, AsText(content));
}

bool WriteText(const std::filesystem::path& file, std::string_view content) {
    return Replace(file, content, false);
}

bool Keep(const std::filesystem::path& file, std::string_view content) {
    return Replace(file, content, true);
}

bool Move(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) return Failed();
    if (!SyncFolder(FolderOf(to))) {
        const int error = errno;
        Log::Warning("{} is moved, but its folder cannot be synced ({}): a power cut may yet undo it", to.string(),
                     std::strerror(error));
    }
    return true;
}

void RemoveDrafts(const std::filesystem::path& folder) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        // The prefix has seven characters and `mkostemp` filled in six, as in ".draft-a1B2c3";
        // files with names of another length stay.
        if (name.starts_with(kDraftPrefix) && name.size() == kDraftPrefix.size() + 6 && entry.is_regular_file(error)) {
            std::filesystem::remove(entry.path(), error);
        }
    }
}

std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file,
                                              std::initializer_list<std::string_view> companions,
                                              std::string_view mark) {
    // A name is free only if its companion names are too: with "-wal", a leftover "x.damaged-wal"
    // sends "x" to "x.damaged-2".
    const auto isFree = [&](const std::string& name) {
        return !Exists(name) && std::ranges::none_of(companions, [&](auto c) { return Exists(name + std::string(c)); });
    };
    const std::string base = file.string() + "." + std::string(mark);
    std::string aside = base;
    for (int number = 2; !isFree(aside); ++number) aside = base + "-" + std::to_string(number);
    // The file goes first: if it cannot move, its companions stay with it.
    if (std::rename(file.c_str(), aside.c_str()) != 0) return std::nullopt;
    for (const std::string_view companion : companions) {
        const std::string from = file.string() + std::string(companion);
        if (Exists(from)) std::rename(from.c_str(), (aside + std::string(companion)).c_str());
    }
    return aside;
}

bool AppendLine(const std::filesystem::path& path, std::string_view line) {
    if (!CreateFolderOf(path)) return false;
    const FileDescriptor file(open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR));
    // Joined beforehand, so that the line and its break go to one `write`, which `O_APPEND` places
    // at the end of the file.
    return (file || Failed()) && WriteAll(file, std::string(line) + '\n');
}

// A success does not clear the note, so this speaks of the latest noted failure, however long ago.
// Ask right after the write that failed.
bool FailedForRoom() {
    return lastFailure == ENOSPC || lastFailure == EDQUOT || lastFailure == EFBIG;
}

bool CreateFolder(const std::filesystem::path& folder) {
    std::error_code ignored;
    if (std::filesystem::is_directory(folder, ignored)) return true;
    // The recursion through `CreateFolderOf` makes the parents first and ends at a folder that
    // exists. The test for a relative part stops it at "/", which is its own parent. The result of
    // `mkdir` is not needed: the check below also accepts a folder that another process made
    // meanwhile.
    if (folder.has_relative_path() && CreateFolderOf(folder)) mkdir(folder.c_str(), S_IRWXU);
    return std::filesystem::is_directory(folder, ignored);
}

}  // namespace zelto::Files
