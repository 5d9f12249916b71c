/*
 * Reads a whole game in two steps, first the header and then the project text, and gives up when
 * the header can't be read.
 */
#include "server/records/ApiDataWexor.h"

#include "server/records/Collection.h"

namespace zelto::ZeltoBuilder {

std::optional<ApiDataWexor> ApiDataWexor::Create(const Json& jsonData) {
    auto header = ApiDataWexorHeader::Create(jsonData);
    if (!header) return std::nullopt;
    return ApiDataWexor{std::move(*header), jsonData["app_data"].AsString()};
}

std::optional<ApiDataWexor> ApiDataWexor::Create(const std::string& jsonString) {
    const std::vector<Json> objects = ObjectsOf(jsonString);
    // Only the first item is tried, so an unreadable one gives none even if a later one is
    // readable.
    return objects.empty() ? std::nullopt : Create(objects.front());
}

ApiDataWexor ApiDataWexor::Create(ApiDataWexorHeader header) {
    return {.header = std::move(header)};
}

}  // namespace zelto::ZeltoBuilder
