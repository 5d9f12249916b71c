#include "sandbox/core/Store.h"

#include <fmt/format.h>

#include "sandbox/core/Text.h"

namespace sandbox {
namespace {

constexpr const char* kSetUp[] = {
    "PRAGMA locking_mode = EXCLUSIVE",
    "PRAGMA journal_mode = WAL",
    "PRAGMA synchronous = NORMAL",
    "CREATE TABLE IF NOT EXISTS documents (collection TEXT, id TEXT, body TEXT, UNIQUE (collection, id))",
    "CREATE TABLE IF NOT EXISTS counters (prefix TEXT PRIMARY KEY, last INTEGER)",
    "CREATE TABLE IF NOT EXISTS files (key TEXT PRIMARY KEY, bytes BLOB)",
};

std::string Path(const std::string& key) {
    return "$." + key;
}

/// A statement being put together. Its text is made of literals alone; keys and values are parameters.
struct Sql {
    Sql& Add(const char* piece, std::initializer_list<Database::Parameter> values = {}) {
        text += piece;
        parameters.insert(parameters.end(), values);
        return *this;
    }

    Sql& AddFilter(const Query::Filter& filter) {
        if (filter.test == Query::Test::OneOf) {
            return Add(
                " AND EXISTS (SELECT 1 FROM json_each(body, ?) AS member"
                " WHERE iif(member.type IN ('true', 'false'), member.type, CAST(member.atom AS TEXT))"
                " IN (SELECT value FROM json_each(?)))",
                {Path(filter.key), Json(filter.values).dump()});
        }
        const auto number = ParseInteger(filter.values.front());
        return Add(
            filter.test == Query::Test::Above ? " AND json_extract(body, ?) > ?" : " AND json_extract(body, ?) < ?",
            {Path(filter.key), number ? Database::Parameter(*number) : filter.values.front()});
    }

    Sql& Where(const std::string& collection, const Query& query) {
        Add(" WHERE collection = ?", {collection});
        for (const auto& filter : query.filters) AddFilter(filter);
        return *this;
    }

    Sql& From(const std::string& collection, const Query& query) {
        Add(" FROM documents").Where(collection, query).Add(" ORDER BY");
        for (const auto& order : query.orders) {
            Add(order.descending ? " json_extract(body, ?) DESC," : " json_extract(body, ?),", {Path(order.key)});
        }
        return Add(" rowid LIMIT ? OFFSET ?", {query.limit, query.skip});
    }

    std::vector<std::string> RunOn(Database& database) const { return database.Run(text, parameters); }

    std::string text;
    std::vector<Database::Parameter> parameters;
};

std::vector<std::string> SelectBodies(Database& database, const std::string& collection, const Query& query) {
    Sql sql;
    sql.Add("SELECT json_remove(body");
    for (const auto& key : query.excluded) sql.Add(", ?", {Path(key)});
    return sql.Add(")").From(collection, query).RunOn(database);
}

}  // namespace

Store::Store(const std::filesystem::path& file) : database(file) {
    for (const char* statement : kSetUp) database.Run(statement);
}

void Store::Transaction(const std::function<void()>& work) {
    database.Run("SAVEPOINT work");
    try {
        work();
        database.Run("RELEASE work");
    } catch (...) {
        if (database.InTransaction()) {  // Some failures end the transaction by themselves.
            database.Run("ROLLBACK TO work");
            database.Run("RELEASE work");
        }
        throw;
    }
}

std::optional<Json> Store::Get(const std::string& collection, const std::string& id) {
    const auto rows = database.Run("SELECT body FROM documents WHERE collection = ? AND id = ?", {collection, id});
    if (rows.empty()) return std::nullopt;
    return Json::parse(rows.front());
}

std::vector<Json> Store::Find(const std::string& collection, const Query& query) {
    std::vector<Json> documents;
    for (const auto& body : SelectBodies(database, collection, query)) documents.push_back(Json::parse(body));
    return documents;
}

std::optional<Json> Store::FindOne(const std::string& collection, Query query) {
    auto documents = Find(collection, query.Limit(1));
    if (documents.empty()) return std::nullopt;
    return std::move(documents.front());
}

std::string Store::FindText(const std::string& collection, const Query& query) {
    return fmt::format("[{}]", fmt::join(SelectBodies(database, collection, query), ","));
}

std::vector<std::string> Store::FindMembers(const std::string& collection, const Query& query, const std::string& key) {
    return Sql().Add("SELECT json_extract(body, ?)", {Path(key)}).From(collection, query).RunOn(database);
}

std::string Store::NewId(const std::string& prefix) {
    return prefix +
           database
               .Run("INSERT INTO counters VALUES (?, 1) ON CONFLICT DO UPDATE SET last = last + 1 RETURNING last",
                    {prefix})
               .front();
}

void Store::Put(const std::string& collection, const Json& document) {
    database.Run("INSERT INTO documents VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET body = excluded.body",
                 {collection, document.at("_id").get<std::string>(), document.dump()});
}

void Store::Merge(const std::string& collection, const std::string& id, const Json& patch) {
    database.Run("UPDATE documents SET body = json_patch(body, ?) WHERE collection = ? AND id = ?",
                 {patch.dump(), collection, id});
}

void Store::MergeAll(const std::string& collection, const Query& query, const Json& patch) {
    Sql()
        .Add("UPDATE documents SET body = json_patch(body, ?)", {patch.dump()})
        .Where(collection, query)
        .RunOn(database);
}

void Store::Remove(const std::string& collection, const Query& query) {
    Sql().Add("DELETE FROM documents").Where(collection, query).RunOn(database);
}

void Store::ReplaceEverywhere(const std::string& from, const std::string& to) {
    database.Run("UPDATE documents SET body = replace(body, ?1, ?2) WHERE instr(body, ?1)", {from, to});
}

std::optional<std::string> Store::File(const std::string& key) {
    auto rows = database.Run("SELECT bytes FROM files WHERE key = ?", {key});
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

void Store::PutFile(const std::string& key, const std::string& bytes) {
    database.Run("INSERT OR REPLACE INTO files VALUES (?, ?)", {key, Database::Blob{&bytes}});
}

void Store::RemoveFile(const std::string& key) {
    database.Run("DELETE FROM files WHERE key = ?", {key});
}

}  // namespace sandbox
