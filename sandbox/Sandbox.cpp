/*
 * Runs the local server and gives its owner direct access to the world behind it. A request passes
 * through the interceptor to `Parts::Answer`, which tries the art, then a read, then a write
 * transaction. Members that work on stored documents go through `WithWorld` or `Ask`, so they see
 * a world as up to date as a request does; those about faults and recorded requests talk to the
 * interceptor alone.
 */
#include "sandbox/Sandbox.h"

#include <fmt/format.h>

#include "platform/core/Files.h"

#include "sandbox/backend/Messages.h"
#include "sandbox/backend/Tournaments.h"
#include "sandbox/http/Interceptor.h"
#include "sandbox/pictures/Art.h"
#include "sandbox/rest/Call.h"
#include "sandbox/world/Catalogue.h"
#include "sandbox/world/Competitions.h"
#include "sandbox/world/Repeats.h"
#include "sandbox/world/Rivals.h"
#include "sandbox/world/Users.h"

namespace sandbox {
namespace {

constexpr std::string_view kBucketPath = "/storage/";
constexpr std::chrono::days kSessionLife{7};

// Runs at every start, on a store that may already be filled: the rivals are added only while
// there are no users at all, the other three steps are repeated each time.
void Seed(World& world) {
    if (!world.store.FindOne("users", {})) SeedRivals(world);
    PublishCatalogue(world);
    SeedCompetitions(world);
    SeedTournaments(world);
}

// Called only at start, not by `CatchUp`. Sessions go by age alone, players only if they are
// guests as well.
void ForgetOldRecords(World& world) {
    Query old = Query().Below("created_at", FormatTime(world.Now() - kSessionLife));
    world.store.Remove("sessions", old);
    world.store.Remove("players", old.Where("guest", "true"));
}

/// Does whatever has fallen due; the sandbox has no timers.
void CatchUp(World& world) {
    TurnCompetitions(world);
    TurnTournaments(world);
    RefillLives(world);
    ForgetOldAnswers(world);
}

/// The file appears complete or not at all: whoever starts the app waits for it.
void WriteSettings(const std::filesystem::path& dataDir, const std::string& text) {
    const std::filesystem::path file = dataDir / "settings.json";
    if (!zelto::Files::WriteText(file, text + '\n')) throw std::runtime_error("cannot write " + file.string());
}

void SayOnStandardError(const std::string& line) {
    fmt::print(stderr, "zelto-sandbox: {}\n", line);
}

// `Require` must not return when its condition is false, since the next line dereferences the
// optional.
Player RegisteredPlayer(World& world, const std::string& userId) {
    auto player = Player::Load(world, userId);
    Require(player.has_value(), userId + " is not registered with the backend");
    return *player;
}

}  // namespace

// Members are built in the order of their declaration: `world` comes before `server`, whose
// constructor is given the world's last port.
struct Sandbox::Parts {
    explicit Parts(const Options& options)
        : world(options),
          art(options.dataDir.empty() ? std::filesystem::path() : options.dataDir / "art"),
          interceptor(options.dataDir.empty()),
          log(options.log ? options.log : SayOnStandardError),
          server(options.port, world.LastPort(), options.limits.requestDeadline) {}

    /// Runs `work` as one transaction on a world that is up to date, after the writes before it.
    void WithWorld(const std::function<void(World&)>& work) {
        world.store.Transaction([&] {
            CatchUp(world);
            work(world);
        });
    }

    /// The same for work that has a result.
    template <typename Work>
    auto Ask(Work work) {
        // `decltype` only names the type and does not run `work`. The result is assigned from
        // inside the transaction, so its type needs a default constructor.
        decltype(work(world)) result{};
        WithWorld([&](World& current) { result = work(current); });
        return result;
    }

