#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Files.h"
#include "platform/core/Strings.h"
#include "platform/device/ReportFile.h"

namespace zelto {

/// The records of the report file `name` ("analytics", "attribution", "crashes", "advertising"), the oldest first.
/// With `call`, only those of that call.
inline std::vector<Json> Reports(std::string_view name, std::string_view call = {}) {
    std::vector<Json> records;
    for (const auto& line : Strings::SplitNonEmpty(Files::ReadText(ReportFile(name).Path()).value_or(""), "\n")) {
        const Json record = Json::Parse(line);
        if (call.empty() || record["call"].AsString() == call) records.push_back(record);
    }
    return records;
}

/// The properties of each analytics event of that name, the oldest first.
inline std::vector<Json> TrackedEvents(std::string_view name) {
    std::vector<Json> events;
    for (const Json& record : Reports("analytics", "Track")) {
        if (record["name"].AsString() == name) events.push_back(record["properties"]);
    }
    return events;
}

}  // namespace zelto
