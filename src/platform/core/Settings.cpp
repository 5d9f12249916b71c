/*
 * Reads typed values out of a JSON tree by dotted key. The typed getters fetch through `Get`,
 * which also notes the key's first name, and report a value of the wrong kind through `Fail`.
 * `WarnOfUnreadKeys` compares those notes with the top level of the tree, so it is meaningful only
 * after the reads are done.
 */
#include "platform/core/Settings.h"

#include <fmt/core.h>

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"

namespace zelto {

Settings::Settings(Json root, std::filesystem::path file) : root(std::move(root)), file(std::move(file)) {}

Settings Settings::Load(const std::filesystem::path& file) {
    const auto text = Files::ReadText(file);
    if (!text) throw SettingsError(fmt::format("{}: the settings file is missing or cannot be read", file.string()));
    // This text serves when the file parses but its top level is a list or a plain value.
    std::string error = "not a JSON object";
    const auto root = Json::TryParse(*text, &error);
    if (!root || !root->IsObject()) throw SettingsError(fmt::format("{}: {}", file.string(), error));
    return Settings(*root, file);
}

Json Settings::Get(std::string_view key) const {
    // "device.language" notes "device"; a key without a dot is noted whole. Absent keys are noted
    // too.
    readNames.emplace(key.substr(0, key.find('.')));
    Json value = root;
    for (const std::string& name : Strings::Split(key, '.')) value = value[name];
    return value;
}

std::string Settings::Text(std::string_view key, std::string_view fallback) const {
    const Json value = Get(key);
    if (!value.IsMissing() && !value.IsText()) Fail(key, "must be text");
    return value.AsString(fallback);
}

int Settings::Int(std::string_view key, int fallback) const {
    const Json value = Get(key);
    // The value must equal the int made from it, which 2.5 cannot. Null is refused separately,
    // whatever it converts to.
    if (!value.IsMissing() && (value.IsNull() || value != Json(value.AsInt()))) Fail(key, "must be a whole number");
    return value.AsInt(fallback);
}

double Settings::Number(std::string_view key, double fallback) const {
    const Json value = Get(key);
    if (!value.IsMissing() && !value.IsNumber()) Fail(key, "must be a number");
    return value.AsDouble(fallback);
}

bool Settings::Bool(std::string_view key, bool fallback) const {
    const Json value = Get(key);
    if (!value.IsMissing() && !value.IsBool()) Fail(key, "must be true or false");
    return value.AsBool(fallback);
}

std::string Settings::RequiredText(std::string_view key) const {
    std::string text = Text(key);
    // Absent and empty text end up here alike; a wrong kind has already thrown in `Text`.
    if (text.empty()) Fail(key, "is missing");
    return text;
}

std::filesystem::path Settings::Path(std::string_view key) const {
    const std::string text = Text(key);
    // An absolute path replaces the parent folder; a relative "logs" beside
    // "/etc/app/settings.json" gives "/etc/app/logs".
    return text.empty() ? std::filesystem::path() : file.parent_path() / text;
}

void Settings::Set(std::string_view key, Json value) {
    const auto names = Strings::Split(key, '.');
    Json parent = root;
    // Stops before the last name, which is set below. `Split` returns at least one piece, so
    // `back` is valid, and a key without a dot goes straight to the top level.
    for (std::size_t index = 0; index + 1 < names.size(); ++index) {
        // A step that is absent or not an object is replaced, which drops the value it had.
        if (!parent[names[index]].IsObject()) parent.Set(names[index], Json());
        parent = parent[names[index]];
    }
    parent.Set(names.back(), std::move(value));
}

void Settings::WarnOfUnreadKeys() const {
    for (const auto& [name, value] : root.Members()) {
        // Only first names are compared, so a misspelt name inside "device" goes unreported.
        if (!readNames.contains(name))
            Log::Warning("{}: \"{}\" is no setting of this app, so it has no effect", file.string(), name);
    }
}

void Settings::Fail(std::string_view key, std::string_view problem) const {
    throw SettingsError(fmt::format("{}: \"{}\" {}", file.string(), key, problem));
}

}  // namespace zelto
