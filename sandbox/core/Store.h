#pragma once

#include <functional>
#include <optional>

#include "sandbox/core/Database.h"
#include "sandbox/core/Json.h"
#include "sandbox/core/Query.h"

namespace sandbox {

/// All that the sandbox remembers: collections of JSON documents, each with its "_id", and the uploaded files.
class Store {
public:
    /// An empty path keeps everything in memory. Throws when another process holds the file.
    explicit Store(const std::filesystem::path& file);

    /// Runs `work`, and undoes all its changes if it throws. Transactions nest.
    void Transaction(const std::function<void()>& work);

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
    Database database;
};

}  // namespace sandbox
