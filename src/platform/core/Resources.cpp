/*
 * Lists a folder once, at construction, and answers every lookup from that listing, so files added
 * later are not found. `Find` picks one file among those sharing a name; `ReadText` and `List`
 * both go through it.
 */
#include "platform/core/Resources.h"

#include <algorithm>

#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/core/Services.h"

namespace zelto {

namespace fs = std::filesystem;

Resources::Resources() : Resources(Service<Folders>().assets) {}

Resources::Resources(const fs::path& folder) {
    // The empty part adds a trailing separator unless there is one: "assets" and "assets/" both
    // give 7, and "assets/Music/menu.ogg" becomes "Music/menu".
    const std::size_t prefixLength = (folder / "").native().size();
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(folder, ignored)) {
        if (!entry.is_regular_file(ignored)) continue;
        files[fs::path(entry.path()).replace_extension().native().substr(prefixLength)].push_back(entry.path());
    }
    // Directory order is unspecified; sorting makes the choice without extensions repeatable.
    for (auto& [name, variants] : files) std::sort(variants.begin(), variants.end());
}

std::optional<fs::path> Resources::Find(std::string_view name, Extensions extensions) const {
    const auto entry = files.find(name);
    if (entry == files.end()) return std::nullopt;
    if (extensions.size() == 0) return entry->second.front();
    // The caller's order decides before the sorted one: {".ogg", ".mp3"} finds menu.ogg even
    // beside menu.mp3.
    for (const std::string_view extension : extensions) {
        for (const fs::path& file : entry->second) {
            if (file.native().ends_with(extension)) return file;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Resources::ReadText(std::string_view name, Extensions extensions) const {
    const auto file = Find(name, extensions);
    return file ? Files::ReadText(*file) : std::nullopt;
}

std::vector<std::string> Resources::List(std::string_view folder, Extensions extensions) const {
    // The trailing separator keeps "Music" from matching "Musical/theme".
    const std::string prefix = fs::path(folder) / "";
    std::vector<std::string> names;
    for (auto entry = files.lower_bound(prefix); entry != files.end() && entry->first.starts_with(prefix); ++entry) {
        if (Find(entry->first, extensions)) names.push_back(entry->first);
    }
    return names;
}

}  // namespace zelto
