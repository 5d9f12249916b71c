/*
 * Keeps JSON documents, counters and file bytes in three SQLite tables, and turns each Query into
 * SQL over the document text. The data methods ask Connection() where to run: inside Read that is
 * a reader lent to the thread, otherwise the single writing connection. Transaction serialises
 * writers with a recursive mutex and nests through savepoints. Read borrows a reader from a pool
 * and gives it back at the end. A store in memory also needs the shared mutex, which keeps its
 * reads and writes apart.
 */
#include "sandbox/core/Store.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "sandbox/core/Text.h"

namespace sandbox {
namespace {

// These run at every opening, so the tables are made only if absent. Put relies on the UNIQUE pair
// to notice a document that exists, and NewId and PutFile rely on their primary keys in the same
// way.
constexpr const char* kSetUp[] = {
    "PRAGMA journal_mode = WAL",
    "PRAGMA synchronous = NORMAL",
    "CREATE TABLE IF NOT EXISTS documents (collection TEXT, id TEXT, body TEXT, UNIQUE (collection, id))",
    "CREATE TABLE IF NOT EXISTS counters (prefix TEXT PRIMARY KEY, last INTEGER)",
    "CREATE TABLE IF NOT EXISTS files (key TEXT PRIMARY KEY, bytes BLOB)",
};

// "wexor.href" becomes "$.wexor.href", the path form that SQLite's JSON functions take.
std::string Path(const std::string& key) {
    return "$." + key;
}

/// A statement being put together. Its text is made of literals alone; keys and values are parameters.
struct Sql {
    Sql& Add(const char* piece, std::initializer_list<Database::Parameter> values = {}) {
        text += piece;
        // Parameters are matched to the "?" marks by position, so a piece and its values have to
        // be added in the same call or in the same order.
        parameters.insert(parameters.end(), values);
        return *this;
    }

    Sql& AddFilter(const Query::Filter& filter) {
        // json_each yields the elements of an array, one row for a plain value and no row for a
        // missing member, so one test serves all three. It gives true and false as 1 and 0, hence
        // the use of the type's name, which lets the value "true" match. A null has no text and
        // matches nothing.
        if (filter.test == Query::Test::OneOf) {
            return Add(
                " AND EXISTS (SELECT 1 FROM json_each(body, ?) AS member"
                " WHERE iif(member.type IN ('true', 'false'), member.type, CAST(member.atom AS TEXT))"
                " IN (SELECT value FROM json_each(?)))",
                {Path(filter.key), Json(filter.values).dump()});
        }
        // SQLite sorts every number below every text, so a numeric bound must be bound as a
        // number. With "5" as the number 5, a member 10 is above it; as texts, "10" would come
        // before "5".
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
        // The rowid closes the ORDER BY list after the commas of the sort keys and settles ties by
        // creation. SQLite takes a negative LIMIT as none.
        return Add(" rowid LIMIT ? OFFSET ?", {query.limit, query.skip});
    }

    std::vector<std::string> RunOn(Database& database) const { return database.Run(text, parameters); }

    std::string text;
    std::vector<Database::Parameter> parameters;
};

std::vector<std::string> SelectBodies(Database& database, const std::string& collection, const Query& query) {
    Sql sql;
    sql.Add("SELECT json_remove(body");
    // Each excluded key becomes one more path argument of json_remove; paths that a document lacks
    // are passed over.
    for (const auto& key : query.excluded) sql.Add(", ?", {Path(key)});
    return sql.Add(")").From(collection, query).RunOn(database);
}

/// The reader that this thread reads with, and of which store.
struct Reading {
    const Store* store = nullptr;
    Database* reader = nullptr;
};

// One slot per thread serves all stores, which is why it records the store as well as the reader.
thread_local Reading current;

/// Many stores in memory may live in one process, each with its own name.
std::string MemoryAddress() {
    static std::atomic<int> made = 0;
    // The leading slash makes the memdb database shared by name within the process, so readers
    // opened later on this address see the writer's data.
    return fmt::format("file:/zelto-sandbox-{}-{}?vfs=memdb", getpid(), ++made);
}

}  // namespace

Store::Claim::Claim(const std::filesystem::path& file) {
    if (file.empty()) return;
    // O_CLOEXEC keeps the descriptor, and with it the lock, from passing to a program that this
    // process starts.
    descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) throw std::runtime_error(fmt::format("{}: {}", file.string(), std::strerror(errno)));
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // close() may change errno, so the cause is saved first. The descriptor is closed by hand
        // because a constructor that throws gets no destructor call.
        const int cause = errno;
        close(descriptor);
        throw std::runtime_error(fmt::format("{}: {}", file.string(),
                                             cause == EWOULDBLOCK ? "another sandbox uses it" : std::strerror(cause)));
    }
}

