#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/Json.h"

namespace zelto {

/// Takes the place of a reporting service: an owner-only file, reports/<name>.jsonl in the data folder, with one JSON
/// object a line. A file that has grown large becomes <name>.jsonl.old, in place of the last such.
class ReportFile {
public:
    explicit ReportFile(std::string_view name);

    /// Appends {"time": ..., "call": `call`} and the members of `details`.
    void Append(std::string_view call, const Json& details = {});

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
    bool hasWarned = false;
};

}  // namespace zelto
