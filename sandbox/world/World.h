#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <random>

#include "sandbox/Sandbox.h"
#include "sandbox/core/Refusal.h"
#include "sandbox/core/Store.h"
#include "sandbox/core/Time.h"

namespace sandbox {

/// A run that began before its competition or tournament ended may report its score for this long afterwards.
inline constexpr std::chrono::minutes kGrace{5};

/// What every service works on. Requests touch it from many threads at once: through `store`, which keeps writes one
/// at a time, and through members that are safe to share.
class World {
public:
    explicit World(const Options& options);

    /// The port of the last start, or 0.
    int LastPort() const;
    /// Takes up the server's address: stored addresses follow it, and the data files are read.
    void MoveTo(int port);

    const std::string& Url() const { return url; }
    std::string StorageUrl(const std::string& key = "") const { return url + "/storage/" + key; }
    /// What the app needs to know, the generated keys among it.
    const Json& Settings() const { return settings; }
    /// Whether `secret` is the setting "prod" + `name` or "dev" + `name`.
    bool IsKey(const std::string& name, const std::string& secret) const;

    /// Signs upload policies; the app never learns it.
    std::string PolicyKey() const { return server.at("policyKey"); }

    /// The contents of data/world.json and of data/arcade.json.
    const Json& Content() const { return content; }
    const Json& Arcade() const { return arcade; }

    Time Now() const;
    std::string NowText() const { return FormatTime(Now()); }
    void Advance(std::chrono::seconds span);

    /// The games' projects, which are not stored, so that a data folder outlives a change of the games.
    struct Projects {
        std::mutex mutex;
        std::map<std::string, std::string> built;  ///< Those built so far, by sample game.
        std::string override;                      ///< Served for every game when not empty.
    };

    Store store;
    std::mt19937 random;  ///< For changes, which come one at a time.
    decltype(Options::onSms) onSms;
    const Limits limits;
    Projects projects;
    std::atomic<Time> answersForgotten{};  ///< When old answers to repeated requests were last removed.

private:
    Json ReadData(const std::string& name) const;

    Json server;  ///< The stored keys, port and clock offset, as they were at the start.
    std::atomic<std::chrono::seconds> clockOffset;
    std::string url;
    Json settings;
    Json content;
    Json arcade;
};

}  // namespace sandbox
