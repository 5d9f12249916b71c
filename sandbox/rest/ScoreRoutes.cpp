/*
 * Takes in the scores of games and reports the standings they make. A competition entry is posted
 * without a score and gets it once, by a later PATCH, while a practice score is posted complete.
 * Both ways pass ReadSignedScore for the owner, the signature and the range, and a post also costs
 * lives. The handlers write in several steps and rely on Dispatch's transaction to take all of
 * them back when a later one refuses.
 */
#include <climits>

#include "sandbox/core/Crypto.h"
#include "sandbox/core/Text.h"
#include "sandbox/games/SampleGames.h"
#include "sandbox/rest/Call.h"
#include "sandbox/world/Competitions.h"
#include "sandbox/world/Repeats.h"
#include "sandbox/world/Users.h"

namespace sandbox {
namespace {

constexpr int kRepeatEntryCost = 1;
constexpr int kSubmissionCost = 2;
constexpr int kDearerFromHoursLeft[] = {24, 12, 6, 3};  // In a "first time" competition, by one life each.

/// The fields that an entry, a submission and a final score share, checked.
struct SignedScore {
    Json user;
    Json game;
    int value;
};

Json FindGame(const Call& call, const std::string& href) {
    const auto game = Resolve(call.world, "wexors", href);
    Require(game.has_value(), "no such game", kNotFound);
    return *game;
}

SignedScore ReadSignedScore(const Call& call) {
    Json user = call.Owner(call.Field("user"));
    Require(user.at("state") != "limited", "the user is suspended", kForbidden);
    const auto value = ParseInteger(call.Field("value"));
    // The range is checked on the parsed number, before the cast to int below could cut it short.
    Require(value && *value >= INT_MIN && *value <= INT_MAX, "malformed value");
    const auto signs = [&](const char* appKey) {
        const std::string key = call.world.Settings().at(appKey);
        // The signature covers the fields as they were sent, in this order and without separators,
        // so "7" and "07" need different signatures although they parse to the same value.
        return SameSecret(Md5(key + call.Field("_access_token") + call.Field("wexor") + call.Field("value")),
                          call.Field("_score_signature"));
    };
    Require(signs("prodAppKey") || signs("devAppKey"), "wrong score signature", kForbidden);
    return {std::move(user), FindGame(call, call.Field("wexor")), static_cast<int>(*value)};
}

/// A final or practice score, which a run of the game must be able to make.
void RequireReachable(const Json& game, int value) {
    // The "game" member is tested first, because the lookup on the right reads it.
    Require(game.contains("game") && CanReach(FindSampleGame(game.at("game")), value),
            "no run of the game makes that score");
}

void RequireRunning(const Json& game, Time now, std::chrono::minutes grace) {
    Require(game.contains("game") && game.contains("competition_end_on"), "the game is no competition");
    // The start counts as running and the end does not. The grace moves only the end: with an end
    // at 12:00 and five minutes of grace, 12:04 passes and 12:05 is refused.
    Require(ParseTime(game.at("competition_start_on")) <= now && now < ParseTime(game.at("competition_end_on")) + grace,
            "the competition is not running");
}

std::string KindOf(const Json& game) {
    const Json& tags = game.at("tags_list");
    const std::string tag = tags.empty() ? "" : ToLower(tags.front());
    // Keeps what follows the last colon, so "a:first time" gives "first time". Without a colon
    // rfind returns npos, and npos + 1 wraps to 0, which keeps the whole tag.
    return tag.substr(tag.rfind(':') + 1);
}

int SubmissionCost(const Json& game, Time now) {
    const std::string kind = KindOf(game);
    Require(!kind.ends_with("nosubmit"), "the competition takes no practice scores", kForbidden);
    if (kind != "first time") return kSubmissionCost;
    const auto left = ParseTime(game.at("competition_end_on")) - now;
    // Counts the thresholds already reached, each adding one life. With 5 hours left, 24, 12 and 6
    // count but 3 does not, so the cost is 2 + 3 = 5. Exactly 24 hours left already adds one.
    const auto steps =
        std::ranges::count_if(kDearerFromHoursLeft, [&](int hours) { return left <= std::chrono::hours(hours); });
    return kSubmissionCost + static_cast<int>(steps);
}

int EntryCost(World& world, const Json& user, const Json& game) {
    // The first entry in a game is free and later ones cost a life. An entry that never got its
    // score counts as an earlier one too, but practice scores do not.
    const auto earlier = Query()
                             .Where("user.href", user.at("url"))
                             .Where("wexor.href", game.at("url"))
                             .Where("is_from_practice", "false");
    return world.store.FindOne("scores", earlier) ? kRepeatEntryCost : 0;
}

Reply CarryOutPost(const Call& call) {
    World& world = call.world;
    const auto [user, game, value] = ReadSignedScore(call);
    // No grace here: a new post must come before the end, while FinishEntry still lets a begun
    // entry finish a little later.
    RequireRunning(game, world.Now(), {});
    const std::string practice = ToLower(call.Field("is_from_practice"));
    Require(practice == "true" || practice == "false", "malformed is_from_practice");
    const bool fromPractice = practice == "true";
    // An entry gets its score as its one change, at the end of the run.
    Require(fromPractice || value == kNoScoreYet, "an entry begins without a score");
    if (fromPractice) RequireReachable(game, value);

    const Json score = NewScore(world, user, game, value, fromPractice);
    // This must come before the new score is stored, or EntryCost would find the entry itself and
    // charge for a first one.
    ChangeLives(world, user.at("_id"),
                -(fromPractice ? SubmissionCost(game, world.Now()) : EntryCost(world, user, game)));
    if (!fromPractice)
        world.store.Merge("users", user.at("_id"), {{"tournament_runs", user.at("tournament_runs").get<int>() + 1}});
    world.store.Put("scores", score);
    return JsonReply(score, kCreated);
}

/// A post with a "request_id" is carried out once per user and id; a repeat gets the first reply, a refusal too.
Reply PostScore(const Call& call) {
    const std::string requestId = call.Field("request_id");
    if (requestId.empty()) return CarryOutPost(call);

    const auto remembered = [](const Reply& reply) { return Json{{"status", reply.status}, {"body", reply.body}}; };
    // The owner is checked before any remembered reply is looked up, since replies are filed under
    // the user's id.
    const Json user = call.Owner(call.Field("user"));
    Json request = Json::object();  // The token and its signature may be new on another try.
    for (const auto& [name, value] : call.request.fields) {
        if (name != "_access_token" && name != "_score_signature" && name != "request_id") request[name] = value;
    }
    const auto [reply, repeatOf] = AnswerOnce(
        call.world, "POST /api/scores\n" + user.at("_id").get<std::string>(), requestId, request,
        [&] { return remembered(CarryOutPost(call)); },
        [&](const Refusal& refusal) { return remembered(ErrorReply(refusal.what(), refusal.status)); },
        [&](Json first) {  // The record as it is now, which may have its final score meanwhile.
            // A remembered refusal has no "_id" in its body and goes back unchanged, as does the
            // reply for a score that has been removed since.
            const Json record = Json::parse(first.at("body").get<std::string>(), nullptr, false);
            const auto now = record.contains("_id") ? call.world.store.Get("scores", record.at("_id")) : std::nullopt;
            if (now) first["body"] = now->dump();
            return first;
        });
    return {.status = reply.at("status").get<int>(), .body = reply.at("body").get<std::string>(), .repeatOf = repeatOf};
}

Reply FinishEntry(const Call& call) {
    const auto [user, game, value] = ReadSignedScore(call);
    auto score = call.world.store.Get("scores", call.id);
    Require(score.has_value(), "no such score", kNotFound);
    Require(score->at("user").at("href") == user.at("url"), "the entry is another user's", kForbidden);
    Require(score->at("wexor").at("href") == game.at("url"), "the entry is another game's");
    RequireReachable(game, value);
    // This stands before the check of the running time, so a client that repeats its request after
    // the competition has closed still gets its record.
    if (score->at("value") == value) return JsonReply(*score);  // A repeated request.
    Require(score->at("value") == kNoScoreYet && score->at("is_from_practice") == false,
            "the entry has its score already", kConflict);
    RequireRunning(game, call.world.Now(), kGrace);
    score->update({{"value", value}, {"updated_at", call.world.NowText()}});
    call.world.store.Put("scores", *score);
    return JsonReply(*score);
}

Reply ListScores(const Call& call) {
    Query query = call.ReadQuery();
    // Only the first sort key decides whether this is a board. The added key puts equal values in
    // order of "updated_at".
    if (!query.orders.empty() && query.orders.front().key == "value") {
        // An unfinished entry, or a time of 0, would head a board on which the lowest wins.
        query.Above("value", std::to_string(query.orders.front().descending ? kNoScoreYet : 0)).SortBy("updated_at");
    }
    return call.List("scores", query);
}

Reply Statistics(const Call& call) {
    const auto standings = Standings(call.world, FindGame(call, "/wexors/" + call.id));
    const size_t count = standings.size();
    Json deciles;
    for (size_t tenth = 1; tenth < 10; ++tenth) {
        // Adding 9 before the division rounds up, so the rank runs from 1 to the count. Of 25
        // players, the first decile is (25 + 9) / 10 = 3, the third from the worst, at index 22;
        // the ninth is 23, at index 2. This needs standings that begin with the best.
        const size_t rankFromWorst = (tenth * count + 9) / 10;
        // With no players the rank is 0 and there is nothing to index, so each decile is 0.
        deciles.push_back(count == 0 ? Json(0) : standings[count - rankFromWorst].at("value"));
    }
    return JsonReply({{"data", {{"decile", deciles}, {"count", count}}}});
}

Reply CountPlayers(const Call& call) {
    return JsonReply({{"count", Standings(call.world, FindGame(call, call.Field("wexor.href"))).size()}});
}

Reply ClearLeaderboard(const Call& call) {
    const Json game = FindGame(call, call.Field("wexor"));
    call.Owner(game.at("user").at("href"));
    // The query names only the game, so practice scores and unfinished entries go as well.
    call.world.store.Remove("scores", Query().Where("wexor.href", game.at("url")));
    return JsonReply(Json::object());
}

constexpr Route kRoutes[] = {
    {"POST", "/api/scores", PostScore},
    {"PATCH", "/api/scores/*", FinishEntry},
    {"GET", "/api/scores", ListScores},
    {"GET", "/api/leaderboards/*/stats", Statistics},
    {"GET", "/api/prizes/specs", [](const Call& call) { return call.List("prize_specs", call.ReadQuery()); }},
    {"GET", "/api/meta/competition_unique_player_count", CountPlayers},
    {"POST", "/api/meta/clear_leaderboard", ClearLeaderboard},
};

}  // namespace

Routes ScoreRoutes() {
    // The span points at the array, which has static storage, so it stays valid for any caller.
    return kRoutes;
}

}  // namespace sandbox
