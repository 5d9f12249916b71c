#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/records/ApiDataWexorHeader.h"

namespace zelto::ZeltoBuilder {

/// One game placed on a tab.
struct ApiDataPlacement {
    std::string wexorText;
    std::string wexorHref;
    std::optional<ApiDataWexorHeader> wexorHeader;

    static ApiDataPlacement Create(const Json& jsonData);
    /// The placements of a collection reply.
    static std::vector<ApiDataPlacement> Create(const std::string& jsonString);

    /// Attaches the first header whose url is `wexorHref`; without one nothing changes.
    void InitWexorHeader(const std::vector<ApiDataWexorHeader>& wexorHeaderList);
};

}  // namespace zelto::ZeltoBuilder