    // A picture that is not found falls through to the ordinary dispatch. Only database errors
    // become replies here; other exceptions pass on to the caller.
    Reply Answer(const Request& request) {
        if (request.method == "GET" && request.path.starts_with(kBucketPath)) {  // Drawing must not hold up the world.
            const std::string key = request.path.substr(kBucketPath.size());
            if (auto bytes = art.Find(key)) return {.body = std::move(*bytes), .contentType = ContentTypeOf(key)};
        }
        try {
            // An empty result means that the request tried to write, so it is dispatched again
            // from the start, this time in a write transaction.
            if (MayOnlyRead(request)) {
                if (auto reply = AnswerAsRead(request)) return std::move(*reply);
            }
            return Ask([&](World& current) { return Dispatch(current, request); });
        } catch (const DatabaseError& error) {
            // The log gets the database's own message, the client only a general one.
            log(fmt::format("{} {}: {}", request.method, request.path, error.what()));
            const bool isFull = error.cause == DatabaseError::Cause::Full;
            return ErrorReply(isFull ? "the server cannot store anything now: its disk is full" : "the server failed",
                              isFull ? kUnavailable : kServerError);
        }
    }

    /// Beside the other reads and the write under way; none when the request turns out to change something.
    std::optional<Reply> AnswerAsRead(const Request& request) {
        try {
            Reply reply;
            world.store.Read([&] {
                CatchUp(world);
                reply = Dispatch(world, request);
            });
            return reply;
        } catch (const DatabaseError& error) {
            // A write attempted by `CatchUp` ends the read just as one by `Dispatch` does. The
            // half-made reply is dropped, so `Dispatch` must bear being run twice for one request.
            if (error.cause != DatabaseError::Cause::ReadOnly) throw;
            return std::nullopt;
        }
    }

