/*
 * Builds an avatar frame from JSON by position, so the values must stay in the order in which the
 * struct declares its fields.
 */
#include "server/records/ApiDataFrame.h"

namespace zelto::ZeltoBuilder {

std::optional<ApiDataFrame> ApiDataFrame::Create(const Json& jsonData) {
    const auto updated = DateTime::ParseExact(jsonData["updated_at"].AsString());
    if (!updated) return std::nullopt;
    return ApiDataFrame{jsonData["_id"].AsString(), jsonData["url"].AsString(), jsonData["image_url"].AsString(),
                        *updated};
}

}  // namespace zelto::ZeltoBuilder
