/*
 * Follows scores from entry to prize: what an entry costs, which values are accepted, how boards
 * and deciles count them, and how a finished game pays out. Enter opens an entry that Finish later
 * completes with a PATCH, while Submit sends a finished practice score in one step. All three sign
 * their fields through Signed. Game times are relative to the server's clock, so the order of the
 * Advance calls within a test matters.
 */
#include <climits>

#include "sandbox/SandboxTest.h"
#include "sandbox/core/Crypto.h"

namespace sandbox {
namespace {

const std::string kGame = "/wexors/cloud-hopper-1";  // Ends in five hours.
// Scored by time, so a lower value is better.
const std::string kTimedGame = "/wexors/quick-tap-1";

class ScoresTest : public SandboxTest {
protected:
    // The signature covers the app key, the token, the game and the value, joined in this order
    // without separators. A field of these that is changed afterwards no longer fits it.
    Fields Signed(const Account& user, const std::string& game, int value, const std::string& practice) const {
        const std::string text = std::to_string(value);
        return {{"value", text},
                {"user", user.href},
                {"wexor", game},
                {"is_from_practice", practice},
                {"_access_token", user.token},
                {"_score_signature", Md5(Setting("prodAppKey") + user.token + game + text)}};
    }
    Response Enter(const std::string& game = kGame) const {
        // The value -1 stands for a run not yet finished.
        return Form("/api/scores", Signed(ann, game, -1, "False"));
    }
    Response Submit(const std::string& game) const { return Form("/api/scores", Signed(ann, game, 50, "True")); }
    int Finish(const Account& user, const Response& entry, int value, const std::string& game = kGame) const {
        return Form("/api/scores/" + entry.Body()["_id"].get<std::string>(), Signed(user, game, value, "false"),
                    "PATCH")
            .status;
    }
    int Lives() const { return server->Balance(ann.id, kLives); }
    Json Statistics(const std::string& game) const {
        // Cuts off "/wexors/", which is eight characters, and leaves the id.
        return Get("/api/leaderboards/" + game.substr(8) + "/stats").Body()["data"];
    }
};

TEST_F(ScoresTest, TheFirstEntryIsFreeAndTheLastLifeComesBack) {
    // With one life, the first entry is free and leaves it, the second takes it, and the third is
    // refused with 402.
    server->SetBalance(ann.id, kLives, 1);
    EXPECT_EQ(Enter().status, 201);
    EXPECT_EQ(Lives(), 1);
    EXPECT_EQ(Enter().status, 201);
    EXPECT_EQ(Enter().status, 402);
    EXPECT_EQ(Lives(), 0);
    // The refused entry left no record.
    EXPECT_EQ(Objects("scores?user.href=" + ann.href).size(), 2);
    EXPECT_EQ(Get("/api" + ann.href).Body()["tournament_runs"], 2);

    // The last life was spent at the start, and one comes back after four hours.
    server->Advance(4h + 1s);
    EXPECT_EQ(Lives(), 1);
    EXPECT_TRUE(Objects("bonuses?user.href=" + ann.href).at(0).contains("0_extra_lives"));
}

TEST_F(ScoresTest, AnEntryWithARequestIdIsMadeOncePerUserAndId) {
    ASSERT_EQ(Enter().status, 201);  // The first is free.
    const auto enter = [&](const std::string& requestId) {
        Fields fields = Signed(ann, kGame, -1, "False");
        fields.emplace("request_id", requestId);
        return Form("/api/scores", fields);
    };
    const int lives = Lives();
    const Response first = enter("a");
    const Response repeat = enter("a");
    EXPECT_EQ(repeat.status, 201);
    EXPECT_EQ(repeat.Body()["_id"], first.Body()["_id"]);
    // Two requests with the same id took one life between them.
    EXPECT_EQ(Lives(), lives - 1);
    EXPECT_EQ(enter("b").status, 201);
    EXPECT_EQ(Lives(), lives - 2);
    // The free entry, "a" and "b"; the repeat added none.
    EXPECT_EQ(Objects("scores?user.href=" + ann.href).size(), 3);
    Fields other = Signed(ann, kTimedGame, -1, "False");
    other.emplace("request_id", "a");
    EXPECT_EQ(Form("/api/scores", other).status, 422) << "the id was another entry's";
    ASSERT_EQ(Finish(ann, first, 25), 200);
    EXPECT_EQ(enter("a").Body()["value"], 25) << "a repeat shows the record as it is now";

    // A refusal is repeated as well: the lives that come meanwhile are not taken for it.
    server->SetBalance(ann.id, kLives, 0);
    EXPECT_EQ(enter("c").status, 402);
    server->SetBalance(ann.id, kLives, 1);
    EXPECT_EQ(enter("c").status, 402);
    EXPECT_EQ(Lives(), 1);
}

TEST_F(ScoresTest, ASubmissionCostsMoreAsAFirstTimeCompetitionRunsOut) {
    EXPECT_EQ(Submit(kTimedGame).status, 403);
    EXPECT_EQ(Submit("/wexors/star-sprint-1").status, 403);
    // The waits add up: the submissions are made 0, 24, 36, 42 and 45 hours after the start.
    for (const auto& [wait, cost] : {std::pair{0h, 2}, {24h, 3}, {12h, 4}, {6h, 5}, {3h, 6}}) {
        server->Advance(wait);
        // Set anew in each round, so the balance afterwards shows this round's cost alone.
        server->SetBalance(ann.id, kLives, 10);
        EXPECT_EQ(Submit("/wexors/star-drift-1").status, 201);
        EXPECT_EQ(Lives(), 10 - cost);
    }
}

TEST_F(ScoresTest, AForgedOrMisplacedScoreChangesNothing) {
    const Account bob = server->CreateUser("bob");
    // A multimap, so "value" can stand here twice as two separate cases.
    for (const auto& [name, value] : Fields{{"value", "999"},
                                            {"value", "1e3"},
                                            {"user", bob.href},
                                            {"_access_token", ""},
                                            {"_score_signature", ""},
                                            {"is_from_practice", "maybe"}}) {
        // Each case starts from a correctly signed form and replaces one field after signing.
        Fields fields = Signed(ann, kGame, 5, "True");
        fields.find(name)->second = value;
        EXPECT_EQ(Form("/api/scores", fields).status / 100, 4) << name;
    }
    for (const char* game : {"/wexors/cloud-hopper-0", "/wexors/cloud-hopper", "/wexors/store-box", "/wexors/none"})
        EXPECT_EQ(Submit(game).status / 100, 4) << game;
    // An entry that is not from practice has to begin with -1, so even a possible value such as 5
    // is refused, signature or not.
    for (const int value : {INT_MAX, 0, 5})
        EXPECT_EQ(Form("/api/scores", Signed(ann, kGame, value, "False")).status, 400);
    // None of the refusals took a life, and the check below shows that none left a score.
    EXPECT_EQ(Lives(), 5);
    EXPECT_TRUE(Objects("scores?user.href$in=" + ann.href + "," + bob.href).empty());
}

TEST_F(ScoresTest, AnEntryTakesOneScoreFromItsOwnerUntilTheGraceIsOver) {
    // All three are made while the game runs; they differ in when they are finished.
    const Response entry = Enter(), late = Enter(), tooLate = Enter();
    EXPECT_EQ(Finish(server->CreateUser("bob"), entry, 10), 403);
    EXPECT_EQ(Finish(ann, entry, 10), 200);
    EXPECT_EQ(Finish(ann, entry, 20), 409);
    // The game is over now, so new entries are refused, but one made in time can still be
    // finished. Five minutes later that ends too.
    server->Advance(5h);
    EXPECT_EQ(Enter().status, 400);
    EXPECT_EQ(Finish(ann, late, 30), 200);
    server->Advance(5min);
    EXPECT_EQ(Finish(ann, tooLate, 40), 400);
    // Three entries were made, but the one that was never finished is not listed.
    const Json finished = Objects("scores?_sort=-value&user.href=" + ann.href);
    ASSERT_EQ(finished.size(), 2);
    EXPECT_EQ(finished[0]["value"], 30);
    EXPECT_EQ(finished[1]["value"], 10);
}

TEST_F(ScoresTest, AScoreNoRunCanMakeIsRefused) {
    const std::string storm = "/wexors/brick-storm-1";
    const Response entry = Enter(storm), timed = Enter(kTimedGame);
    // The limit for this game is 27,000, so 27,001 is just past it. A refused value leaves the
    // entry open, which lets 27,000 finish it below.
    for (const int value : {INT_MAX, 27'001, -1, -1'000'000'000})
        EXPECT_EQ(Finish(ann, entry, value, storm), 400) << value;
    EXPECT_EQ(Finish(ann, timed, 0, kTimedGame), 400) << "no run of Quick Tap is that quick";
    EXPECT_TRUE(Objects("scores?_sort=-value&user.href=" + ann.href).empty());
    EXPECT_EQ(Finish(ann, entry, 27'000, storm), 200);
    EXPECT_EQ(Finish(ann, timed, 1, kTimedGame), 200);

    server->SetBalance(ann.id, kLives, 10);
    // Practice scores have limits as well: 4501 is refused here and 4500 accepted below. The
    // refusals cost no lives.
    for (const auto& [game, value] : {std::pair{kGame, 4501}, {kGame, -5}, {"/wexors/star-drift-1", 2301}})
        EXPECT_EQ(Form("/api/scores", Signed(ann, game, value, "True")).status, 400) << game << " " << value;
    EXPECT_EQ(Lives(), 10);
    EXPECT_EQ(Form("/api/scores", Signed(ann, kGame, 4500, "True")).status, 201);
}

TEST_F(ScoresTest, BoardsAndDecilesCountOnlyEachPlayersBestFinishedRun) {
    // An empty filter removes the scores of all games, so the counts below are the test's own.
    server->Remove("scores", "");
    // An open entry, which the statistics must leave out.
    Enter(kTimedGame);
    EXPECT_EQ(Statistics(kTimedGame), Json::parse(R"({"count": 0, "decile": [0, 0, 0, 0, 0, 0, 0, 0, 0]})"));
    for (int player = 1; player <= 5; ++player) {
        for (const auto& game : {kGame, kTimedGame}) server->AddScore("r" + std::to_string(player), game, player * 10);
    }
    // A worse second run by r5: the count stays at five and the best value 50 stands.
    server->AddScore("r5", kGame, 1);
    // The k-th of the nine values is the one at rank k * 5 / 10, rounded up, among 10 to 50. For k
    // = 3 that is rank 2, so 20; for k = 9 it is rank 5, so 50.
    EXPECT_EQ(Statistics(kGame), Json::parse(R"({"count": 5, "decile": [10, 10, 20, 20, 30, 30, 40, 40, 50]})"));
    // The same ranks counted from the worst, which is the slowest time here.
    EXPECT_EQ(Statistics(kTimedGame)["decile"], Json::parse("[50, 50, 40, 40, 30, 30, 20, 20, 10]"));
    EXPECT_EQ(Objects("scores?_sort=%2bvalue&_limit=1&wexor.href=" + kTimedGame).at(0)["value"], 10);

    // Ann follows r2 alone, so only that player's 20 is left on her board.
    Form("/api/follows", {{"user", ann.href}, {"follows_user", "/users/r2"}, {"_access_token", ann.token}});
    const Json followed = Objects("scores?_sort=-value&wexor.href=" + kGame + "&_users_followed_by=" + ann.href);
    ASSERT_EQ(followed.size(), 1);
    EXPECT_EQ(followed[0]["value"], 20);
}

TEST_F(ScoresTest, SettlementPaysEachWinnerOnceAndEarningsLapse) {
    const Account bob = server->CreateUser("bob");
    // Ann's second score would also be high enough for a prize, but a player is paid for one only.
    // Bob's equal score comes after hers.
    server->AddScore(ann.id, kGame, 900'000);
    server->AddScore(ann.id, kGame, 800'000);
    server->AddScore(bob.id, kGame, 900'000);
    // An hour past the game's end, so the prizes have been paid.
    server->Advance(6h);

    const Json winners = Objects("scores?prize$gt=0&_sort=-value&wexor.href=" + kGame);
    EXPECT_EQ(winners[0]["user"]["text"], "ann");
    EXPECT_EQ(winners[0]["prize"], 100);
    EXPECT_EQ(winners[1]["user"]["text"], "bob");
    double paid = 0;
    for (const Json& score : winners) paid += score["prize"].get<double>();
    EXPECT_DOUBLE_EQ(paid, 250);

    const auto earnings = [&] { return Objects("users?handle=ann").at(0)["achievements"]["thirty_day_earnings"]; };
    // Exactly the first prize: the second score of 800,000 earned nothing.
    EXPECT_EQ(earnings(), 100);
    // The prize is now more than thirty days old and no longer counts.
    server->Advance(31 * 24h);
    EXPECT_EQ(earnings(), 0);
}

TEST_F(ScoresTest, OnlyTheGamesOwnerClearsItsBoardAndNeverAllOfThem) {
    const auto clear = [&](const std::string& game, const std::string& token) {
        return Form("/api/meta/clear_leaderboard", {{"wexor", game}, {"_access_token", token}}).status;
    };
    // Makes ann the owner of this game, and of no other in the test.
    server->Patch("wexors", kGame.substr(8), Json{{"user", {{"href", ann.href}, {"text", "ann"}}}}.dump());
    EXPECT_EQ(clear(kGame, Setting("serviceToken")), 401);
    EXPECT_EQ(clear(kGame, server->CreateUser("bob").token), 403);
    EXPECT_EQ(clear(kTimedGame, ann.token), 403);
    // An empty game is not found, rather than taken to mean every board.
    EXPECT_EQ(clear("", ann.token), 404);
    EXPECT_GT(Statistics(kGame)["count"], 100);
    EXPECT_EQ(clear(kGame, ann.token), 200);
    EXPECT_EQ(Statistics(kGame)["count"], 0);
    EXPECT_GT(Statistics(kTimedGame)["count"], 0);
}

}  // namespace
}  // namespace sandbox
