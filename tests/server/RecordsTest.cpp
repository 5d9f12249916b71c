/*
 * Feeds JSON replies to the server records and checks what they accept, reject and keep. Lists of
 * headers drop unreadable entries, while a single record or a score list fails as a whole. Later
 * tests cover score order, repeated Init calls on one user, the log text and the reporting of
 * lives.
 */
#include <cmath>

#include "server/ServerReports.h"
#include "server/UserData.h"
#include "server/records/ApiDataFollowRecord.h"
#include "server/records/ApiDataFrame.h"
#include "server/records/ApiDataPlacement.h"
#include "server/records/ApiDataTab.h"
#include "server/records/ApiDataWexor.h"
#include "server/records/ApiLeaderboardScore.h"
#include "server/records/RecordText.h"
#include "support/RuntimeTest.h"

namespace zelto::ZeltoBuilder {
namespace {

using testing::ElementsAre;
using RecordsTest = RuntimeTest;

// Only "a" and "b" are readable. The others fail on a time without a fraction, an end date that is
// no date, and an entry that is not an object. An empty end date is allowed and becomes
// DateTime::Min().
const std::string kGames = R"({"objects": [
    {"url": "/wexors/a", "name": "Space%20Run+2", "instructions": "100%", "updated_at": "2019-05-01T00:00:00.000000",
     "competition_start_on": "2019-05-02T03:04:05.000000", "competition_end_on": "", "competition_prize": 25,
     "user": {"href": "/users/o"}, "tags_list": ["promo", "x"], "app_data": "{\"scenes\": []}"},
    {"url": "/wexors/short-time", "updated_at": "2019-05-01T00:00:00"},
    {"url": "/wexors/bad-end", "updated_at": "2019-05-01T00:00:00.000000", "competition_end_on": "soon"},
    7,
    {"url": "/wexors/b", "updated_at": "2019-05-01T00:00:00.000000", "leaderboard_sorting": "asc"}]})";

TEST_F(RecordsTest, HeaderListsSkipWhatIsUnreadable) {
    const auto headers = ApiDataWexorHeader::Create(kGames);
    ASSERT_EQ(headers.size(), 2u);
    const ApiDataWexorHeader& first = headers[0];
    // Both "%20" and "+" decode to a space, while the lone "%" in the instructions stays as it is.
    EXPECT_EQ(first.name, "Space Run 2");
    EXPECT_EQ(first.instructions, "100%");
    EXPECT_EQ(first.userHref, "/users/o");
    EXPECT_EQ(first.timestamp, 1556668800);
    EXPECT_EQ(first.competitionStartOn, DateTime(2019, 5, 2, 3, 4, 5));
    EXPECT_EQ(first.competitionEndOn, DateTime::Min());
    EXPECT_EQ(first.competitionPrize, 25);
    EXPECT_THAT(first.tagList, ElementsAre("promo", "x"));
    // Without leaderboard_sorting a board is descending.
    EXPECT_FALSE(first.leaderboardHeader.IsAscending());
    EXPECT_TRUE(headers[1].leaderboardHeader.IsAscending());

    auto placements = ApiDataPlacement::Create(
        std::string(R"({"objects": [{"wexor": {"href": "/wexors/b"}}, {"wexor": {"href": "/wexors/B"}}]})"));
    // Each placement looks up its header by href, and case counts: "/wexors/B" finds nothing
    // although "/wexors/b" is listed.
    for (ApiDataPlacement& placement : placements) placement.InitWexorHeader(headers);
    EXPECT_EQ(placements[0].wexorHeader, headers[1]);
    EXPECT_FALSE(placements[1].wexorHeader);
}

