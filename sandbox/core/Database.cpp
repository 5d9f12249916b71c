/*
 * Runs SQL on one SQLite connection and turns failures into a DatabaseError with a cause. Run
 * takes a statement from the cache that Prepare keeps, binds the parameters and collects the first
 * column of each row. The connection is opened without SQLite's mutex, so two threads must not use
 * it at the same time.
 */
#include "sandbox/core/Database.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>

namespace sandbox {
namespace {

constexpr size_t kMostKeptStatements = 200;
/// How long a statement waits for a lock that another program holds: the sandbox's own connections never wait long.
constexpr int kBusyMilliseconds = 30000;

// SQLITE_STATIC makes SQLite read the caller's bytes in place, so they must stay unchanged until
// the statement has been stepped through. Run's parameters outlive its loop.
int Bind(sqlite3_stmt* statement, int index, const Database::Parameter& parameter) {
    if (const auto* text = std::get_if<std::string>(&parameter)) {
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    if (const auto* blob = std::get_if<Database::Blob>(&parameter)) {
        return sqlite3_bind_blob64(statement, index, blob->bytes->data(), blob->bytes->size(), SQLITE_STATIC);
    }
    return sqlite3_bind_int64(statement, index, std::get<long long>(parameter));
}

std::string FirstColumn(sqlite3_stmt* statement) {
    // The size is asked for after the blob, since fetching the blob may convert the value: the
    // number 12 arrives as the text "12". NULL and an empty value both give an empty string.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, 0));
    return bytes ? std::string(bytes, sqlite3_column_bytes(statement, 0)) : "";
}

}  // namespace

void Database::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void Database::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const std::string& file, const std::string& shownAs, bool onlyReads) : shownAs(shownAs) {
    sqlite3* opened = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
    const int result = sqlite3_open_v2(file.c_str(), &opened, flags, nullptr);
    // Owned before the result is checked: SQLite may hand out a connection even when opening
    // fails, and it must be closed and asked for its message.
    connection.reset(opened);
    if (result != SQLITE_OK) Fail(result);
    sqlite3_extended_result_codes(opened, 1);
    sqlite3_busy_timeout(opened, kBusyMilliseconds);
    if (onlyReads) Run("PRAGMA query_only = 1");
}

std::vector<std::string> Database::Run(const std::string& sql, const std::vector<Parameter>& parameters) {
    // The deleter resets the statement and does not finalize it, as the cache owns it. This also
    // happens when Fail throws, so no half-read statement keeps its lock.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> statement(Prepare(sql), sqlite3_reset);
    int index = 0;
    for (const auto& parameter : parameters) {
        // SQLite counts parameters from 1.
        if (const int result = Bind(statement.get(), ++index, parameter); result != SQLITE_OK) Fail(result);
    }
    std::vector<std::string> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement.get())) == SQLITE_ROW) rows.push_back(FirstColumn(statement.get()));
    if (result != SQLITE_DONE) Fail(result);
    return rows;
}

bool Database::InTransaction() const {
    // SQLite switches autocommit off from BEGIN until COMMIT or ROLLBACK.
    return !sqlite3_get_autocommit(connection.get());
}

sqlite3_stmt* Database::Prepare(const std::string& sql) {
    // Cleared before the lookup, so the statement returned below survives. Those returned earlier
    // are finalized, so a pointer must not be kept across calls.
    if (statements.size() > kMostKeptStatements) statements.clear();
    auto& statement = statements[sql];
    if (!statement) {
        sqlite3_stmt* prepared = nullptr;
        const int result = sqlite3_prepare_v2(connection.get(), sql.c_str(), -1, &prepared, nullptr);
        // A failure leaves an empty slot in the cache, which the next call with this text tries to
        // fill again.
        if (result != SQLITE_OK) Fail(result);
        statement.reset(prepared);
    }
    return statement.get();
}

void Database::Fail(int result) const {
    using enum DatabaseError::Cause;
    // The low byte of an extended code is its primary code: 778, a failed write, gives 10, which
    // is SQLITE_IOERR.
    const int primary = result & 0xff;
    const int error = connection && primary == SQLITE_IOERR ? sqlite3_system_errno(connection.get()) : 0;
    // Without a connection, as when memory ran out on opening, the text comes from the code alone.
    std::string why = connection ? sqlite3_errmsg(connection.get()) : sqlite3_errstr(result);
    if (error != 0) why += std::string(": ") + std::strerror(error);
    // A full disk, a file size limit or a quota may show up as a plain I/O error, so the system's
    // error is looked at too.
    const bool isFull = primary == SQLITE_FULL || error == ENOSPC || error == EFBIG || error == EDQUOT;
    throw DatabaseError(shownAs + ": " + why, isFull ? Full : primary == SQLITE_READONLY ? ReadOnly : Other);
}

}  // namespace sandbox
