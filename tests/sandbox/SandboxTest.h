#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sandbox/Sandbox.h"
#include "sandbox/core/Json.h"

namespace sandbox {

using namespace std::chrono_literals;

using Fields = std::multimap<std::string, std::string>;

struct Response {
    Json Body() const { return Json::parse(text); }

    int status = 0;  ///< 0 when no response came.
    std::string text;
};

/// Talks to a sandbox over HTTP, without any of the app's code.
class SandboxTest : public ::testing::Test {
protected:
    static constexpr const char* kGems = "hard_currency_1";
    static constexpr const char* kLives = "hard_currency_2";
    static constexpr const char* kTokens = "soft_currency_1";
    static constexpr const char* kTickets = "soft_currency_2";

    Response Send(const std::string& method, const std::string& target, const std::string& body = "",
                  const Fields& headers = {}) const;
    Response Get(const std::string& target) const { return Send("GET", target); }
    Response Form(const std::string& target, const Fields& fields, const std::string& method = "POST") const;
    Response Upload(const Fields& fields) const;
    /// The "objects" of a REST collection.
    Json Objects(const std::string& query) const { return Get("/api/" + query).Body().at("objects"); }
    std::string Setting(const std::string& key) const { return Json::parse(server->SettingsJson()).at(key); }

    /// Exchanges of the backend's transport, on `session`.
    Json Backend(const std::string& word, Json body) const;
    Json Authenticate(const Account& account) const;
    /// The script data of a cloud event, or {"errors": ...}. An empty `requestId` is left out.
    Json Event(const std::string& key, const Json& attributes = Json::object(),
               const std::string& requestId = "") const;

    std::unique_ptr<Sandbox> server = std::make_unique<Sandbox>(Options{.seed = 1});
    Account ann = server->CreateUser("ann");
    std::string session = "the-session-of-this-test";
};

}  // namespace sandbox
