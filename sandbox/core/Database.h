#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace sandbox {

/// One SQLite connection. Values reach a statement only as bound parameters.
class Database {
public:
    struct Blob {
        const std::string* bytes;
    };
    using Parameter = std::variant<std::string, long long, Blob>;

    /// An empty path opens a database in memory.
    explicit Database(const std::filesystem::path& file);

    /// Runs one statement and returns the first column of its rows. Throws on failure.
    std::vector<std::string> Run(const std::string& sql, const std::vector<Parameter>& parameters = {});
    bool InTransaction() const;

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* Prepare(const std::string& sql);
    [[noreturn]] void Fail() const;

    std::unique_ptr<sqlite3, Closer> connection;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Closer>> statements;
};

}  // namespace sandbox
