#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace sandbox {

/// A failure of the database itself, rather than of a request: a full disk, a damaged file. Its text names the file.
class DatabaseError : public std::runtime_error {
public:
    enum class Cause { Full, ReadOnly, Other };

    DatabaseError(const std::string& text, Cause cause) : runtime_error(text), cause(cause) {}

    Cause cause;
};

/// One SQLite connection, for one thread at a time. Values reach a statement only as bound parameters.
class Database {
public:
    struct Blob {
        const std::string* bytes;
    };
    using Parameter = std::variant<std::string, long long, Blob>;

    /// `file` is a path, or an address of SQLite's ("file:/name?vfs=memdb") that `shownAs` names in errors. A
    /// connection that only reads refuses every change with `DatabaseError::Cause::ReadOnly`.
    Database(const std::string& file, const std::string& shownAs, bool onlyReads = false);

    /// Runs one statement and returns the first column of its rows. Throws `DatabaseError` on failure.
    std::vector<std::string> Run(const std::string& sql, const std::vector<Parameter>& parameters = {});
    bool InTransaction() const;

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* Prepare(const std::string& sql);
    [[noreturn]] void Fail(int result) const;

    std::string shownAs;
    std::unique_ptr<sqlite3, Closer> connection;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Closer>> statements;
};

}  // namespace sandbox
