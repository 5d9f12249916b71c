#pragma once

#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/core/Json.h"

namespace zelto {

/// Its message is one line that names the settings file and, where there is one, the key.
class SettingsError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// The settings file: `Service<Settings>()`, empty unless one was provided. docs/settings.md lists the keys.
///
/// A key is a dotted path such as "device.language". An absent key reads as the fallback; a value of the wrong kind,
/// null among them, throws `SettingsError`. Read on the main thread only: it notes which keys are read.
class Settings {
public:
    Settings() = default;
    explicit Settings(Json root, std::filesystem::path file = "settings");

    /// Throws `SettingsError` unless `file` holds a JSON object.
    static Settings Load(const std::filesystem::path& file);

    /// Whether the file gives the key, be it null.
    bool Has(std::string_view key) const { return !Get(key).IsMissing(); }
    /// The value as it is, for lists and tables.
    Json Get(std::string_view key) const;

    std::string Text(std::string_view key, std::string_view fallback = {}) const;
    int Int(std::string_view key, int fallback = 0) const;
    double Number(std::string_view key, double fallback = 0) const;
    bool Bool(std::string_view key, bool fallback = false) const;
    /// Throws `SettingsError` when the key is absent or empty.
    std::string RequiredText(std::string_view key) const;
    /// A file or folder, relative to the settings file's folder; empty when the key is absent.
    std::filesystem::path Path(std::string_view key) const;

    /// Changes a value in memory only.
    void Set(std::string_view key, Json value);

    /// Throws a `SettingsError` that reads "<file>: "<key>" <problem>".
    [[noreturn]] void Fail(std::string_view key, std::string_view problem) const;

    /// Logs a warning that names each key of the file's top level that nothing has read yet: a misspelt one, most
    /// likely. Called once the start has read every key that the app knows.
    void WarnOfUnreadKeys() const;

private:
    mutable std::set<std::string, std::less<>> readNames;  ///< The first name of each key read.
    Json root;
    std::filesystem::path file = "settings";
};

}  // namespace zelto
