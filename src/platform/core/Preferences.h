#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace zelto {

class PreferenceFile;

/// Small values kept between runs: `Service<Preferences>()`.
///
/// A key holds one value of one kind; read as another kind, it gives the fallback. Changes are seen at once, and reach
/// the disk together at `Flush`, which the end of each frame and the destructor also call. The file is whole whenever
/// the process dies. A damaged one is set aside and reported, and the preferences start empty. One that cannot be
/// written, on a full disk or in a read-only folder, is read, and its changes are kept for this run only.
class Preferences {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// Kept in the data folder, or in memory when there is none.
    Preferences();
    explicit Preferences(const std::filesystem::path& path);
    ~Preferences();

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool HasKey(std::string_view key) const { return values.contains(key); }

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Costs nothing when nothing changed.
    void Flush();
    /// False once the file could not be opened for writing or a write failed.
    bool CanSave() const { return canSave; }
    /// Whether the file was found damaged and set aside, so that they started empty.
    bool WasSetAside() const { return wasSetAside; }

private:
    void Open(const std::filesystem::path& path, bool setAsideIfDamaged);
    void ReadWithoutWriting(const std::filesystem::path& path);
    void Set(std::string_view key, Value value);

    std::unique_ptr<PreferenceFile> file;
    Values values;
    std::set<std::string> changedKeys;
    /// Keys whose write failed; they go out again with the next change.
    std::set<std::string> unsavedKeys;
    bool canSave = true;
    bool wasSetAside = false;
};

}  // namespace zelto
