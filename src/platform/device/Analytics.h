#pragma once

#include <string_view>

#include "platform/device/ReportFile.h"

namespace zelto {

/// The product analytics client: `Service<Analytics>()`. On the desktop each call becomes a line of the report file
/// "analytics", with the function's name as its "call" and the parameters under their names. A text that is a phone
/// number keeps only its last two digits, and an e-mail address only its domain.
class Analytics {
public:
    /// Names the user that later events and profile properties belong to.
    void Identify(std::string_view id) { Append("Identify", Json::Object({{"id", id}})); }
    /// Links the anonymous user to `id`.
    void Alias(std::string_view id) { Append("Alias", Json::Object({{"id", id}})); }

    /// Profile properties: set one, set one that keeps its first value, add to a number.
    void Set(std::string_view name, const Json& value) { AppendProperty("Set", name, value); }
    void SetOnce(std::string_view name, const Json& value) { AppendProperty("SetOnce", name, value); }
    void Increment(std::string_view name, double value) { AppendProperty("Increment", name, value); }

    /// Registers a super property, which goes with every later event as one of its "superProperties".
    void Register(std::string_view name, const Json& value);
    void Track(std::string_view name, const Json& properties = {});

    /// Sends what is queued.
    void Flush() { file.Append("Flush"); }
    /// Ask for pending in-app messages, and for fresh experiment values.
    void CheckMessages() { file.Append("CheckMessages"); }
    void CheckABExperiments() { file.Append("CheckABExperiments"); }

private:
    void Append(std::string_view call, const Json& details);
    void AppendProperty(std::string_view call, std::string_view name, const Json& value);

    ReportFile file{"analytics"};
    Json superProperties;
};

}  // namespace zelto
