#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Bytes.h"

namespace zelto {
class FileDescriptor;
}

/// Whole-file input and output. Nothing here throws, and only `Keep` and `Move` log; what it creates, only the owner
/// can read.
namespace zelto::Files {

/// Nothing unless `file` is a regular file that can be read.
std::optional<Bytes> Read(const std::filesystem::path& file);
std::optional<std::string> ReadText(const std::filesystem::path& file);
/// The content of a regular file that has just been opened.
std::optional<std::string> ReadText(const FileDescriptor& file);

/// Replaces `file` in one step, so that it is whole whenever the process dies. Makes missing folders. A write that
/// fails, as on a full disk, leaves `file` as it was and no draft behind.
bool Write(const std::filesystem::path& file, ByteView content);
bool WriteText(const std::filesystem::path& file, std::string_view content);
/// `WriteText` for what must not be lost: the draft reaches the disk before it takes the file's place, and the folder
/// after, so that a power cut too leaves the old content or the new one, whole. Once the draft has taken the file's
/// place the file holds the new content, and this answers so even if the folder cannot be synced, which it logs.
bool Keep(const std::filesystem::path& file, std::string_view content);
/// Renames `from` to `to` in one step and syncs the folder after, so that a power cut too leaves the one name or the
/// other. Needs no room and no new inode, which a full disk does not give. Both must be in the same folder.
bool Move(const std::filesystem::path& from, const std::filesystem::path& to);
/// Removes the drafts that writes of the files in `folder` left when the process died before they were done. Call it
/// before anything there is written.
void RemoveDrafts(const std::filesystem::path& folder);

/// Moves `file` (or folder) aside to `file` + ".damaged", or ".damaged-2" and so on where that is taken, so that no
/// earlier one is replaced, and answers where it went. Each of `companions` that exists, such as "-wal", moves along
/// with the same name + companion. `mark` stands in the name for "damaged", where the file is set aside for another
/// reason.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file,
                                              std::initializer_list<std::string_view> companions = {},
                                              std::string_view mark = "damaged");

/// Appends `line` and a line break in one write. Makes the file and missing folders.
bool AppendLine(const std::filesystem::path& file, std::string_view line);

/// Whether the last write of this thread that failed found no room, on a full disk, over a quota or beyond a file size
/// limit; or else failed as a disk that cannot be written does, which freeing space would not mend.
bool FailedForRoom();

/// Makes `folder` and its missing parents; true if it exists afterwards.
bool CreateFolder(const std::filesystem::path& folder);

}  // namespace zelto::Files