Store::Claim::~Claim() {
    if (descriptor >= 0) close(descriptor);  // After every connection, or SQLite's own locks would go with it.
}

// Members are built in the order the class declares them, so the claim is held before `database`
// opens the file. They are destroyed in reverse, with the idle readers and the writer closed
// before the claim goes.
Store::Store(const std::filesystem::path& file)
    : address(file.empty() ? MemoryAddress() : file.string()),
      shownAs(file.empty() ? "the database in memory" : file.string()),
      claim(file),
      database(address, shownAs) {
    for (const char* statement : kSetUp) database.Run(statement);
}

Store::~Store() = default;

void Store::Transaction(const std::function<void()>& work) {
    Database& connection = Connection();
    std::unique_lock writer(writing, std::defer_lock);
    std::unique_lock noReads(reading, std::defer_lock);
    // This comes before the look at InTransaction(), which could otherwise see another thread's
    // transaction and take this one for a nested one. The mutex is recursive, so a nested call on
    // the same thread passes.
    if (&connection == &database) writer.lock();
    // The outermost takes the lock for writing at once: one that read first could not wait for it.
    const bool outermost = &connection == &database && !database.InTransaction();
    // Only the outermost transaction takes this lock; a nested one would wait for its own thread.
    if (outermost && claim.descriptor < 0) noReads.lock();
    connection.Run(outermost ? "BEGIN IMMEDIATE" : "SAVEPOINT work");
    try {
        work();
        connection.Run(outermost ? "COMMIT" : "RELEASE work");
    } catch (...) {
        if (!connection.InTransaction()) throw;  // Some failures end the transaction by themselves.
        if (outermost) {
            connection.Run("ROLLBACK");
        } else {
            // ROLLBACK TO undoes the changes but leaves the savepoint open, and the RELEASE then
            // removes it. The outer transaction goes on with its earlier changes intact.
            connection.Run("ROLLBACK TO work");
            connection.Run("RELEASE work");
        }
        throw;
    }
}

void Store::Read(const std::function<void()>& work) {
    std::shared_lock memoryReads(reading, std::defer_lock);
    if (claim.descriptor < 0) memoryReads.lock();
    // Its destructor puts back the thread's former reading and returns the reader to the pool,
    // also when `work` throws. `memoryReads` is declared earlier and so is released after that.
    struct Lent {
        ~Lent() {
            current = outer;
            const std::lock_guard lock(store.idle);
            store.readers.push_back(std::move(reader));
        }
        Store& store;
        std::unique_ptr<Database> reader;
        Reading outer;
    } lent{*this, TakeReader(), current};
    current = {this, lent.reader.get()};

    Database& reader = *lent.reader;
    reader.Run("BEGIN");
    try {
        work();
        reader.Run("COMMIT");
    } catch (...) {
        // A reader must go back to the pool with no transaction open, or the BEGIN of its next
        // user would fail.
        if (reader.InTransaction()) reader.Run("ROLLBACK");
        throw;
    }
}

Database& Store::Connection() {
    return current.store == this ? *current.reader : database;
}

std::unique_ptr<Database> Store::TakeReader() {
    {
        // The lock covers only the pool and is let go before a new connection is opened. The pool
        // thus grows to as many readers as were ever in use at once.
        const std::lock_guard lock(idle);
        if (!readers.empty()) {
            auto reader = std::move(readers.back());
            readers.pop_back();
            return reader;
        }
    }
    return std::make_unique<Database>(address, shownAs, true);
}

