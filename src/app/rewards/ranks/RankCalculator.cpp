/*
 * Turns a player's scores into a rank word. The count of competitions comes from the server,
 * `ComputeRank` maps it to a word and tells the listeners, and `GetUserRankAsync` caches the
 * result for other callers. `UpdateCurrentUserRank` bypasses that cache and stores its result
 * through `SetUserRank`.
 */
#include "app/rewards/ranks/RankCalculator.h"

#include "platform/core/Services.h"
#include "platform/scene/Semaphore.h"
#include "server/UserData.h"
#include "server/rest/ApiRequest.h"

namespace zelto::RankCalculator {
namespace {

struct Threshold {
    int competitions;
    const char* rank;
};

// Highest first, since `ComputeRank` takes the first step that is reached: 120 competitions miss
// 500 and 250 and stop at 100, "master". Below 10 no step matches, which means bronze.
constexpr Threshold kThresholds[] = {
    {500, GOAT_RANK},   {250, GRANDMASTER_RANK}, {100, MASTER_RANK},
    {60, DIAMOND_RANK}, {30, GOLD_RANK},         {10, SILVER_RANK},
};

struct Lookups {
    std::map<std::string, std::string> cachedRanks;
    Semaphore semaphore{4};
    Event<const std::string&, const std::string&> rankUpdated;
};

}  // namespace

Event<const std::string&, const std::string&>& OnRankUpdated() {
    return Service<Lookups>().rankUpdated;
}

std::string ComputeRank(const std::string& userHref, int competitionsCompleted) {
    const auto reached =
        std::ranges::find_if(kThresholds, [&](Threshold step) { return competitionsCompleted >= step.competitions; });
    const std::string rank = reached == std::end(kThresholds) ? BRONZE_RANK : reached->rank;
    OnRankUpdated().Raise(userHref, rank);
    return rank;
}

Task<std::optional<int>> GetUserCompetitionCompleted(std::string userHref) {
    const HTTPReply reply = co_await ZeltoBuilder::ApiRequest::GetUserWinsAsync(userHref);
    if (!IsCollection(reply)) co_return std::nullopt;
    std::set<std::string> competitions;
    for (const Json& score : reply->DataAsJson()["objects"].Items()) {
        // Scores of the same competition share an href and count once; a score without one counts
        // under its own id.
        competitions.insert(score["wexor"]["href"].AsString(score["_id"].AsString()));
    }
    co_return static_cast<int>(competitions.size());
}

Task<std::string> GetUserRankAsync(std::string userHref) {
    Lookups& lookups = Service<Lookups>();
    if (lookups.cachedRanks.contains(userHref)) co_return lookups.cachedRanks[userHref];

    // The permit lives until the coroutine ends, so it covers the whole request below.
    const auto permit = co_await lookups.semaphore.Acquire();
    // A board that is rebuilt asks again for players whose first lookup is still in the line.
    if (lookups.cachedRanks.contains(userHref)) co_return lookups.cachedRanks[userHref];
    const std::optional<int> count = co_await GetUserCompetitionCompleted(userHref);
    // A failed count is ranked as 0, so listeners of `OnRankUpdated` hear bronze as well.
    const std::string rank = ComputeRank(userHref, count.value_or(0));
    if (count) lookups.cachedRanks[userHref] = rank;
    co_return rank;
}

Task<> SetUserRank(std::string userHref, std::string rank) {
    co_await ZeltoBuilder::ApiRequest::SetRank(userHref, rank);
    UserData::I().CurrentUser().rank = rank;
}

Task<> UpdateCurrentUserRank() {
    const std::string userHref = UserData::I().UserHref();
    const std::optional<int> count = co_await GetUserCompetitionCompleted(userHref);
    // Without a count nothing is stored, so a failed request can't reset the user's rank to
    // bronze.
    if (count) co_await SetUserRank(userHref, ComputeRank(userHref, *count));
}

}  // namespace zelto::RankCalculator
