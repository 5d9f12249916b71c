/*
 * Covers prize tiers, lobby tile types, submit costs and the loading and refreshing of the
 * catalogue. The fixture's tests talk to the sandbox server, where a fault is injected just before
 * the load that should meet it. The catalogue is a singleton that keeps its records between loads,
 * and several tests build on what an earlier load left in it.
 */
#include "app/common/catalogue/CompetitionWexorsUpdater.h"
#include "app/common/tiles/LobbyUtils.h"
#include "server/UserData.h"
#include "support/server/SandboxTest.h"

namespace zelto {
namespace {

using sandbox::Fault;
using TabType = CompetitonWexors::TabType;
using ::testing::ElementsAre;

std::vector<float> Dollars(const std::vector<PlacePrize>& prizes) {
    std::vector<float> dollars;
    for (const PlacePrize& prize : prizes) dollars.push_back(prize.dollars);
    return dollars;
}

class CatalogueTest : public SandboxTest {
protected:
    CompetitonWexors& catalogue = CompetitonWexors::I();
};

TEST(PrizeTiersTest, PercentagePlacesShareWhatIsLeft) {
    const Json tiers = Json::Parse(R"([{"value_type": "fixed", "value": 100, "segment": [0, 1]},
                                       {"value_type": "fixed", "value": 50, "segment": [1, 3]},
                                       {"value_type": "percentage", "value": 10, "segment": [3, 10]}])");
    // Segments count from zero and leave out their end, so [1, 3] is the second and third place.
    // The fixed tiers take 100 + 2 x 50 = 200 of the 1000. The 800 left over seven places is about
    // 114 each, and the expected prize is 110.
    const auto prizes = PrizesByPlace(tiers, 1000);
    EXPECT_THAT(Dollars(prizes), ElementsAre(100, 50, 50, 110, 110, 110, 110, 110, 110, 110));
    // Colour goes by tier: places two and three share one, and the fourth starts the next.
    EXPECT_EQ(prizes[1].color, prizes[2].color);
    EXPECT_NE(prizes[2].color, prizes[3].color);

