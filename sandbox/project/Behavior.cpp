/*
 * Builds behaviour records as JSON, with a version chosen by class name and the properties
 * appended in the order given.
 */
#include "sandbox/project/Behavior.h"

namespace sandbox::project {
namespace {

std::string_view CurrentVersion(std::string_view className) {
    if (className.starts_with("WGlobal") || className == "WLeaderboardBehavior") return "1.0.0";
    if (className == "WSystemBehavior" || className == "WSpriteBehavior" || className == "WGifBehavior") return "2.1.0";
    return "2.0.0";
}

}  // namespace

Behavior::Behavior(std::string_view className, std::string_view name, const Properties& properties)
    : record(Json::Object({{"Behavior Class Name", className},
                           {"Behavior Name", name},
                           {"Version", CurrentVersion(className)},
                           {"Behavior Properties", Json::Array()}})) {
    // Goes through `Set`, so initial and later properties form one list, in which a later value
    // overrides an initial one.
    for (const auto& [property, value] : properties) Set(property, value);
}

Behavior Behavior::Set(std::string_view property, const Value& value) const {
    record["Behavior Properties"].Add(Json::Object({{"Property Name", property}, {"Property Info", value.Record()}}));
    return *this;
}

Behavior Behavior::Version(std::string_view version) const {
    // `record` is const here, so the edit is made through a copy, which refers to the same JSON.
    Json(record).Set("Version", version);
    return *this;
}

}  // namespace sandbox::project