    World world;
    Art art;
    Interceptor interceptor;
    // Never reassigned, as the server's threads call it.
    const std::function<void(const std::string&)> log;
    HttpServer server;  // Last, so that its threads end first.
};

// The server's port is known before it starts, so the world takes on its address and is seeded
// before the first request is answered. The settings come last, so whoever waits for them finds
// the server started.
Sandbox::Sandbox(Options options) : parts(std::make_unique<Parts>(options)) {
    World& world = parts->world;
    world.store.Transaction([&] {
        world.MoveTo(parts->server.Port());
        ForgetOldRecords(world);
        Seed(world);
    });
    // A plain pointer will do: `Parts` stays at one place on the heap and owns the server that
    // holds this handler.
    parts->server.Start([self = parts.get()](const Request& request) {
        return self->interceptor.Handle(request, std::bind_front(&Parts::Answer, self));
    });
    if (!options.dataDir.empty()) WriteSettings(options.dataDir, SettingsJson());
}

// Lets held requests go while the interceptor and the world still exist; after that `parts` is
// destroyed, the server first.
Sandbox::~Sandbox() {
    ClearFaults();
}

std::string Sandbox::Url() const {
    return parts->world.Url();
}

std::string Sandbox::SettingsJson() const {
    return parts->world.Settings().dump(2);
}

std::chrono::system_clock::time_point Sandbox::Now() const {
    return parts->world.Now();
}

// `WithWorld` has already settled what was due by the old time. The second `CatchUp` settles what
// the move made due, in the same transaction.
void Sandbox::Advance(std::chrono::seconds span) {
    parts->WithWorld([&](World& world) {
        world.Advance(span);
        CatchUp(world);
    });
}

std::string Sandbox::Find(const std::string& collection, const std::string& query) const {
    return parts->Ask([&](World& world) { return world.store.FindText(collection, Query::Parse(query)); });
}

std::string Sandbox::Get(const std::string& collection, const std::string& id) const {
    // A missing document becomes a default `Json`, which is written as "null".
    return parts->Ask([&](World& world) { return world.store.Get(collection, id).value_or(Json()).dump(); });
}

void Sandbox::Patch(const std::string& collection, const std::string& id, const std::string& patch) {
    parts->WithWorld([&](World& world) {
        Json document = world.store.Get(collection, id).value_or(Json{{"_id", id}});
        // Set before the merge, so a patch that brings its own `updated_at` wins.
        if (collection == "wexors") document["updated_at"] = world.NowText();  // Clients notice an edit by this.
        document.merge_patch(Json::parse(patch));
        world.store.Put(collection, document);
    });
}

void Sandbox::Remove(const std::string& collection, const std::string& query) {
    parts->WithWorld([&](World& world) { world.store.Remove(collection, Query::Parse(query)); });
}

Account Sandbox::CreateUser(const std::string& handle) {
    return parts->Ask([&](World& world) {
        // The id is padded with zeros to five places: 42 gives +15550200042, which is +1 and ten
        // digits.
        const std::string phone = fmt::format("+155502{:0>5}", world.store.NewId(""));
        // Qualified, because the plain name would find this member function instead.
        const Json user = sandbox::CreateUser(world, phone, handle);
        Player player = Player::Create(world, user.at("_id"), false);
        player.record["userName"] = user.at("handle");
        player.Save();
        return Account{user.at("_id"), user.at("url"), user.at("handle"), phone, IssueToken(world, user.at("_id"))};
    });
}

int Sandbox::Balance(const std::string& userId, const std::string& currency) const {
    return parts->Ask([&](World& world) {
        // Lives have their own count, so they can be asked for without a registered player; any
        // other currency needs one.
        return currency == kLives ? Lives(world, userId) : RegisteredPlayer(world, userId).Balance(currency);
    });
}

void Sandbox::SetBalance(const std::string& userId, const std::string& currency, int amount) {
    parts->WithWorld([&](World& world) {
        // Both branches apply a difference to reach `amount`: from 3 lives to 5 is a change of 2,
        // from a balance of 200 to 50 a grant of -150.
        if (currency == kLives) return ChangeLives(world, userId, amount - Lives(world, userId));
        Player player = RegisteredPlayer(world, userId);
        player.Grant(currency, amount - player.Balance(currency));
        player.Save();
    });
}

void Sandbox::AddScore(const std::string& userId, const std::string& gameHref, int value) {
    parts->WithWorld([&](World& world) {
        // An unknown user or game makes `value()` throw before anything is stored.
        const Json user = world.store.Get("users", userId).value();
        world.store.Put("scores", NewScore(world, user, Resolve(world, "wexors", gameHref).value(), value, false));
    });
}

void Sandbox::PushMessage(const std::string& userId, const std::string& sender, const std::string& body) {
    parts->WithWorld([&](World& world) { sandbox::PushMessage(world, userId, sender, body); });
}

void Sandbox::ReplaceProjects(const std::string& projectJson) {
    World::Projects& projects = parts->world.projects;
    // The override lies outside the store and has a mutex of its own, so no transaction is needed.
    const std::lock_guard lock(projects.mutex);
    projects.override = projectJson;
}

// `Answer` looks in `art` first, so a key found there hides a file stored here.
std::string Sandbox::PutFile(const std::string& key, const std::string& bytes) {
    parts->WithWorld([&](World& world) { world.store.PutFile(key, bytes); });
    return parts->world.StorageUrl(key);
}

std::string Sandbox::SmsCode(const std::string& phone) const {
    return parts->Ask([&](World& world) {
        // The fallback is an empty object rather than null, because `value` throws on anything but
        // an object.
        return world.store.Get("verifications", phone).value_or(Json::object()).value("code", "");
    });
}

// From here on the calls go straight to the interceptor and open no transaction, so they neither
// catch the world up nor wait for a write under way.
void Sandbox::Inject(Fault fault) {
    parts->interceptor.Inject(std::move(fault));
}

void Sandbox::SetLatency(std::chrono::milliseconds latency) {
    parts->interceptor.SetLatency(latency);
}

void Sandbox::ClearFaults() {
    parts->interceptor.ClearFaults();
}

void Sandbox::Trickle() {
    parts->interceptor.Trickle();
}

Holding Sandbox::Held() const {
    return parts->interceptor.Held();
}

std::vector<Request> Sandbox::Requests(const std::string& pattern) const {
    return parts->interceptor.Requests(pattern);
}

void Sandbox::ForgetRequests() {
    parts->interceptor.ForgetRequests();
}

}  // namespace sandbox
