/*
 * Builds the calls that send scores and read leaderboards, prizes and earnings. New and changed
 * scores take their form from SignedScore, so both are signed alike. Top lists start from
 * TopScores or TopEarners, which hand back an unfinished address to which the caller can add a
 * follower filter and the token. The calls for a user's wins meet in UserWins and differ in the
 * token and in whether scores without a prize count.
 */
#include <algorithm>

#include "platform/core/Digest.h"
#include "platform/core/Format.h"
#include "platform/core/Services.h"
#include "platform/core/Settings.h"
#include "platform/core/Strings.h"
#include "server/UserData.h"
#include "server/rest/ApiAddress.h"
#include "server/rest/ApiRequest.h"

namespace zelto::ZeltoBuilder::ApiRequest {
namespace {

constexpr std::string_view kGameHrefPrefix = "/wexors/";
constexpr int kMaxUserScores = 1000;
/// A score window waits for them, so they may not take as long as other requests.
constexpr double kStatisticsTimeoutSeconds = 10;

HttpForm SignedScore(float value, Text userHref, Game wexor, const char* isFromPractice) {
    // The fraction is dropped once, here, and the same text is both signed and sent: 12.9 gives
    // "12" in both places. Signing the float itself would give a signature that does not fit the
    // "value" field.
    const std::string score = std::to_string(ToInt(value));
    // The parts are joined without separators, in the order key, token, game url, score. Since the
    // token is part of it, a form built for one user does not fit the next one after a change of
    // user.
    const std::string signature =
        Digest::Md5Hex(ApiConsts::CompetitionAppKey() + UserData::I().UserToken() + wexor.url + score);
    return {{"value", score},     {"user", userHref},
            {"wexor", wexor.url}, {"is_from_practice", isFromPractice},
            TokenField(),         {"_score_signature", signature}};
}

// Where a low score is best the sort is ascending, otherwise descending. "%2b" is an encoded plus
// sign, as a bare plus in a query is commonly read as a space.
const char* BestFirst(Game wexor) {
    return wexor.leaderboardHeader.IsAscending() ? "%2bvalue" : "-value";
}

ApiAddress TopScores(Game wexor, int limit) {
    return ApiAddress("scores").Href("wexor.href", wexor.url).Word("_sort", BestFirst(wexor)).Number("_limit", limit);
}

ApiAddress TopEarners(int limit) {
    return ApiAddress("users").Word("_sort", "-achievements.thirty_day_earnings").Number("_limit", limit);
}

}  // namespace

RestRequest SendLeaderboardScore(float value, Text userHref, Game wexor, bool isFromPractice, Text requestId) {
    HttpForm form = SignedScore(value, userHref, wexor, isFromPractice ? "True" : "False");
    // Without an id the field is left out altogether rather than sent empty.
    if (!requestId.empty()) form.push_back({"request_id", requestId});
    return ApiAddress("scores").Post(std::move(form));
}

RestRequest SendLeaderboardScorePATCH(float value, Text userHref, Game wexor, Text scoreId) {
    // The id is part of the path, so it must not be empty: "scores/" would name no record.
    return ApiAddress("scores/" + scoreId).Request(HttpMethod::Patch, SignedScore(value, userHref, wexor, "false"));
}

RestRequest GetTopLeaderboardScores(Game wexor, int limit) {
    return TopScores(wexor, limit).Get();
}

RestRequest GetTopLeaderboardScoresByFollower(Game wexor, Text user, int limit) {
    return TopScores(wexor, limit).Href("_users_followed_by", user).Token().Get();
}

RestRequest GetUserLeaderboardScores(Game wexor, Text userHref, int limit) {
    return ApiAddress("scores")
        .Href("wexor.href", wexor.url)
        .Href("user.href", userHref)
        .Word("_sort", BestFirst(wexor))
        .Number("_limit", limit)
        .Token()
        .Get();
}

namespace {

RestRequest UserWins(Text userHref, bool zeroPrizeInclude, Text userToken) {
    ApiAddress address("scores");
    address.Word("_sort", "-created_at").Number("_limit", kMaxUserScores).Token(userToken).Href("user.href", userHref);
    // The comparison is strict, so a prize of 0 drops out and any higher one stays.
    if (!zeroPrizeInclude) address.Number("prize$gt", 0);
    return address.Get();
}

}  // namespace

RestRequest GetUserWins(Text userHref, bool zeroPrizeInclude) {
    return UserWins(userHref, zeroPrizeInclude, UserData::I().UserToken());
}

RestRequest GetUserWinsWithToken(Text userHref, Text userToken) {
    return UserWins(userHref, true, userToken);
}

Task<HTTPReply> GetUserWinsAsync(Text userHref, bool zeroPrizeInclude) {
    return GetUserWins(userHref, zeroPrizeInclude).SendAsync();
}

RestRequest GetLeaderboardMonthScores(int limit) {
    return TopEarners(limit).Token().Get();
}

RestRequest GetLeaderboardMonthScoresByFollower(Text user, int limit) {
    return TopEarners(limit).Href("_users_followed_by", user).Token().Get();
}

RestRequest GetLeaderboardDecilePositions(Game wexor) {
    // The path needs the bare id, so the prefix's 8 characters are cut off: "/wexors/abc" leads to
    // "leaderboards/abc/stats". The cut goes by length alone, so the url must be an href with that
    // prefix.
    HttpRequest http =
        ApiAddress("leaderboards/" + Strings::Substring(wexor.url, kGameHrefPrefix.size()) + "/stats").Get().Http();
    // The setting can only shorten the wait: 30 gives 10 seconds, 5 gives 5.
    http.timeout =
        std::min(kStatisticsTimeoutSeconds, Service<Settings>().Number("requestTimeout", HttpRequest::kDefaultTimeout));
    return RestRequest(std::move(http));
}

RestRequest GetLeaderboardTiers(Game wexor) {
    return ApiAddress("prizes/specs").Href("wexor.href", wexor.url).Get();
}

RestRequest GetLeaderboardCount(Game wexor) {
    return ApiAddress("meta/competition_unique_player_count").Href("wexor.href", wexor.url).Token().Get();
}

RestRequest ResetLeaderboard(Game wexor) {
    return ApiAddress("meta/clear_leaderboard").Post({{"wexor", wexor.url}, TokenField()});
}

Task<HTTPReply> SetRank(Text userHref, Text rank) {
    return ApiAddress::OfHref(userHref)
        .Post({{"_access_token", ApiConsts::ServiceToken()}, {"rank", rank}})
        .SendAsync();
}

}  // namespace zelto::ZeltoBuilder::ApiRequest
