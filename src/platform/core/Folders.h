#pragma once

#include <filesystem>

namespace zelto {

/// Where the app keeps its files: `Service<Folders>()`. Whoever starts the `Runtime` sets `data` and `cache`.
struct Folders {
    /// The folder called `name` beside the program's own folder, whatever the working directory is.
    static std::filesystem::path BesideProgram(const std::filesystem::path& name) {
        return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / name;
    }

    std::filesystem::path data;
    std::filesystem::path cache;
    std::filesystem::path assets = BesideProgram("assets");
};

}  // namespace zelto