TEST_F(RecordsTest, WhatIsNoRecordIsAFailureNotAnEmptyRecord) {
    // The record comes from the first object, and app_data is a string holding JSON, so its inner
    // quotes arrive unescaped.
    EXPECT_EQ(ApiDataWexor::Create(kGames)->data, R"({"scenes": []})");
    for (const std::string reply : {"", "<html>", R"({"objects": []})", R"({"objects": 3})", R"({"objects": [{)"}) {
        EXPECT_FALSE(ApiDataWexor::Create(reply)) << reply;
        EXPECT_TRUE(ApiDataTab::Create(reply).empty()) << reply;
        EXPECT_FALSE(ApiDataFollowRecord().Init(reply)) << reply;
        EXPECT_FALSE(ApiDataFrame::Create(Json::Parse(reply))) << reply;
    }
    // Unlike the header list, a score list is not shortened to its readable entries.
    EXPECT_FALSE(ApiLeaderboardScore::Create(std::string(R"({"objects": [{"updated_at": "2019-05-01"}, {}]})")));
}

TEST_F(RecordsTest, OfEqualScoresTheEarlierComesFirstEitherWay) {
    auto scores = *ApiLeaderboardScore::Create(std::string(R"({"objects": [
        {"user": {"text": "late"}, "value": 5, "updated_at": "2019-05-02T00:00:00"},
        {"user": {"text": "high"}, "value": 9.5, "updated_at": "2019-05-03T00:00:00"},
        {"user": {"text": "early"}, "value": 5, "updated_at": "2019-05-01T00:00:00.000000"}]})"));
    // JSON has no NaN, so this score is inserted by hand. NaN must rank below every number,
    // because a plain "<" would treat it as equal to both 5 and 9.5 and break the strict weak
    // ordering that sorting requires.
    scores.insert(scores.begin() + 1, {.userName = "nan", .value = std::nanf("")});
    // Sorts the captured list in place, so the second call starts from the first one's result. In
    // the parsed list "late" stands before "early", so a stable sort puts "early" first in the
    // ascending call only if the comparator breaks the tie by time.
    const auto namesBy = [&](auto order) {
        std::ranges::stable_sort(scores, order);
        std::string names;
        for (const ApiLeaderboardScore& score : scores) names += score.userName + " ";
        return names;
    };
    EXPECT_EQ(namesBy(ApiLeaderboardScore::CopmareScoresAsc), "nan early late high ");
    EXPECT_EQ(namesBy(ApiLeaderboardScore::CopmareScoresDesc), "high early late nan ");
}

TEST_F(RecordsTest, ANullFrameKeepsTheOldOneAndAMissingOneClearsIt) {
    ApiDataUser user(R"({"active_frame": {"href": "/assets/f"}})");
    // Init on a filled user distinguishes an explicit null, which leaves the frame alone, from an
    // absent key, which resets it to empty.
    user.Init(R"({"active_frame": null})");
    EXPECT_EQ(user.active_frame, "/assets/f");
    user.Init("{}");
    EXPECT_EQ(user.active_frame, "");
}

TEST_F(RecordsTest, AUsersTextForTheLogLeavesOutHowToReachThem) {
    const ApiDataUser user(R"({"handle": "ann", "rank": "gold", "phone_number": "+1555", "payment_email": "a@b.c"})");
    EXPECT_EQ(ToString(user), "user ann of rank gold with 0 extra lives");
}

TEST_F(RecordsTest, OnlyTheSignedInUsersLivesAreReported) {
    std::vector<int> reported;
    Service<ServerReports>().walletAmountChanged.Subscribe(this, [&](const std::string& wallet, int amount) {
        EXPECT_EQ(wallet, "el_wallet_amount");
        reported.push_back(amount);
    });
    // A reference, so the calls act on the user UserData holds; "other" is a separate object, and
    // its drop from 40 to 39 must not show up in the reports.
    ApiDataUser& own = UserData::I().CurrentUser();
    own.Init(R"({"extra_lives": 2})");
    ApiDataUser other(R"({"extra_lives": 40})");
    other.DecreaseLives(1);
    // Asking for 3 of 2 lives must not report a negative amount, even though LastEL() reads -1
    // here.
    own.DecreaseLives(3);
    EXPECT_EQ(UserData::I().LastEL(), -1);
    own.DecreaseLives(2);
    EXPECT_EQ(UserData::I().LastEL(), 0);
    EXPECT_THAT(reported, ElementsAre(2, 0));
}

}  // namespace
}  // namespace zelto::ZeltoBuilder
