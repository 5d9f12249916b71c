#pragma once

#include <random>

#include "sandbox/Sandbox.h"
#include "sandbox/core/Refusal.h"
#include "sandbox/core/Store.h"
#include "sandbox/core/Time.h"

namespace sandbox {

/// A run that began before its competition or tournament ended may report its score for this long afterwards.
inline constexpr std::chrono::minutes kGrace{5};

/// What every service works on. Only one thread at a time may touch it.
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
    const Json& Arcade();

    Time Now() const;
    std::string NowText() const { return FormatTime(Now()); }
    void Advance(std::chrono::seconds span);

    Store store;
    std::mt19937 random;
    decltype(Options::onSms) onSms;
    const Limits limits;
    std::map<std::string, std::string> projects;  ///< Those built so far, by sample game.
    std::string projectOverride;                  ///< Served for every game when not empty.
    Time answersForgotten{};                      ///< When old answers to repeated requests were last removed.

private:
    Json ReadData(const std::string& name) const;

    Json server;  ///< The stored keys, port and clock offset.
    std::chrono::seconds clockOffset;
    std::string url;
    Json settings;
    Json content;
    Json arcade;
};

}  // namespace sandbox
