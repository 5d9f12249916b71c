#pragma once

#include <string>
#include <vector>

#include "platform/core/Json.h"

namespace zelto::ZeltoBuilder {

/// A content tab of a catalogue environment.
struct ApiDataTab {
    std::string name;
    std::string url;
    int placementCount = 0;

    static ApiDataTab Create(const Json& jsonData);
    /// The tabs of a collection reply.
    static std::vector<ApiDataTab> Create(const std::string& jsonString);
};

}  // namespace zelto::ZeltoBuilder
