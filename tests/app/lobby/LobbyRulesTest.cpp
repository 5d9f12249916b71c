/*
 * Pins the rules by which the lobby reads bracketed tags out of names, picks the score that still
 * counts and decides when a popup is due. The tag cases are pure string work and need no runtime.
 * The other tests run on a fresh runtime, because the popup checks keep their progress in user
 * data between calls, and each expectation there builds on the ones before it.
 */
#include "app/common/tiles/NameTags.h"
#include "app/lobby/LobbyChecks.h"
#include "server/UserData.h"
#include "support/RuntimeTest.h"

namespace zelto {
namespace {

using LobbyRulesTest = RuntimeTest;

TEST(NameTagsTest, TagsAreReadAndNeverShown) {
    struct Case {
        std::string name, shown, promoID;
        bool inVersionTwo;
    };
    // 4294967298 is 2^32 + 2, so a parse that wrapped to 32 bits would take it for version 2 and
    // let the name in. A tag without its closing bracket is plain text: "[lobby_1" is shown and
    // restricts nothing.
    const Case cases[] = {
        {"Plain", "Plain", "", true},
        {"[wide]Hop[mini][wide][small]", "Hop", "", true},
        {"Hop[lobby_2]", "Hop", "", true},
        {"[lobby_1]Hop[lobby_3]", "Hop", "", false},
        {"Hop[lobby_1][lobby_02]", "Hop", "", true},
        {"Hop[lobby_4294967298]", "Hop", "", false},
        {"Hop[lobby_][lobby_x][lobby_1", "Hop[lobby_][lobby_x][lobby_1", "", true},
        {"Sale [id_x1] now", "Sale  now", "id_x1", true},
        {"Sale] [id_open", "Sale] [id_open", "", true},
    };
    for (const Case& tagged : cases) {
        SCOPED_TRACE(tagged.name);
        EXPECT_EQ(NameTags::DisplayName(tagged.name), tagged.shown);
        EXPECT_EQ(NameTags::PromoID(tagged.name), tagged.promoID);
        EXPECT_EQ(NameTags::AllowsLobbyVersion(tagged.name, 2), tagged.inVersionTwo);
    }
}

TEST_F(LobbyRulesTest, OnlyTheNewestScoreOfTheLastThreeDaysCounts) {
    const auto score = [](const char* id, double hoursAgo) {
        return Json::Object({{"_id", id}, {"updated_at", DateTime::UtcNow().AddHours(-hoursAgo).ToString()}});
    };
    const auto newest = [](const Json& scores) { return LobbyChecks::NewestRecentScore(scores)["_id"].AsString(); };
    const Json unreadable = Json::Object({{"_id", "unreadable"}, {"updated_at", "yesterday"}});

    // The limit is exclusive: a score exactly 72 hours old is already out, one of 71 hours still
    // counts. An unreadable date drops that score only, not the search.
    EXPECT_EQ(newest(Json::Array({score("old", 72)})), "");
    EXPECT_EQ(newest(Json::Array({unreadable, score("recent", 71)})), "recent");
    // Two scores of the same age are settled by position, so the earlier one wins.
    EXPECT_EQ(newest(Json::Array({score("older", 9), score("first", 2), score("second", 2)})), "first");
}

TEST_F(LobbyRulesTest, TheRateUsCounterFiresAfterTwoGamesThenAfterEveryFourUntilRated) {
    UserData& user = UserData::I();
    const auto gamesUntilItFires = [&] {
        int games = 0;
        // The check runs before each game is added, so a result of 2 means it declined at 0 and 1
        // further games and fired after the second. The limit of 10 stands for never firing.
        for (; games < 10 && !LobbyChecks::CheckRateUsPopup(); ++games) user.IncTotalGamesPlayed();
        return games;
    };
    EXPECT_EQ(gamesUntilItFires(), 2);
    EXPECT_EQ(gamesUntilItFires(), 4);
    EXPECT_EQ(gamesUntilItFires(), 4);
    user.SetIsRated(1);
    EXPECT_EQ(gamesUntilItFires(), 10);
}

TEST_F(LobbyRulesTest, TheBonusForThreeRunsShowsOnceEachTimeTheCountComesUpToThree) {
    // The steps share state: a second 3 in a row stays silent, and so does a 3 reached from 4.
    // Only after the count has been at 2 does the next 3 show the bonus again.
    for (const auto& [runs, shows] : {std::pair(3, true), {3, false}, {4, false}, {3, false}, {2, false}, {3, true}}) {
        UserData::I().CurrentUser().tournament_runs = runs;
        LobbyChecks::RearmFiveGameBonus();
        EXPECT_EQ(LobbyChecks::CheckFiveGameBonus(), shows) << runs;
    }
}

}  // namespace
}  // namespace zelto
