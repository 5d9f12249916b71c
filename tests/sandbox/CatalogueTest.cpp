/*
 * Checks the lists of games, the queries, the pictures and the small services that the sandbox
 * answers over HTTP. Each test gets its own server from the base fixture and moves that server's
 * clock with Advance instead of waiting. RunningGames follows the links a client would, from an
 * environment to its tab, to the tab's placements, to the games, while Ids reduces a query to the
 * ids in the order served.
 */
#include <regex>

#include "sandbox/SandboxTest.h"
#include "sandbox/core/Text.h"
#include "sandbox/core/Time.h"

namespace sandbox {
namespace {

using testing::ElementsAre;

class CatalogueTest : public SandboxTest {
protected:
    /// The games that a client lists for an environment.
    Json RunningGames(const std::string& environment) const {
        // The heaviest tab wins, since the list is sorted by falling weight. Without a tab, at(0)
        // throws and the test fails there.
        const std::string tab =
            Objects("tabs?_limit=50&_sort=-weight&_user_agent=x&environments_list=" + environment).at(0).at("url");
        const std::string now = FormatTime(std::chrono::floor<Time::duration>(server->Now()));
        Json games = Json::array();
        for (const Json& placement : Objects("placements?_sort=-weight&tab.href=" + tab)) {
            const Json game =
                Objects("wexors?_exclude=app_data&url=" + placement["wexor"]["href"].get<std::string>()).at(0);
            // Times are compared as text, which works only while both sides share one fixed-width
            // format. The window is half open: a game that ends exactly now is out, and one that
            // starts now is in.
            if (game["competition_start_on"] <= now && game["competition_end_on"] > now) games.push_back(game);
        }
        return games;
    }

    std::vector<std::string> Ids(const std::string& query) const {
        std::vector<std::string> ids;
        for (const Json& object : Objects(query)) ids.push_back(object.at("_id"));
        return ids;
    }
};

TEST_F(CatalogueTest, EveryKindOfTileRunsNowAndAMonthLater) {
    for (int month = 0; month < 2; ++month) {
        std::set<std::string> tags;
        for (const Json& game : RunningGames("Lobby")) {
            // A set, so that several games with the same first tag count as one kind.
            tags.insert(game["tags_list"][0]);
            EXPECT_THAT(game["updated_at"].get<std::string>(),
                        testing::MatchesRegex(R"([0-9-]{10}T[0-9:]{8}\.[0-9]{6})"));
        }
        EXPECT_EQ(tags.size(), 7);
        EXPECT_EQ(RunningGames("store_2").size(), 8);
        EXPECT_EQ(RunningGames("contacts").size(), 2);
        EXPECT_EQ(RunningGames("friends").size(), 1);
        EXPECT_EQ(Event("GET_TOURNAMENTS_AND_BANNERS")["activeTournaments"].size(), 2);
        // The second pass thus sees the catalogue 30 days on, and the check after the loop sees it
        // 60 days on.
        server->Advance(30 * 24h);
    }
    EXPECT_EQ(Objects("wexors?url=/wexors/cloud-hopper-1").size(), 1) << "ended games stay";
}

TEST_F(CatalogueTest, AGameCarriesItsProjectAsTextUnlessExcluded) {
    const Json game = Objects("wexors?url$in=/wexors/cloud-hopper").at(0);
    EXPECT_EQ(game["name"], "Cloud%20Hopper");
    // The project is a string that holds JSON, hence the second parse.
    EXPECT_TRUE(Json::parse(game["app_data"].get<std::string>()).contains("Scenes"));
    const Json header = Objects("wexors?_exclude=app_data,tags_list&url=/wexors/cloud-hopper").at(0);
    EXPECT_FALSE(header.contains("app_data") || header.contains("tags_list"));
}

TEST_F(CatalogueTest, QueriesFilterSortAndPage) {
    // The order asked for does not matter, and the empty item after the last comma matches
    // nothing.
    EXPECT_THAT(Ids("users?url$in=/users/r2,/users/r1,"), ElementsAre("r1", "r2"));
    EXPECT_THAT(Ids("users?_sort=-created_at&_limit=2&_skip=1&created_on$in=competition_side,competition_ios"),
                ElementsAre("r1", "r2"));
    // The plus is sent as %2b because a bare one commonly decodes to a space in a query.
    EXPECT_THAT(Ids("users?_sort=%2bcreated_at&_limit=1"), ElementsAre("r150"));
    EXPECT_EQ(Ids("users").size(), 151);
    // A filter with an empty value selects nothing, rather than being ignored and selecting
    // everything. The last one decodes to a handle with a quote in it, which is compared as plain
    // text.
    for (const char* nothing : {"users?url$in=", "users?handle=", "scores?user.href=", "assets?url$in=/assets/none",
                                "users?handle=x%27%20OR%201--"}) {
        EXPECT_THAT(Ids(nothing), testing::IsEmpty()) << nothing;
    }
    for (const char* malformed :
         {"_limit=many", "_skip=-1", "_sort=a%27b", "handle$like=a", "a..b=1", "_exclude=%5B0", "handle=%ff"}) {
        EXPECT_EQ(Get(std::string("/api/users?") + malformed).status, 400) << malformed;
    }
}

TEST_F(CatalogueTest, EveryPictureThatIsNamedIsServed) {
    const std::string everything = server->Find("wexors") + server->Find("assets", "asset_type=frame") +
                                   server->Find("users", "_limit=3") + Event("GET_CONFIGS_AND_INFOS_4").dump() +
                                   Event("GET_TOURNAMENTS_AND_BANNERS").dump() + Event("GET_MESSAGES_HISTORY").dump();
    const std::regex address(R"(/storage/[\w.-]+)");
    // The iterators refer to both the text and the expression, so both must be named variables
    // that outlive them. The set fetches a path once, however often it is named.
    const std::set<std::string> paths(std::sregex_token_iterator(everything.begin(), everything.end(), address), {});
    EXPECT_GT(paths.size(), 40);
    for (const auto& path : paths) EXPECT_TRUE(Get(path).text.starts_with("\x89PNG")) << path;
    // The escaped slashes decode to a path that leaves the storage folder.
    EXPECT_EQ(Get("/storage/..%2Fdata%2Fworld.json").status, 404);
}

TEST_F(CatalogueTest, TheSmallServicesAnswer) {
    for (const char* path : {"/probe", "/tr?id=1&ev=x", "/com-tos", "/com-privacy", "/com-rules", "/android-redirect"})
        EXPECT_EQ(Get(path).status, 200) << path;
    EXPECT_EQ(Get("/rates/latest?base=USD&symbols=USD,GBP,CAD,RUB,INR").Body()["rates"].size(), 5);
    EXPECT_LE(Objects("client_version?client=competition_side").at(0)["version"], 472);
}

}  // namespace
}  // namespace sandbox
