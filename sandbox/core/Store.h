#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <shared_mutex>

#include "sandbox/core/Database.h"
#include "sandbox/core/Json.h"
#include "sandbox/core/Query.h"

namespace sandbox {

/// All that the sandbox remembers: collections of JSON documents, each with its "_id", and the uploaded files.
///
/// Any thread may use it. Writes go one at a time; reads go side by side, each on a connection of its own, and beside
/// the write under way when the store is a file (whose journal is a log that readers read past).
class Store {
public:
    /// An empty path keeps everything in memory. Throws when another sandbox holds the file.
    explicit Store(const std::filesystem::path& file);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    /// Runs `work`, and undoes all its changes if it throws. Transactions nest; the outermost one waits for the write
    /// under way, and in memory for the reads too. Inside `Read`, it is a part of that read.
    void Transaction(const std::function<void()>& work);
    /// Runs `work` as one transaction that sees the store as the last write left it. A change inside it throws
    /// `DatabaseError` with the cause `ReadOnly`, and nothing is changed.
    void Read(const std::function<void()>& work);

    std::optional<Json> Get(const std::string& collection, const std::string& id);
    std::vector<Json> Find(const std::string& collection, const Query& query);
    std::optional<Json> FindOne(const std::string& collection, Query query);
    /// What `Find` finds, as the text of a JSON array.
    std::string FindText(const std::string& collection, const Query& query);
    /// One member of each document that `query` selects, as text; much cheaper than reading the documents.
    std::vector<std::string> FindMembers(const std::string& collection, const Query& query, const std::string& key);

    /// `prefix` and a number that it never had before.
    std::string NewId(const std::string& prefix);
    /// Adds the document or replaces the one with its "_id".
    void Put(const std::string& collection, const Json& document);
    /// Applies a JSON merge patch to one document, or to all that the query's filters select.
    void Merge(const std::string& collection, const std::string& id, const Json& patch);
    void MergeAll(const std::string& collection, const Query& query, const Json& patch);
    void Remove(const std::string& collection, const Query& query);
    /// Replaces a text wherever a document holds it.
    void ReplaceEverywhere(const std::string& from, const std::string& to);

    std::optional<std::string> File(const std::string& key);
    void PutFile(const std::string& key, const std::string& bytes);
    void RemoveFile(const std::string& key);

private:
    /// This thread's connection: its reader inside `Read`, else the writer.
    Database& Connection();
    std::unique_ptr<Database> TakeReader();

    /// Keeps other sandboxes off the file from before its first connection to after its last.
    struct Claim {
        explicit Claim(const std::filesystem::path& file);
        ~Claim();
        int descriptor = -1;  ///< -1 in memory.
    };

    const std::string address;  ///< As SQLite opens it.
    const std::string shownAs;  ///< As errors name it.
    const Claim claim;
    Database database;  ///< The one that writes.
    std::recursive_mutex writing;
    std::shared_mutex reading;  ///< In memory, a write waits for the reads, which a file's log makes needless.
    std::mutex idle;
    std::vector<std::unique_ptr<Database>> readers;  ///< Those not in use.
};

}  // namespace sandbox
