#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Bytes.h"

/// Whole-file input and output. Nothing here throws or logs; what it creates, only the owner can read.
namespace zelto::Files {

/// Nothing unless `file` is a regular file that can be read.
std::optional<Bytes> Read(const std::filesystem::path& file);
std::optional<std::string> ReadText(const std::filesystem::path& file);

/// Replaces `file` in one step, so that it is whole whenever the process dies. Makes missing folders.
bool Write(const std::filesystem::path& file, ByteView content);
bool WriteText(const std::filesystem::path& file, std::string_view content);

/// Appends `line` and a line break in one write. Makes the file and missing folders.
bool AppendLine(const std::filesystem::path& file, std::string_view line);

/// Makes `folder` and its missing parents; true if it exists afterwards.
bool CreateFolder(const std::filesystem::path& folder);

}  // namespace zelto::Files
