/*
 * Builds game headers from JSON or from given values. Reading a reply parses the times first, then
 * lets the two-argument constructor take name and url, and fills in the rest field by field.
 * Names, descriptions and instructions from a reply are URL-decoded on the way in, whereas Init
 * stores what it is handed.
 */
#include "server/records/ApiDataWexorHeader.h"

#include "platform/core/Strings.h"
#include "server/records/Collection.h"

namespace zelto::ZeltoBuilder {
namespace {

// The UTF-8 repair has to come second, because unescaping can itself produce invalid bytes, as
// "%FF" does.
std::string Decoded(const std::string& text) {
    return Strings::ToValidUtf8(Strings::UrlUnescape(text, true));
}

/// The minimum date for an empty text; none for an unreadable one.
std::optional<DateTime> ReadOptionalTime(const Json& time) {
    const std::string text = time.AsString();
    return text.empty() ? DateTime::Min() : DateTime::ParseExact(text);
}

}  // namespace

ApiDataWexorHeader::ApiDataWexorHeader() {
    SetTimestamp();
}

// Doesn't set the time, so `timestamp` stays 0 until someone does, as Create does from the reply.
ApiDataWexorHeader::ApiDataWexorHeader(const std::string& name, std::string url)
    : name(Decoded(name)), url(std::move(url)) {}

// Inside the parentheses each name means the parameter, not the member. The moved parameters are
// spent once the body starts, so code added there should read the members through `this`.
ApiDataWexorHeader::ApiDataWexorHeader(const std::string& name, const std::string& description, std::string userHref,
                                       Bytes bitmap, std::string url, ApiLeaderboardHeader leaderboardHeader)
    : name(Decoded(name)),
      description(Decoded(description)),
      url(std::move(url)),
      userHref(std::move(userHref)),
      bitmap(std::move(bitmap)),
      leaderboardHeader(std::move(leaderboardHeader)) {
    SetTimestamp();
}

std::optional<ApiDataWexorHeader> ApiDataWexorHeader::Create(const Json& jsonData) {
    const auto updated = DateTime::ParseExact(jsonData["updated_at"].AsString());
    const auto start = ReadOptionalTime(jsonData["competition_start_on"]);
    const auto end = ReadOptionalTime(jsonData["competition_end_on"]);
    // An empty competition time has already become the minimum date and passes; "updated_at" has
    // no such fallback.
    if (!updated || !start || !end) return std::nullopt;

    ApiDataWexorHeader header(jsonData["name"].AsString(), jsonData["url"].AsString());
    // The constructor has already decoded the name. Decoding it again would damage it: "%2541"
    // becomes "%41" after one pass and "A" after two.
    header.description = Decoded(jsonData["description"].AsString());
    header.instructions = Decoded(jsonData["instructions"].AsString());
    header.imageUrl = jsonData["image_url"].AsString();
    header.userHref = jsonData["user"]["href"].AsString();
    header.likeCount = jsonData["like_count"].AsInt();
    header.playCount = jsonData["play_count"].AsInt();
    header.remixCount = jsonData["remix_count"].AsInt();
    header.timestamp = updated->UnixSeconds();
    header.updatedAt = *updated;
    header.competitionStartOn = *start;
    header.competitionEndOn = *end;
    header.competitionPrize = jsonData["competition_prize"].AsInt();
    header.leaderboardHeader = ApiLeaderboardHeader::Create(jsonData);
    for (const Json& tag : jsonData["tags_list"].Items()) header.tagList.push_back(tag.AsString());
    return header;
}

std::vector<ApiDataWexorHeader> ApiDataWexorHeader::Create(const std::string& jsonString) {
    std::vector<ApiDataWexorHeader> headers;
    for (const Json& object : ObjectsOf(jsonString)) {
        // An unreadable game is skipped, so the list can be shorter than the reply and positions
        // in the two needn't match.
        if (auto header = Create(object)) headers.push_back(std::move(*header));
    }
    return headers;
}

// Leaves the bitmap, the tags, `updatedAt` and the competition fields as they were.
void ApiDataWexorHeader::Init(int likes, int plays, int remixes, std::string newName, std::string newDescription,
                              std::string newInstructions, std::string newImageUrl, std::string newUrl,
                              std::string newUserHref, std::int64_t newTimestamp,
                              ApiLeaderboardHeader newLeaderboardHeader) {
    likeCount = likes;
    playCount = plays;
    remixCount = remixes;
    name = std::move(newName);
    description = std::move(newDescription);
    instructions = std::move(newInstructions);
    imageUrl = std::move(newImageUrl);
    url = std::move(newUrl);
    userHref = std::move(newUserHref);
    timestamp = newTimestamp;
    leaderboardHeader = std::move(newLeaderboardHeader);
}

// Touches only the seconds; `updatedAt` keeps its value.
void ApiDataWexorHeader::SetTimestamp() {
    timestamp = DateTime::UtcNow().UnixSeconds();
}

bool ApiDataWexorHeader::HasEnded() const {
    // The first test is needed because the minimum date lies in the past, so the comparison alone
    // would report a game without an end time as ended.
    return competitionEndOn != DateTime::Min() && DateTime::UtcNow() >= competitionEndOn;
}

}  // namespace zelto::ZeltoBuilder
