#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Json.h"

namespace zelto {

/// The entries that the server made and no run has used yet, and the request ids of those that runs have used, as
/// `EntryRoads` books them: `Service<KeptEntries>()`.
///
/// They are kept in "entries.json" in the data folder, one record each, as a database writes, so that damage to the
/// file costs only the records that it touches: one that cannot be read whole is set aside beside itself, and each
/// record still whole in it is taken over. What an earlier version kept in the preferences is taken over too.
///
/// Each change is written at once. One that cannot be written, as on a full disk, holds in memory for this run, is
/// logged, and goes out again with the next change or `WriteAgain`.
class KeptEntries {
public:
    /// Kept in the data folder, or in memory when there is none.
    KeptEntries();
    explicit KeptEntries(std::filesystem::path file);

    /// Each is {"user", "kind", "action", "entry"}, and a competition's also "closesAt".
    const std::vector<Json>& Unused() const { return unused; }
    /// When a run took each entry, by its request id, in Unix seconds.
    const std::map<std::string, std::int64_t>& Spent() const { return spent; }

    /// Takes both lists and writes them. They hold in memory even when that fails.
    void Set(std::vector<Json> unusedEntries, std::map<std::string, std::int64_t> spentEntries);
    /// Takes both lists only if they reach the disk, and answers whether they did; otherwise nothing changes.
    bool SetIfKept(std::vector<Json> unusedEntries, std::map<std::string, std::int64_t> spentEntries);
    /// Writes again what could not be written before, and answers whether all is on the disk now.
    bool WriteAgain();

private:
    void Load();
    void TakeRecord(const Json& record);
    /// Takes over the lists that an earlier version kept in the preferences, and drops them there once kept here.
    void TakeOverPreferences();
    bool Write();

    std::filesystem::path file;
    std::vector<Json> unused;
    std::map<std::string, std::int64_t> spent;
    bool isWritten = true;
};

}  // namespace zelto
