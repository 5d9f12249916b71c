/*
 * Covers how scores become a place, how a player's history is merged, and how the resulting rank
 * word is looked up and turned into a badge. The first two are calculations on given data. The
 * rank lookup goes through the sandbox server, where the number of requests shows what was cached.
 */
#include "app/common/GameHistoryUtils.h"
#include "app/rewards/ranks/BadgesManager.h"
#include "app/rewards/ranks/RankCalculator.h"
#include "support/server/SandboxTest.h"

namespace zelto {
namespace {

using namespace GameHistoryUtils;
using RanksTest = SandboxTest;

TEST_F(RanksTest, APlaceCountsThoseAheadOnEitherKindOfBoard) {
    Scores board;
    for (int value = 10; value > 0; --value)
        board.push_back({.userHref = std::to_string(value), .value = value * 1.0f});
    // The board holds 10 down to 1. A value of 7 has three ahead of it and lands at 70, while 1
    // has nine ahead and lands at 10. With all ten ahead the result is 5, not 0.
    for (const auto& [value, place] : {std::pair{10, 100}, {7, 70}, {1, 10}, {0, 5}}) {
        EXPECT_EQ(CalculateRank(value, board), place) << value;
    }
    // Here the lowest value leads, so 4 has three ahead and gets 70. A 0 would beat everyone by
    // that order, yet it gets the bottom place.
    for (const auto& [value, place] : {std::pair{1, 100}, {4, 70}, {10, 10}, {0, 5}}) {
        EXPECT_EQ(CalculateRank(value, board, true), place) << value;
    }
    EXPECT_EQ(CalculateRank(3, {}), 100);

    const Scores runs = {
        {.userHref = "a", .value = -1}, {.userHref = "a", .value = 50}, {.userHref = "a", .value = 90}};
    // Merging keeps one score per user: the highest, 90, or on a board where low wins 50, since
    // the -1 does not count as a result.
    EXPECT_EQ(GetUserScores("a", MergeScores(runs)), 90);
    EXPECT_EQ(GetUserScores("a", MergeScores(runs, true)), 50);
}

TEST_F(RanksTest, AHistoryMergesToTheNewestTimeAndTheBestPrize) {
    const std::string history = R"({"objects": [{"wexor": {"href": "a"}, "updated_at": "new", "prize": 1},
                                                {"wexor": {"href": "b"}},
                                                {"wexor": {"href": "a"}, "updated_at": "old", "prize": 2.5}]})";
    const std::vector<Json> merged = MergeGameHistory(Json::Parse(history)["objects"].Items());
    ASSERT_EQ(merged.size(), 2);
    EXPECT_EQ(merged[0].Dump(), R"({"wexor":{"href":"a"},"updated_at":"new","prize":2.5})");
    // The total adds up the prizes of all entries, 1 + 2.5, whereas the merged entry keeps only
    // the larger. An entry without a prize adds nothing.
    EXPECT_EQ(CalculateTotalEarnings(history), 3.5f);
}

TEST_F(RanksTest, AFailedBadgeLookupIsNotCached) {
    server.Inject({.pattern = "/api/scores"});
    EXPECT_EQ(Await(RankCalculator::GetUserRankAsync("/users/x")), "bronze");

    Json scores = Json::Array();
    for (int score = 0; score < 29; ++score) {
        scores.Add(Json::Object({{"wexor", Json::Object({{"href", std::to_string(score % 10)}})}}));
    }
    AnswerNext("/api/scores", Json::Object({{"objects", scores}}).Dump());
    EXPECT_EQ(Await(RankCalculator::GetUserRankAsync("/users/x")), "silver");
    EXPECT_EQ(Await(RankCalculator::GetUserRankAsync("/users/x")), "silver");
    // Three lookups make two requests: the failed one, whose "bronze" was only a fallback, and the
    // one that was answered. The third comes from the cache.
    EXPECT_EQ(server.Count("/api/scores"), 2);
}

TEST_F(RanksTest, ARankWordFromOutsideIsNoPath) {
    BadgesManager& badges = BadgesManager::I();
    ASSERT_NE(badges.GetRankBadge("unknow"), nullptr);
    EXPECT_NE(badges.GetRankBadge("goat"), badges.GetRankBadge("unknow"));
    EXPECT_EQ(badges.GetRankBadge("../../art/icons/gem"), badges.GetRankBadge("unknow"));
}

}  // namespace
}  // namespace zelto
