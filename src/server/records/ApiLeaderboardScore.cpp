/*
 * Reads leaderboard entries and orders them by value, then by time. A list is read whole or not at
 * all, and both orderings rest on one comparison that gives not-a-number a fixed place.
 */
#include "server/records/ApiLeaderboardScore.h"

#include <cmath>

#include "server/records/Collection.h"

namespace zelto::ZeltoBuilder {
namespace {

// A plain `x < y` is false both ways for not-a-number, which would then tie with every number and
// break the strict weak ordering that sorting requires.
bool IsLower(float x, float y) {
    return std::isnan(x) ? !std::isnan(y) : x < y;
}

}  // namespace

std::optional<ApiLeaderboardScore> ApiLeaderboardScore::Create(const Json& jsonData) {
    const auto updated = DateTime::Parse(jsonData["updated_at"].AsString());
    if (!updated) return std::nullopt;
    return ApiLeaderboardScore{
        .userName = jsonData["user"]["text"].AsString(),
        .userHref = jsonData["user"]["href"].AsString(),
        .value = jsonData["value"].AsFloat(),
        .hidden = jsonData["hidden"].AsBool(),
        .updated_at = *updated,
    };
}

std::optional<std::vector<ApiLeaderboardScore>> ApiLeaderboardScore::Create(const std::string& jsonString) {
    std::vector<ApiLeaderboardScore> scores;
    for (const Json& object : ObjectsOf(jsonString)) {
        auto score = Create(object);
        // A reply without entries gives an empty list instead, so callers can tell the two apart.
        if (!score) return std::nullopt;
        scores.push_back(std::move(*score));
    }
    return scores;
}

bool ApiLeaderboardScore::CopmareScoresAsc(const ApiLeaderboardScore& x, const ApiLeaderboardScore& y) {
    return IsLower(x.value, y.value) || (!IsLower(y.value, x.value) && x.updated_at < y.updated_at);
}

// Only the values swap sides. The time test stays, so of two scores of 10 the earlier leads in
// both orders.
bool ApiLeaderboardScore::CopmareScoresDesc(const ApiLeaderboardScore& x, const ApiLeaderboardScore& y) {
    return IsLower(y.value, x.value) || (!IsLower(x.value, y.value) && x.updated_at < y.updated_at);
}

}  // namespace zelto::ZeltoBuilder
