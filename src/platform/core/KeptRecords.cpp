#include "platform/core/KeptRecords.h"

#include "platform/core/Files.h"
#include "platform/core/Log.h"

namespace zelto {
namespace {

/// Where the object that starts at `begin` ends (one past its brace), or `npos` when the text ends first.
std::size_t EndOfObject(std::string_view text, std::size_t begin) {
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
        } else if ((c == '}' || c == ']') && --depth == 0) {
            return at + 1;
        }
    }
    return std::string_view::npos;
}

bool IsRecord(const std::optional<Json>& value, std::string_view key) {
    return value && value->IsObject() && value->Has(key);
}

/// The object that `text` begins, cut off right after the member `key`, which its writer puts last: so it lacks
/// nothing. One whose writer put another member last is not taken.
std::optional<Json> ClosedAfter(std::string_view text, std::string_view key) {
    while (!text.empty() && std::string_view(" \t\r\n\0", 5).find(text.back()) != std::string_view::npos) {
        text.remove_suffix(1);  // A power cut may leave zeros after what reached the disk.
    }
    std::optional<Json> record = Json::TryParse(std::string(text) + "}");
    const bool isWhole = IsRecord(record, key) && record->Members().back().first == key;
    return isWhole ? record : std::nullopt;
}

/// The records of a file that parses but has no list in its place: the items of a bare list, or else each object
/// that holds `key`, wherever it lies.
void FindRecords(const Json& value, std::string_view key, std::vector<std::optional<Json>>& records) {
    if (IsRecord(value, key)) {
        records.emplace_back(value);
    } else if (value.IsObject()) {
        for (const auto& [name, member] : value.Members()) FindRecords(member, key, records);
    } else if (value.IsArray()) {
        for (const Json& item : value.Items()) FindRecords(item, key, records);
    }
}

}  // namespace

KeptRecords KeptRecords::Read(const std::filesystem::path& file, const Shape& shape) {
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, error))) return {};
    const std::optional<std::string> text = Files::ReadText(file);
    if (!text) return {.damage = std::filesystem::is_directory(file, error) ? "a folder" : "it cannot be read"};

    std::string parseError;
    const std::optional<Json> whole = Json::TryParse(*text, &parseError);
    KeptRecords read;
    if (whole && whole->IsObject() && (*whole)[shape.list].IsArray()) {
        for (const Json& record : (*whole)[shape.list].Items()) read.records.emplace_back(record);
        return read;
    }
    if (whole) {
        if (whole->IsArray()) {
            for (const Json& record : whole->Items()) read.records.emplace_back(record);
        } else {
            FindRecords(*whole, shape.key, read.records);
        }
        read.damage = "it holds no list of " + std::string(shape.list);
        return read;
    }
    return {.records = Salvage(*text, shape), .damage = text->empty() ? "it is empty" : parseError};
}

// Each brace may begin a record. One that begins a whole record is taken and its text skipped; from any other, the
// search goes on at the next brace, inside it, so that damage in one record costs no other. A stretch is lost where
// an object that failed to parse lies wholly between two records, or after the last one: one that encloses a later
// record is only the wrapping.
std::vector<std::optional<Json>> KeptRecords::Salvage(std::string_view text, const Shape& shape) {
    std::vector<std::optional<Json>> records;
    constexpr std::size_t kNone = std::string_view::npos;
    std::size_t lostUntil = kNone;  // The earliest end of an object that failed since the last record.
    for (std::size_t at = text.find('{'); at != kNone; at = text.find('{', at)) {
        const std::size_t end = EndOfObject(text, at);
        std::optional<Json> found;
        if (end != kNone) {
            found = Json::TryParse(text.substr(at, end - at));
        } else if (shape.isKeyLast) {
            found = ClosedAfter(text.substr(at), shape.key);
        }
        if (IsRecord(found, shape.key)) {
            if (lostUntil <= at) records.emplace_back();
            lostUntil = kNone;
            records.push_back(std::move(found));
            at = end == kNone ? text.size() : end;
            continue;
        }
        // A whole object without the key wraps records or is part of one.
        if (!found) lostUntil = std::min(lostUntil, end == kNone ? text.size() : end);
        ++at;
    }
    if (lostUntil != kNone) records.emplace_back();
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
