#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace sandbox {

/// The bucket's built-in files, each made when it is first asked for. Thread-safe.
///
/// A key is the name of a file anywhere below sandbox/art, with "x.png" drawn from "x.svg" at the size that it states
/// and "x.gif" from the frames that "x.svg" has side by side; or "avatar-N.png".
class Art {
public:
    /// With a folder, what is drawn from a file is kept there for later runs, until the file changes; without one, it
    /// is kept for the sandboxes that this process starts later.
    explicit Art(std::filesystem::path keptIn = {});

    std::optional<std::string> Find(const std::string& key);

private:
    std::filesystem::path keptIn;
    std::mutex mutex;
    std::map<std::string, std::string> made;
};

/// The media type that goes with a key's extension.
std::string ContentTypeOf(const std::string& key);

}  // namespace sandbox