    // The segment spans four billion places, so the list must be capped instead of following it.
    const Json wild = Json::Parse(R"([{"value_type": "fixed", "value": 1, "segment": [-2000000000, 2000000000]}])");
    EXPECT_LE(PrizesByPlace(wild, 0).size(), 100'000);
}

TEST(LobbyUtilsTest, OnlyTheThirdFieldOfTheFirstTagCounts) {
    // The second tag would make it a promotion but is not looked at. Below, an empty middle field
    // still counts as a field, while "x:promo" has just two and falls back to Normal.
    EXPECT_EQ(LobbyUtils::GetLobbyFeedTileType({"x:y:Sub-Only", "x:y:promo"}), LobbyTileTypes::SubOnly);
    EXPECT_EQ(LobbyUtils::GetLobbyStoreTileType({"x::promo"}), LobbyTileTypes::Banner);
    EXPECT_EQ(LobbyUtils::GetLobbyFeedTileType({"x:promo"}), LobbyTileTypes::Normal);
}

TEST_F(CatalogueTest, AFirstTimeGameCostsMoreTowardsItsEnd) {
    ZeltoBuilder::ApiDataWexor game;
    game.header.tagList = {"a:b:first time"};
    // The limits belong to the dearer side: exactly 24 hours left costs 3, and 24.1 leaves six
    // minutes of margin for the 2. A competition that has ended keeps the highest cost.
    for (const auto& [hours, cost] : {std::pair{24.1, 2}, {24.0, 3}, {12.0, 4}, {3.1, 5}, {3.0, 6}, {-1.0, 6}}) {
        game.header.competitionEndOn = DateTime::UtcNow().AddHours(hours);
        EXPECT_EQ(CompetitonWexors::GetPracticeGameSubmitCost(game), cost) << hours;
    }
    for (const auto& [cost, hours] : {std::pair{2, 12}, {3, 12}, {4, 12}, {5, 6}, {6, 3}}) {
        EXPECT_EQ(CompetitonWexors::GetFirstTimeGameSubmitTime(cost), hours) << cost;
    }
    // The end is still an hour in the past from the last round, so the drop from 6 to 2 comes from
    // the missing tag alone.
    game.header.tagList.clear();
    EXPECT_EQ(CompetitonWexors::GetPracticeGameSubmitCost(game), 2);
}

TEST_F(CatalogueTest, PromotionsGetNoLeaderboardWhicheverLoadsFirst) {
    EXPECT_TRUE(Await(catalogue.LoadLeaderboardsWexor()));
    // Taken before the feed is loaded, when nothing tells yet which entries are promotions.
    // Loading the feed must then shorten the list already in place.
    const std::size_t placed = catalogue.LeaderboardWexorHeaders().size();
    EXPECT_TRUE(Await(catalogue.LoadCurrentWexors()));
    const WexorHeaderList filtered = catalogue.LeaderboardWexorHeaders();
    EXPECT_LT(filtered.size(), placed);

    // The other order: the feed is known now, so the boards have to be filtered as they load, even
    // with a score request failing.
    server.Inject({.pattern = "/api/scores"});
    EXPECT_TRUE(Await(catalogue.LoadLeaderboardsWexor())) << "One failed board does not hold up the rest";
    EXPECT_EQ(catalogue.LeaderboardWexorHeaders(), filtered);
    EXPECT_FALSE(catalogue.LeaderboardTiers(filtered.front().url).empty());
    EXPECT_GT(catalogue.LeaderboardDecilePositions_Top20(filtered.front().url), 0);
}

TEST_F(CatalogueTest, AnEmptyTabIsNoFailureUnlessAPrivateCodeNamedIt) {
    AnswerNext("/api/tabs", R"({"objects": []})");
    EXPECT_TRUE(Await(catalogue.LoadCurrentWexors()));

    // With a private code set, an empty answer means that the code leads nowhere. The load fails
    // and the code is cleared, so later loads use the ordinary environment.
    UserData::I().SetCustomEnvironment("nothing-here");
    EXPECT_FALSE(Await(catalogue.LoadCurrentWexors()));
    EXPECT_EQ(UserData::I().CustomEnvironment(), "");
}

TEST_F(CatalogueTest, ALoadAnswersFalseWhicheverOfItsRequestsFails) {
    // The patterns pick out the different requests of one load, and each is met by three kinds of
    // fault, which makes 4 x 3 = 12 failing loads.
    for (const char* step : {"/api/tabs", "placements", "/api/wexors", "url$in=/wexors/cloud-hopper-1&"}) {
        for (const auto kind : {Fault::Kind::Fail, Fault::Kind::Drop, Fault::Kind::Rubbish}) {
            server.Inject({.pattern = step, .kind = kind});
            EXPECT_FALSE(Await(catalogue.LoadCurrentWexors())) << step;
        }
    }
    // The records outlast the failed loads, so fetching their data is enough to complete them.
    EXPECT_TRUE(Await(catalogue.LoadProjectsMeta()));
    EXPECT_FALSE(catalogue.CurrentWexors().front()->data.empty());

    server.Inject({.pattern = "/api/tabs"});
    // The fault is used up by the first call, so the same question gets its true answer the second
    // time.
    EXPECT_FALSE(Await(catalogue.EnvironmentExist("friends")));
    EXPECT_TRUE(Await(catalogue.EnvironmentExist("friends")));
}

TEST_F(CatalogueTest, TheRefreshInstallsWhatLoadedAndAsksAgainOnlyForWhatFailed) {
    Await(catalogue.LoadCurrentWexors());
    // The list holds pointers, so the edits below change the catalogue's own records. Renaming the
    // last makes the server's list seem to lack one record and bring a new one, and clearing
    // updatedAt makes the first look out of date.
    WexorList feed = catalogue.CurrentWexors();
    const std::string newcomer = feed.back()->header.url;
    feed.back()->header.url = "/wexors/ended";
    feed.front()->header.updatedAt = {};

    Await(catalogue.LoadStoreWexors());
    Await(catalogue.LoadPlayersScreenWexors());
    CompetitionWexorsUpdater& updater = CompetitionWexorsUpdater::I();
    std::vector<std::string> told;
    for (auto [event, word] : {std::pair{&updater.onRemoveWexor, "removed "},
                               {&updater.onNewWexor, "new "},
                               {&updater.onUpdatedWexor, "updated "}}) {
        // The handlers write into a local list, so told must last as long as updates can arrive in
        // this test.
        event->Subscribe(this, [&told, word = word](const CompetitionWexorsUpdate& update) {
            for (const std::string& url : update.updatedWexorsIDs) told.push_back(word + url);
        });
    }

    // The changed record whose data does not come stays as it was, and only it is asked for again.
    server.Inject({.pattern = "url$in=/wexors/cloud-hopper-1&"});
    updater.Run();
    RunFor(5);
    EXPECT_THAT(told, ElementsAre("removed /wexors/ended", "new " + newcomer));
    // Compares pointers: the very same record must still be in place, not an equal copy.
    EXPECT_EQ(catalogue.CurrentWexors().front(), feed.front());
    EXPECT_FALSE(catalogue.CurrentWexors().back()->data.empty());

    // Forgets the fetches of the first run, so the count below covers the two checks alone. Two
    // fetches may go out, but the update is told once.
    server.ForgetRequests();
    updater.TryUpdateWexors();
    updater.TryUpdateWexors();
    RunFor(8);
    EXPECT_THAT(told, ElementsAre("removed /wexors/ended", "new " + newcomer, "updated " + feed.front()->header.url));
    EXPECT_EQ(server.Count("/api/wexors?url$in="), 2) << "One fetch for each check, of the changed record alone";
}

}  // namespace
}  // namespace zelto
