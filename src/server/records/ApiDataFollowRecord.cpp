/*
 * Turns the JSON text of a follow object into a record, reading the time before it writes the
 * first field, so that a failed read leaves the old values whole.
 */
#include "server/records/ApiDataFollowRecord.h"

#include "platform/core/Json.h"

namespace zelto::ZeltoBuilder {

bool ApiDataFollowRecord::Init(const std::string& jsonString) {
    const Json record = Json::Parse(jsonString);
    const auto created = DateTime::Parse(record["created_at"].AsString());
    if (!created) return false;
    id = record["_id"].AsString();
    url = record["url"].AsString();
    created_at = *created;
    userhref = record["user"]["href"].AsString();
    follows_userhref = record["follows_user"]["href"].AsString();
    return true;
}

}  // namespace zelto::ZeltoBuilder
