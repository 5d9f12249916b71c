#include "platform/core/PreferenceFile.h"

#include <sys/stat.h>

#include <fmt/format.h>
#include <sqlite3.h>

#include "platform/core/FileTrouble.h"
#include "platform/core/Files.h"

namespace zelto {
namespace {

constexpr int kBusyTimeoutMilliseconds = 1000;

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

int Checked(int code) {
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return code;
    // Our statements are fixed, so a plain error means that the table is not ours.
    const bool isDamage = code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
    throw PreferenceFile::Failure(sqlite3_errstr(code), isDamage);
}

Statement Prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Checked(sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
}

void Bind(const Statement& statement, int place, int value) {
    Checked(sqlite3_bind_int(statement.get(), place, value));
}

void Bind(const Statement& statement, int place, float value) {
    Checked(sqlite3_bind_double(statement.get(), place, value));
}

void Bind(const Statement& statement, int place, const std::string& value) {
    Checked(sqlite3_bind_text64(statement.get(), place, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
}

std::string TextAt(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

Preferences::Value ValueAt(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: return sqlite3_column_int(row, column);
        case SQLITE_TEXT: return TextAt(row, column);
        default: return static_cast<float>(sqlite3_column_double(row, column));
    }
}

/// The path as SQLite reads it in a URI, where "%", "?" and "#" have a meaning.
std::string UriPath(const std::filesystem::path& path) {
    std::string escaped;
    for (const char sign : path.string()) {
        if (sign == '%' || sign == '?' || sign == '#') {
            escaped += fmt::format("%{:02X}", sign);
        } else {
            escaped += sign;
        }
    }
    return escaped;
}

/// Whether `path` is a file of no bytes, or none at all.
bool IsEmpty(const std::filesystem::path& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    return error ? !std::filesystem::exists(path, error) : size == 0;
}

/// SQLite opens the file by its name again: it must still be the one that was checked. In a folder that only its
/// owner can change, nobody else can swap it meanwhile; this finds it if anything did.
void CheckIsStill(const std::filesystem::path& path, const DataFolder::KeptFile& kept) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0 || status.st_dev != kept.device || status.st_ino != kept.inode) {
        throw PreferenceFile::Failure("it was replaced while it was opened", false);
    }
}

}  // namespace

PreferenceFile::PreferenceFile(const std::filesystem::path& path) : database(nullptr, sqlite3_close) {
    DataFolder::KeptFile kept = DataFolder::OpenKept(path);
    if (!kept.damage.empty()) throw Failure(kept.damage.c_str(), true);
    if (!kept.file) {
        // Made here so that only the owner can read it; SQLite gives its journal the same rights.
        Files::WriteText(path, "");
        kept = DataFolder::OpenKept(path);
        if (!kept.file) throw Failure("it cannot be made", false);
    } else if (kept.size == 0 && IsEmpty(path.string() + "-wal")) {
        // SQLite would take it for a new database; but one that was opened once holds at least its header, so this
        // one lost what it held.
        throw Failure("it is empty", true);
    }
    // What SQLite keeps beside the file is read as part of it, and written through a link.
    for (const char* companion : {"-wal", "-shm"}) {
        if (const auto beside = DataFolder::OpenKept(path.string() + companion); !beside.damage.empty()) {
            throw Failure(fmt::format("its {} file: {}", companion + 1, beside.damage).c_str(), true);
        }
    }

    sqlite3* opened = nullptr;
    const int code = sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr);
    database.reset(opened);
    Checked(code);
    CheckIsStill(path, kept);
    sqlite3_busy_timeout(opened, kBusyTimeoutMilliseconds);
    // With a write-ahead log, a commit stays whole without making the frame wait for the disk.
    Execute(
        "PRAGMA synchronous = OFF; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
}

PreferenceFile::PreferenceFile() : database(nullptr, sqlite3_close) {}

PreferenceFile PreferenceFile::ReadOnly(const std::filesystem::path& path) {
    PreferenceFile file;
    // "immutable" reads the file alone: no lock, no shared memory and no journal beside it.
    const std::string uri = "file:" + UriPath(path) + "?immutable=1";
    sqlite3* opened = nullptr;
    const DataFolder::KeptFile kept = DataFolder::OpenKept(path);
    if (!kept.file) throw Failure(kept.damage.empty() ? "it is missing" : kept.damage.c_str(), !kept.damage.empty());
    const int code =
        sqlite3_open_v2(uri.c_str(), &opened, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOFOLLOW, nullptr);
    file.database.reset(opened);
    Checked(code);
    CheckIsStill(path, kept);
    return file;
}

Preferences::Values PreferenceFile::ReadAll() {
    Preferences::Values values;
    const Statement rows = Prepare(database.get(), "SELECT key, value FROM preferences");
    while (Checked(sqlite3_step(rows.get())) == SQLITE_ROW) values[TextAt(rows.get(), 0)] = ValueAt(rows.get(), 1);
    return values;
}

void PreferenceFile::Write(const std::set<std::string>& keys, const Preferences::Values& values) {
    const Statement store = Prepare(database.get(), "REPLACE INTO preferences VALUES (?, ?)");
    const Statement erase = Prepare(database.get(), "DELETE FROM preferences WHERE key = ?");
    Execute("BEGIN IMMEDIATE");
    try {
        for (const std::string& key : keys) {
            const auto entry = values.find(key);
            const Statement& statement = entry == values.end() ? erase : store;
            Bind(statement, 1, key);
            if (entry != values.end()) std::visit([&](const auto& value) { Bind(store, 2, value); }, entry->second);
            Checked(sqlite3_step(statement.get()));
            sqlite3_reset(statement.get());
        }
        Execute("COMMIT");
    } catch (const Failure&) {
        sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void PreferenceFile::Execute(const char* sql) {
    Checked(sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr));
}

}  // namespace zelto
