#include "platform/core/KeptRecords.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>

#include "platform/core/FileTrouble.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/ObjectEnds.h"
#include "platform/core/Services.h"

namespace zelto {
namespace {

/// Beyond this a file is no list that the app wrote, and is not read: reading it would only hold up the start.
constexpr std::uintmax_t kLargest = 64 << 20;

/// Whether `file` is too large to be read, and is set aside unread.
bool IsTooLarge(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(file, error))) return false;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    return !error && size > kLargest;
}

/// Whether the brace at `at` may begin an object: past blanks, a name or the closing brace follows it. Most braces of
/// damage fail here, for less than it costs the JSON reader to say so.
bool MayBeginObject(std::string_view text, std::size_t at) {
    const std::size_t next = text.find_first_not_of(" \t\r\n", at + 1);
    return next != std::string_view::npos && (text[next] == '"' || text[next] == '}');
}

bool IsRecord(const std::optional<Json>& value, std::string_view key) {
    return value && value->IsObject() && value->Has(key);
}

/// The object that `text` begins, cut off right after the member `key`, which its writer puts last: so it lacks
/// nothing. One whose writer put another member last is not taken. Where it fails before the end of `text`, `errorAt`
/// is where, as `Json::TryParse` answers it; and it costs no more than the stretch up to there.
std::optional<Json> ClosedAfter(std::string_view text, std::string_view key, std::size_t& errorAt) {
    while (!text.empty() && std::string_view(" \t\r\n\0", 5).find(text.back()) != std::string_view::npos) {
        text.remove_suffix(1);  // A power cut may leave zeros after what reached the disk.
    }
    // Only an object that the end of the text cuts short may be whole with its brace.
    if (Json::TryParse(text, nullptr, &errorAt) || errorAt <= text.size()) return std::nullopt;
    errorAt = 0;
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
    const DataFolder::KeptText kept = DataFolder::ReadKept(file, kLargest);
    if (!kept.text) return {.damage = kept.damage};
    const std::optional<std::string>& text = kept.text;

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

// Each brace may begin a record. One that begins a whole record is taken and its text skipped, and so is a whole
// object that wraps records; from any other, the search goes on at the next brace, inside it, so that damage in one
// record costs no other. A stretch is lost where an object that failed to parse lies wholly between two records, or
// after the last one: one that encloses a later record is only the wrapping. Each object is parsed at most once, and
// one that holds the place where an enclosing one failed fails there too, unparsed: so the whole takes time in
// proportion to the text.
std::vector<std::optional<Json>> KeptRecords::Salvage(std::string_view text, const Shape& shape) {
    std::vector<std::optional<Json>> records;
    constexpr std::size_t kNone = std::string_view::npos;
    const ObjectEnds objects(text);
    std::vector<bool> isFailing(objects.Count());
    std::size_t lostUntil = kNone;  // The earliest end of an object that failed since the last record.
    // A record that a cut ends holds its key last, after its brace: before the last key of the text, found once needed.
    std::optional<std::size_t> lastKey;
    const auto isBeforeLastKey = [&](std::size_t at) {
        if (!lastKey) lastKey = text.rfind(fmt::format("\"{}\"", shape.key));
        return *lastKey != kNone && at < *lastKey;
    };
    const auto take = [&](std::vector<std::optional<Json>> found, std::size_t at) {
        if (found.empty()) return;
        if (lostUntil <= at) records.emplace_back();
        lostUntil = kNone;
        std::ranges::move(found, std::back_inserter(records));
    };
    std::size_t number = 0;  // Of the brace at `at`, among all of the text.
    for (std::size_t at = text.find('{'); at != kNone;) {
        const std::size_t end = objects.End(number);
        std::optional<Json> found;
        if (isFailing[number] || objects.IsTooDeep(number) || !MayBeginObject(text, at)) {
            // It would fail as it did in the object around it, for its depth, or at once.
        } else {
            std::size_t errorAt = 0;
            if (end != kNone) {
                found = Json::TryParse(text.substr(at, end - at), nullptr, &errorAt);
            } else if (shape.isKeyLast && objects.IsOpenByOne(number) && isBeforeLastKey(at)) {
                found = ClosedAfter(text.substr(at), shape.key, errorAt);
            }
            if (!found && errorAt > 0) {
                for (const std::size_t open : ObjectEnds::OpenAt(text, at, number, at + errorAt - 1))
                    isFailing[open] = true;
            }
        }
        const std::size_t after = end == kNone ? text.size() : end;
        if (!found) {
            lostUntil = std::min(lostUntil, after);
            at =
                at + 1 < text.size() && text[at + 1] == '{' ? at + 1 : text.find('{', at + 1);  // Runs of them go fast.
            ++number;
            continue;
        }
        std::vector<std::optional<Json>> held;
        if (IsRecord(found, shape.key)) {
            held.push_back(std::move(found));
        } else {
            FindRecords(*found, shape.key, held);  // Whatever wraps them, they are whole.
        }
        take(std::move(held), at);
        number += std::count(text.begin() + at, text.begin() + after, '{');
        at = text.find('{', after);
    }
    if (lostUntil != kNone) records.emplace_back();
    return records;
}

std::optional<std::filesystem::path> KeptRecords::SetAside(const std::filesystem::path& file, std::string_view damage) {
    FileTrouble& trouble = Service<FileTrouble>();
    (IsTooLarge(file) ? trouble.unread : trouble.damaged).push_back(file);
    const std::optional<std::filesystem::path> aside = Files::SetAside(file);
    if (aside) {
        Log::Warning("{} cannot be read whole ({}); it was set aside as {}", file.string(), damage, aside->string());
    } else {
        Log::Warning("{} cannot be read whole ({}), nor set aside", file.string(), damage);
    }
    return aside;
}

}  // namespace zelto
