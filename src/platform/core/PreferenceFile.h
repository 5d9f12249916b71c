#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "platform/core/Preferences.h"

struct sqlite3;

namespace zelto {

/// The SQLite file behind `Preferences`. Every operation throws `Failure` when it fails.
class PreferenceFile {
public:
    struct Failure : std::runtime_error {
        Failure(const char* message, bool isDamage) : runtime_error(message), isDamage(isDamage) {}
        /// The file's content is at fault, rather than the disk or another process.
        bool isDamage;
    };

    explicit PreferenceFile(const std::filesystem::path& path);
    /// Reads what the file held when it was last closed, without writing anything next to it, as a full disk or a
    /// read-only folder requires. `Write` then fails.
    static PreferenceFile ReadOnly(const std::filesystem::path& path);

    Preferences::Values ReadAll();
    /// Stores what `values` holds for `keys`, and deletes those it lacks: all of it, or nothing.
    void Write(const std::set<std::string>& keys, const Preferences::Values& values);

private:
    PreferenceFile();
    void Execute(const char* sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
};

}  // namespace zelto
