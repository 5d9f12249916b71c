/*
 * Reads placements from a collection reply, leaving the game header of each one empty until a
 * separate call looks it up by href in a list of headers.
 */
#include "server/records/ApiDataPlacement.h"

#include <algorithm>

#include "server/records/Collection.h"

namespace zelto::ZeltoBuilder {

ApiDataPlacement ApiDataPlacement::Create(const Json& jsonData) {
    return {.wexorText = jsonData["wexor"]["text"].AsString(), .wexorHref = jsonData["wexor"]["href"].AsString()};
}

std::vector<ApiDataPlacement> ApiDataPlacement::Create(const std::string& jsonString) {
    std::vector<ApiDataPlacement> placements;
    for (const Json& object : ObjectsOf(jsonString)) placements.push_back(Create(object));
    return placements;
}

void ApiDataPlacement::InitWexorHeader(const std::vector<ApiDataWexorHeader>& wexorHeaderList) {
    const auto found = std::ranges::find(wexorHeaderList, wexorHref, &ApiDataWexorHeader::url);
    // The header is copied, so the placement doesn't depend on the list afterwards.
    if (found != wexorHeaderList.end()) wexorHeader = *found;
}

}  // namespace zelto::ZeltoBuilder
