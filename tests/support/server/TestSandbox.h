#pragma once

#include "platform/core/Json.h"
#include "platform/core/Settings.h"
#include "sandbox/Sandbox.h"

namespace zelto {

/// A seeded sandbox in memory, whose mystery boxes repeat from run to run. docs/sandbox.md describes its world. Its
/// sign-in takes as many codes and lookups as a journey asks for: journeys sign in again and again, and its clock
/// stands still meanwhile.
class TestSandbox : public sandbox::Sandbox {
public:
    TestSandbox()
        : Sandbox({.seed = 1, .limits = {.codesPerHour = 1000, .wrongCodesPerHour = 1000, .lookupsPerMinute = 1000}}) {}

    /// Settings that point the app at this sandbox.
    Settings AppSettings() const { return Settings(Json::Parse(SettingsJson())); }

    /// `Get` and `Find`, parsed.
    Json Document(const std::string& collection, const std::string& id) const {
        return Json::Parse(Get(collection, id));
    }
    Json Documents(const std::string& collection, const std::string& query = "") const {
        return Json::Parse(Find(collection, query));
    }

    /// How many requests that match `pattern` have arrived.
    int Count(const std::string& pattern) const { return static_cast<int>(Requests(pattern).size()); }
};

}  // namespace zelto