std::optional<Json> Store::Get(const std::string& collection, const std::string& id) {
    const auto rows = Connection().Run("SELECT body FROM documents WHERE collection = ? AND id = ?", {collection, id});
    if (rows.empty()) return std::nullopt;
    return Json::parse(rows.front());
}

std::vector<Json> Store::Find(const std::string& collection, const Query& query) {
    std::vector<Json> documents;
    for (const auto& body : SelectBodies(Connection(), collection, query)) documents.push_back(Json::parse(body));
    return documents;
}

std::optional<Json> Store::FindOne(const std::string& collection, Query query) {
    auto documents = Find(collection, query.Limit(1));
    if (documents.empty()) return std::nullopt;
    return std::move(documents.front());
}

std::string Store::FindText(const std::string& collection, const Query& query) {
    // The bodies are JSON texts already, so they are joined without being parsed. No rows give
    // "[]".
    return fmt::format("[{}]", fmt::join(SelectBodies(Connection(), collection, query), ","));
}

std::vector<std::string> Store::FindMembers(const std::string& collection, const Query& query, const std::string& key) {
    return Sql().Add("SELECT json_extract(body, ?)", {Path(key)}).From(collection, query).RunOn(Connection());
}

std::string Store::NewId(const std::string& prefix) {
    // The first call for a prefix inserts 1 and later ones add 1, so "doc" gives "doc1", then
    // "doc2". RETURNING reads the number in the same statement that raises it, which leaves no gap
    // for another caller.
    return prefix +
           Connection()
               .Run("INSERT INTO counters VALUES (?, 1) ON CONFLICT DO UPDATE SET last = last + 1 RETURNING last",
                    {prefix})
               .front();
}

void Store::Put(const std::string& collection, const Json& document) {
    // A replaced document keeps its row, and so its place in the order of creation. A document
    // without a text "_id" throws before anything is written.
    Connection().Run("INSERT INTO documents VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET body = excluded.body",
                     {collection, document.at("_id").get<std::string>(), document.dump()});
}

void Store::Merge(const std::string& collection, const std::string& id, const Json& patch) {
    // In a merge patch a null removes the member and an array replaces the old one whole. An
    // unknown id changes nothing.
    Connection().Run("UPDATE documents SET body = json_patch(body, ?) WHERE collection = ? AND id = ?",
                     {patch.dump(), collection, id});
}

void Store::MergeAll(const std::string& collection, const Query& query, const Json& patch) {
    // Only the filters count here, and in Remove: sort keys, limit and skip are not used. A query
    // without filters reaches the whole collection.
    Sql()
        .Add("UPDATE documents SET body = json_patch(body, ?)", {patch.dump()})
        .Where(collection, query)
        .RunOn(Connection());
}

void Store::Remove(const std::string& collection, const Query& query) {
    Sql().Add("DELETE FROM documents").Where(collection, query).RunOn(Connection());
}

void Store::ReplaceEverywhere(const std::string& from, const std::string& to) {
    // This works on the JSON text in every collection, so both texts must be given as they stand
    // inside JSON, with quotes escaped. The instr test leaves rows without the text unwritten.
    Connection().Run("UPDATE documents SET body = replace(body, ?1, ?2) WHERE instr(body, ?1)", {from, to});
}

std::optional<std::string> Store::File(const std::string& key) {
    auto rows = Connection().Run("SELECT bytes FROM files WHERE key = ?", {key});
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

void Store::PutFile(const std::string& key, const std::string& bytes) {
    // The blob only points at `bytes`, which has to live until Run returns.
    Connection().Run("INSERT OR REPLACE INTO files VALUES (?, ?)", {key, Database::Blob{&bytes}});
}

void Store::RemoveFile(const std::string& key) {
    Connection().Run("DELETE FROM files WHERE key = ?", {key});
}

}  // namespace sandbox
