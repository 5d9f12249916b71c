/*
 * Turns the user's history and the leaderboards into percentile places. `CheckExistRanks` merges
 * the history and starts `LoadRank` for competitions without a stored place; that fetches the game
 * and its board, merges the scores, computes the place and caches it under the competition's href.
 * The getters read only this cache and send no requests.
 */
#include "app/common/GameHistoryUtils.h"

#include "platform/core/Format.h"
#include "platform/core/Preferences.h"
#include "platform/core/Services.h"
#include "server/UserData.h"
#include "server/rest/ApiRequest.h"

namespace zelto::GameHistoryUtils {
namespace {

using namespace ZeltoBuilder;

constexpr int kLowestPlace = 5;
constexpr int kHighestPlace = 100;
constexpr int kBoardSize = 500;

std::string RankKey(const std::string& href) {
    return Format("rank_{0}", href);
}

std::string CompetitionOf(const Json& entry) {
    return entry["wexor"]["href"].AsString();
}

/// Values of 0 or less are entries without a result, and beat nothing.
bool Beats(float value, float other, bool lowerIsBetter) {
    // A valid value beats an invalid one in either direction, so with lower as better 12 beats 0,
    // although 0 is smaller. Equal values do not beat each other.
    return value > 0 && (other <= 0 || (lowerIsBetter ? value < other : value > other));
}

}  // namespace

std::vector<Json> MergeGameHistory(const std::vector<Json>& inputWins) {
    std::vector<Json> merged;
    std::map<std::string, Json> byCompetition;
    for (const Json& win : inputWins) {
        // Wins without an href share the empty key and so become one entry, which
        // `CheckExistRanks` skips.
        const auto [found, isFirst] = byCompetition.try_emplace(CompetitionOf(win));
        Json& entry = found->second;
        if (isFirst) merged.push_back(entry.Set("wexor", win["wexor"]).Set("updated_at", win["updated_at"].AsString()));
        const double prize = win["prize"].AsDouble();
        // The first win writes its prize even when it is 0; later ones replace only a smaller
        // prize, so 2, 5, 3 leaves 5.
        if (isFirst || prize > entry["prize"].AsDouble()) entry.Set("prize", prize);
    }
    return merged;
}

float CalculateTotalEarnings(const std::string& jsString) {
    float total = 0;
    for (const Json& entry : Json::Parse(jsString)["objects"].Items()) total += entry["prize"].AsFloat();
    return total;
}

void CheckExistRanks(const std::string& gameHistoryJson) {
    for (const Json& entry : MergeGameHistory(Json::Parse(gameHistoryJson)["objects"].Items())) {
        const std::string href = CompetitionOf(entry);
        // The task is not awaited, so the loads overlap. The merge above keeps one call from
        // loading the same competition twice.
        if (!href.empty() && !RankExist(href)) LoadRank(href);
    }
}

// `href` is taken by value because the coroutine can outlive the caller's string, as it does in
// `CheckExistRanks`.
Task<std::optional<int>> LoadRank(std::string href) {
    const HTTPReply game = co_await ApiRequest::WexorHeader(href).SendAsync();
    // Each early exit leaves the cache alone, so `RankExist` stays false and a later check tries
    // again.
    if (!Succeeded(game)) co_return std::nullopt;
    const auto headers = ApiDataWexorHeader::Create(game->DataAsText());
    if (headers.empty()) co_return std::nullopt;

    const HTTPReply board = co_await ApiRequest::GetTopLeaderboardScores(headers.front(), kBoardSize).SendAsync();
    const auto scores = IsCollection(board) ? ApiLeaderboardScore::Create(board->DataAsText()) : std::nullopt;
    if (!scores) co_return std::nullopt;

    const bool lowerIsBetter = headers.front().leaderboardHeader.IsAscending();
    const Scores merged = MergeScores(*scores, lowerIsBetter);
    // The user's score comes from the merged board too, so it is their best one. If they are not
    // on the fetched board it is 0, which counts as no result.
    const int rank = CalculateRank(GetUserScores(UserData::I().UserHref(), merged), merged, lowerIsBetter);
    CacheRank(href, rank);
    co_return rank;
}

bool RankExist(const std::string& href) {
    return Service<Preferences>().HasKey(RankKey(href));
}

int GetRank(const std::string& href) {
    return Service<Preferences>().GetInt(RankKey(href), kLowestPlace);
}

int GetAverageRank(const std::vector<std::string>& hrefs) {
    int sum = 0;
    for (const std::string& href : hrefs) sum += GetRank(href);
    // The division is between integers: places 5 and 10 give 7. Competitions without a stored
    // place count as 5.
    return hrefs.empty() ? 0 : sum / static_cast<int>(hrefs.size());
}

void CacheRank(const std::string& href, int rank) {
    Service<Preferences>().SetInt(RankKey(href), rank);
    Service<Preferences>().Flush();
}

Scores MergeScores(const Scores& inputScores, bool lowerIsBetter) {
    Scores merged;
    std::map<std::string, std::size_t> places;
    for (const ApiLeaderboardScore& score : inputScores) {
        // `place` holds an index into `merged`, which stays right when the vector grows and moves
        // its elements.
        const auto [place, isFirst] = places.try_emplace(score.userHref, merged.size());
        if (isFirst) merged.push_back({.userName = score.userName, .userHref = score.userHref, .hidden = score.hidden});
        float& best = merged[place->second].value;
        if (Beats(score.value, best, lowerIsBetter)) best = score.value;
    }
    return merged;
}

float GetUserScores(const std::string& userHref, const Scores& scores) {
    const auto found = std::ranges::find(scores, userHref, &ApiLeaderboardScore::userHref);
    return found == scores.end() ? 0 : found->value;
}

int CalculateRank(float value, const Scores& scores, bool lowerIsBetter) {
    // This comes before the test for an empty board, so a missing result gets 5 there when lower
    // is better; when higher is better, an empty board gives 100 for any value.
    if (lowerIsBetter && value <= 0) return kLowestPlace;
    if (scores.empty()) return kHighestPlace;
    const auto isAhead = [&](const ApiLeaderboardScore& score) { return Beats(score.value, value, lowerIsBetter); };
    const auto size = std::ssize(scores);
    // Counts the players not ahead, in whole tenths of the board. With 40 players and 3 ahead, 37
    // * 10 / 40 is 9, so the place is 90; with 38 ahead it is 0 tenths, which the next line raises
    // to 5. Ties are not ahead, so the best value gets 100.
    const auto tenths = static_cast<int>((size - std::ranges::count_if(scores, isAhead)) * 10 / size);
    return std::max(tenths * 10, kLowestPlace);
}

}  // namespace zelto::GameHistoryUtils
