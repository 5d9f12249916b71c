#include "app/paid/KeptEntries.h"

#include <utility>

#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/core/KeptRecords.h"
#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "platform/core/Services.h"

namespace zelto {
namespace {

constexpr KeptRecords::Shape kShape{.list = "entries", .key = "id", .isKeyLast = true};
constexpr const char* kSpentAt = "spentAt";
/// Where an earlier version kept the two lists.
constexpr const char* kUnusedKey = "unusedEntries";
constexpr const char* kSpentKey = "spentEntries";

/// The id of an unused entry's record: the request that paid for it, which also names it once spent.
std::string IdOf(const Json& unused, std::size_t number) {
    const Json entry = unused["entry"];
    if (const std::string id = entry["requestId"].AsString(); !id.empty()) return id;
    if (const std::string id = entry["_id"].AsString(); !id.empty()) return id;
    return "kept-" + std::to_string(number);  // Kept by a version that named it by neither.
}

/// What is wrong with a record, or nothing.
std::string FlawOf(const std::optional<Json>& record) {
    if (!record) return "cannot be read";
    if (!record->IsObject() || (*record)["id"].AsString().empty()) return "has no id";
    if ((*record)[kSpentAt].IsNumber()) return "";
    const Json& unused = *record;
    const bool isWhole =
        unused["user"].IsText() && unused["kind"].IsText() && unused["action"].IsObject() && unused["entry"].IsObject();
    return isWhole ? "" : "is neither a kept entry nor a spent one";
}

}  // namespace

KeptEntries::KeptEntries() {
    if (const auto& folder = Service<Folders>().data; !folder.empty()) file = folder / "entries.json";
    Load();
}

KeptEntries::KeptEntries(std::filesystem::path file) : file(std::move(file)) {
    Load();
}

void KeptEntries::Load() {
    if (!file.empty()) {
        Files::RemoveDrafts(file.parent_path());
        KeptRecords kept = KeptRecords::Read(file, kShape);
        for (std::size_t number = 1; const std::optional<Json>& record : kept.records) {
            if (const std::string flaw = FlawOf(record); flaw.empty()) {
                TakeRecord(*record);
            } else {
                Log::Warning("[KeptEntries]: record {} of {} {}; it is left out", number, file.string(), flaw);
                if (kept.damage.empty()) kept.damage = "a record that is not an entry";
            }
            ++number;
        }
        if (!kept.damage.empty()) {
            const auto aside = KeptRecords::SetAside(file, kept.damage);
            // Where what was taken from it cannot be kept, it stays for the next start to take it again.
            std::error_code ignored;
            if (aside && !Write()) std::filesystem::rename(*aside, file, ignored);
        }
    }
    TakeOverPreferences();
}

void KeptEntries::TakeRecord(const Json& record) {
    if (record[kSpentAt].IsNumber()) {
        spent[record["id"].AsString()] = record[kSpentAt].AsLong();
        return;
    }
    Json entry = record.Clone();
    entry.Remove("id");
    unused.push_back(std::move(entry));
}

void KeptEntries::TakeOverPreferences() {
    Preferences& preferences = Service<Preferences>();
    if (!preferences.HasKey(kUnusedKey) && !preferences.HasKey(kSpentKey)) return;
    const Json earlierUnused = Json::TryParse(preferences.GetString(kUnusedKey)).value_or(Json());
    const Json earlierSpent = Json::TryParse(preferences.GetString(kSpentKey)).value_or(Json());
    for (const auto& [id, when] : earlierSpent.Members()) spent.emplace(id, when.AsLong());
    for (const Json& entry : earlierUnused.Items()) {
        const bool isKnown = std::ranges::any_of(unused, [&](const Json& each) { return each == entry; });
        if (!isKnown && !spent.contains(entry["entry"]["requestId"].AsString())) unused.push_back(entry);
    }
    if (!Write()) return;  // They stay where they were for the next start.
    preferences.DeleteKey(kUnusedKey);
    preferences.DeleteKey(kSpentKey);
}

void KeptEntries::Set(std::vector<Json> unusedEntries, std::map<std::string, std::int64_t> spentEntries) {
    unused = std::move(unusedEntries);
    spent = std::move(spentEntries);
    Write();
}

bool KeptEntries::SetIfKept(std::vector<Json> unusedEntries, std::map<std::string, std::int64_t> spentEntries) {
    std::swap(unused, unusedEntries);
    std::swap(spent, spentEntries);
    if (Write()) return true;
    std::swap(unused, unusedEntries);
    std::swap(spent, spentEntries);
    Write();  // What was kept before, should some of it not have been written yet.
    return false;
}

bool KeptEntries::WriteAgain() {
    return isWritten || Write();
}

bool KeptEntries::Write() {
    if (file.empty()) return true;
    std::vector<Json> records;
    for (std::size_t number = 1; const Json& entry : unused) {
        Json record = entry.Clone();
        record.Set("id", IdOf(entry, number++));  // Last: a record whose id reached the disk holds all the rest.
        records.push_back(std::move(record));
    }
    for (const auto& [id, when] : spent) records.push_back(Json::Object({{kSpentAt, when}, {"id", id}}));
    const bool wasWritten = std::exchange(
        isWritten, Files::Keep(file, Json::Object({{std::string(kShape.list), Json::ArrayOf(records)}}).DumpPretty()));
    if (!isWritten && wasWritten)
        Log::Warning("[KeptEntries]: cannot write {}; its changes hold for this run", file.string());
    return isWritten;
}

}  // namespace zelto
