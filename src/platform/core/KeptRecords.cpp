#include "platform/core/KeptRecords.h"

#include "platform/core/Files.h"
#include "platform/core/Log.h"

namespace zelto {
namespace {

/// Where the value that starts at `begin` ends (one past it), or `npos` when the text ends first.
std::size_t EndOfValue(std::string_view text, std::size_t begin) {
    int depth = 0;
    bool isInText = false;
    for (std::size_t at = begin; at < text.size(); ++at) {
        const char c = text[at];
        if (isInText) {
            if (c == '\\') {
                ++at;  // Whatever it escapes.
            } else if (c == '"') {
                isInText = false;
            }
        } else if (c == '"') {
            isInText = true;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            if (--depth < 0) return at;  // The end of the list: the value ran to here.
            if (depth == 0) return at + 1;
        } else if (c == ',' && depth == 0) {
            return at;
        }
    }
    return std::string_view::npos;
}

std::size_t SkipSpace(std::string_view text, std::size_t at) {
    while (at < text.size() && std::string_view(" \t\r\n").find(text[at]) != std::string_view::npos) ++at;
    return at;
}

/// The object that `text` begins, cut off right after the member `last`, which its writer puts last: so it lacks
/// nothing. One whose writer put another member last is not taken.
std::optional<Json> ClosedAfter(std::string_view text, std::string_view last) {
    while (!text.empty() && std::string_view(" \t\r\n\0", 5).find(text.back()) != std::string_view::npos) {
        text.remove_suffix(1);  // A power cut may leave zeros after what reached the disk.
    }
    std::optional<Json> record = Json::TryParse(std::string(text) + "}");
    const bool isWhole = record && record->IsObject() && !record->IsEmpty() && record->Members().back().first == last;
    return isWhole ? record : std::nullopt;
}

}  // namespace

KeptRecords KeptRecords::Read(const std::filesystem::path& file, std::string_view list, std::string_view last) {
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, error))) return {};
    const std::optional<std::string> text = Files::ReadText(file);
    if (!text) return {.damage = std::filesystem::is_directory(file, error) ? "a folder" : "it cannot be read"};

    std::string parseError;
    const std::optional<Json> whole = Json::TryParse(*text, &parseError);
    if (whole && whole->IsObject() && (*whole)[list].IsArray()) {
        KeptRecords read;
        for (const Json& record : (*whole)[list].Items()) read.records.emplace_back(record);
        return read;
    }
    return {.records = Salvage(*text, list, last),
            .damage = whole           ? "it holds no list of " + std::string(list)
                      : text->empty() ? "it is empty"
                                      : parseError};
}

std::vector<std::optional<Json>> KeptRecords::Salvage(std::string_view text, std::string_view list,
                                                      std::string_view last) {
    std::vector<std::optional<Json>> records;
    const std::string key = '"' + std::string(list) + '"';
    std::size_t at = text.find(key);
    if (at == std::string_view::npos) return records;
    at = SkipSpace(text, at + key.size());
    if (at >= text.size() || text[at] != ':') return records;
    at = SkipSpace(text, at + 1);
    if (at >= text.size() || text[at] != '[') return records;
    for (at = SkipSpace(text, at + 1); at < text.size() && text[at] != ']';) {
        const std::size_t end = EndOfValue(text, at);
        if (end == std::string_view::npos) {
            records.push_back(last.empty() ? std::nullopt : ClosedAfter(text.substr(at), last));
            break;
        }
        records.push_back(Json::TryParse(text.substr(at, end - at)));
        at = SkipSpace(text, end > at ? end : at + 1);
        if (at < text.size() && text[at] == ',') at = SkipSpace(text, at + 1);
    }
    return records;
}

std::optional<std::filesystem::path> KeptRecords::SetAside(const std::filesystem::path& file, std::string_view damage) {
    const std::optional<std::filesystem::path> aside = Files::SetAside(file);
    if (aside) {
        Log::Warning("{} cannot be read whole ({}); it was set aside as {}", file.string(), damage, aside->string());
    } else {
        Log::Warning("{} cannot be read whole ({}), nor set aside", file.string(), damage);
    }
    return aside;
}

}  // namespace zelto
