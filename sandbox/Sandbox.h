#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sandbox/Traffic.h"

namespace sandbox {

/// What the sandbox allows before it refuses (docs/sandbox.md). Tests set them small, so as not to wait.
struct Limits {
    int codesPerHour = 5;          ///< Verification codes sent to one phone number.
    int wrongCodesPerHour = 5;     ///< Wrong checks of one number's codes, all its codes together.
    int lookupsPerMinute = 5;      ///< Questions about a phone number's owner, from one client address.
    size_t uploadBytes = 8 << 20;  ///< Kept for one user; older uploads make room for a new one.
    int runFactor = 20;            ///< A run collects at most this many times its stage's largest quest target.
    /// For a request's head and body together, from its connection on, and for each write of its reply. The app
    /// moves its requests along once a frame, and a frame of a slow build on a busy machine can take seconds.
    std::chrono::milliseconds requestDeadline{10000};
};

struct Options {
    int port = 0;                       ///< 0 picks a free one.
    std::filesystem::path dataDir;      ///< Holds the database and settings.json; empty keeps everything in memory.
    std::optional<std::uint32_t> seed;  ///< Makes mystery boxes repeatable.
    std::function<void(const std::string& phone, const std::string& code)> onSms;  ///< Called on a server thread.
    /// Told of the sandbox's own failures, such as a full disk, a line each, on a server thread; standard error if
    /// not given.
    std::function<void(const std::string& line)> log;
    Limits limits;
};

/// A user together with a valid REST token.
struct Account {
    std::string id;
    std::string href;  ///< "/users/" and the id.
    std::string handle;
    std::string phone;
    std::string token;
};

/// A local server for all remote services of the app (docs/sandbox.md). It listens from construction to destruction,
/// on threads of its own, and answers requests side by side: reads together, writes one at a time. Its members may
/// be called from any thread. Documents travel as JSON text.
class Sandbox {
public:
    /// Throws when the port or the data folder cannot be used.
    explicit Sandbox(Options options = {});
    ~Sandbox();

    /// "http://127.0.0.1:PORT", without a final slash.
    std::string Url() const;
    /// What settings.json holds.
    std::string SettingsJson() const;

    /// The sandbox's clock: the system's, plus what `Advance` has added.
    std::chrono::system_clock::time_point Now() const;
    /// Moves the clock, settling the competitions and tournaments that end meanwhile.
    void Advance(std::chrono::seconds span);

    /// The array of stored documents that a query of the REST API's kind selects, private members included:
    /// `Find("scores", "user.href=/users/u151&_sort=-value")`. docs/sandbox.md lists the collections.
    std::string Find(const std::string& collection, const std::string& query = "") const;
    /// One stored document, or "null": `Get("users", account.id)`.
    std::string Get(const std::string& collection, const std::string& id) const;
    /// Merges `patch` into a document, creating it if need be; null removes a member:
    /// `Patch("users", account.id, R"({"state": "limited"})")`.
    void Patch(const std::string& collection, const std::string& id, const std::string& patch);
    /// Removes the documents that `query` selects.
    void Remove(const std::string& collection, const std::string& query);

    /// Makes a user who has verified a phone, chosen a handle and registered with the backend.
    Account CreateUser(const std::string& handle);
    /// The user's amount of a currency code; "hard_currency_2" is the extra lives.
    int Balance(const std::string& userId, const std::string& currency) const;
    void SetBalance(const std::string& userId, const std::string& currency, int amount);
    /// Records a finished official run free of charge.
    void AddScore(const std::string& userId, const std::string& gameHref, int value);
    /// Adds a message to the user's history and pushes it.
    void PushMessage(const std::string& userId, const std::string& sender, const std::string& body);
    /// Serves `projectJson` in place of every sample game's project.
    void ReplaceProjects(const std::string& projectJson);
    /// Puts a file into the bucket and returns its address.
    std::string PutFile(const std::string& key, const std::string& bytes);
    /// The last code sent to a number ("+1" and ten digits), or an empty text.
    std::string SmsCode(const std::string& phone) const;

    void Inject(Fault fault);
    /// Holds every request this long before answering it, as a server across a phone's network would; 0 by default.
    void SetLatency(std::chrono::milliseconds latency);
    /// Forgets all faults, lets the held requests go on, and returns once they have been carried out.
    void ClearFaults();
    /// Has each reply that a `Trickle` fault holds send one more byte of its body, and returns once these have come
    /// to their clients' side of the connection.
    void Trickle();
    Holding Held() const;
    /// The requests received so far that match `pattern` (see `Request::Matches`), oldest first. Only a sandbox
    /// without a data folder keeps them.
    std::vector<Request> Requests(const std::string& pattern = "") const;
    void ForgetRequests();

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace sandbox
