/*
 * Journey tests that open the competition, stage and tournament boards in the running app and
 * check what a player sees. A test shapes the server's documents and the stored preferences first,
 * then launches to the lobby, opens a window and reads rows and labels back from the node tree.
 * Faults are injected after the launch to hold back or fail chosen requests, and clearing them
 * lets late replies reach a screen that has since moved on. The stage and tournament boards are
 * instead handed their reply as JSON text, so edge cases can be fed to them directly.
 */
#include "app/common/catalogue/CompetitonWexors.h"
#include "app/common/tiles/LobbyTile.h"
#include "app/competitions/leaderboards/ArcadeLeaderboardScreen.h"
#include "app/competitions/leaderboards/ArcadeTournamentLeaderboardScreen.h"
#include "app/competitions/leaderboards/BoardRow.h"
#include "app/competitions/leaderboards/LeaderboardPages.h"
#include "app/competitions/leaderboards/LeaderboardScreen.h"
#include "app/competitions/leaderboards/TierPrizes.h"
#include "foundation/Localization.h"
#include "platform/core/Format.h"
#include "platform/core/Preferences.h"
#include "platform/widgets/Label.h"
#include "server/UserData.h"
#include "server/backend/GamesparksManager.h"
#include "support/app/JourneyTest.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

using sandbox::Fault;
using Names = std::vector<std::string>;

constexpr const char* kCloudHopper = "/wexors/cloud-hopper-1";
constexpr const char* kBrickStorm = "/wexors/brick-storm-1";
constexpr const char* kQuickTap = "/wexors/quick-tap-1";

class LeaderboardsTest : public JourneyTest {
protected:
    // Runs before each test body, so a test that needs another kind of player overwrites the
    // stored preferences before it launches.
    LeaderboardsTest() { StoreSignedInPlayer("hopscotch"); }

    static LeaderboardScreen& Board() { return *Windows::Get<LeaderboardScreen>("LeaderboardScreen"); }

    /// Opens a competition's page, as a player who has seen the hint.
    void OpenBoard(const std::string& url) {
        // Set before the window opens; otherwise the hint would come up over the page under test.
        UserData::I().leaderboardHintShowed = true;
        ZeltoBuilder::ApiDataWexor wexor;
        wexor.header.url = url;
        // The lookup gets a competition with nothing but its url filled in, and the index is set
        // before opening so that the screen comes up on that page.
        Board().SetIndex(CompetitonWexors::I().GetWexorLeaderboardIndex(wexor));
        Windows::Open("LeaderboardScreen");
        WaitForWindow("LeaderboardScreen");
        Settle();
    }

    // Settles after the tap, so replies that are not held back have arrived when it returns. A
    // test that must act while a request is still under way calls ui.Tap itself.
    void Tap(const std::string& target) {
        ui.Tap(target);
        ui.Settle();
        Settle();
    }

    std::vector<BoardRow*> Rows(const std::string& list = "pages") {
        return ui.Get(list).GetComponentsInChildren<BoardRow>();
    }

    Names NamesIn(const std::string& list) {
        Names names;
        for (const BoardRow* row : Rows(list)) names.push_back(row->UserName());
        return names;
    }

    /// The text of one of a row's labels; empty while that is hidden.
    static std::string TextOf(const BoardRow* row, const std::string& label) {
        // Only active nodes are searched, so an expected empty string passes both for a hidden
        // label and for a visible one without text.
        Node* node = row->GetNode().FindDescendant(label, Search::ActiveOnly);
        return node ? node->GetComponent<Label>()->PlainText() : "";
    }

    /// The stored score of a place on a board where the highest wins.
    int ScoreAt(const std::string& url, int place) {
        // Places count from 1 and the array from 0, so place 2 reads element 1. The board must
        // hold at least that many scores.
        return server.Documents("scores", "wexor.href=" + url + "&_sort=-value")[place - 1]["value"].AsInt();
    }
};

/// A backend reply whose members are these places and names.
std::string BackendBoard(const std::vector<std::pair<int, std::string>>& places) {
    // Members are keyed by the place as text, and the score falls as the place grows: place 4
    // becomes key "4" with score 996. The player's entry is left empty.
    Json board;
    for (const auto& [place, name] : places) {
        board.Set(ToText(place), Json::Object({{"userName", name}, {"score", 1000 - place}}));
    }
    return Json::Object({{"leaderboard", board}, {"playerEntry", Json::Object()}}).Dump();
}

TEST_F(LeaderboardsTest, AFullBoardShowsPrizesAndThePlayersOwnRow) {
    // One point above the present second place, which puts the player second as long as the leader
    // is ahead by more than that point.
    const int score = ScoreAt(kCloudHopper, 2) + 1;
    server.AddScore(player.id, kCloudHopper, 5);
    // A second, better score on the same board: the footer must show this one and not the 5, and
    // the profile must still count one game played.
    server.AddScore(player.id, kCloudHopper, score);
    // The "[wide]" prefix must be gone from the title on the page.
    server.Patch("wexors", "cloud-hopper-1", R"({"name": "[wide]Cloud Hopper", "description": ""})");
    LaunchToLobby();
    OpenBoard(kCloudHopper);
    Snapshot("LeaderboardScreen");

    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 99);
    EXPECT_EQ(ui.Text("LeaderboardScreen/titleText"), "Cloud Hopper");
    EXPECT_EQ(ui.Text("gameTypeText"), "MAIN GAME");
    EXPECT_EQ(ui.Text("scoresTop20Text"), Format(Localization::GetString("lbl_score_for_top_20"),
                                                 CompetitonWexors::I().LeaderboardDecilePositions_Top20(kCloudHopper)));
    EXPECT_FALSE(ui.Shows("fetchingScoresText"));
    EXPECT_EQ(TextOf(rows[0], "prizeTextMesh"), "$100.00");
    EXPECT_NE(rows[0]->ImageUrl(), "");
    EXPECT_EQ(rows[1]->UserName(), "hopscotch");
    EXPECT_EQ(TextOf(rows[98], "numberText"), "99.");
    EXPECT_EQ(TextOf(rows[98], "prizeTextMesh"), "");
    // The texts come in the order place, letter, name, prize and score.
    EXPECT_EQ(ui.Texts("footerItem"), (Names{"2.", "H", "hopscotch", "$50.00", ToText(score)}));

    ui.Tap(*rows[1]->GetNode().Find("Player"));
    WaitForWindow("UserProfilePanel");
    Settle();
    Snapshot("UserProfilePanel-own");
    EXPECT_EQ(ui.Text("gamesPlayedText"), "1");
    EXPECT_FALSE(ui.Shows("UserProfilePanel/btn_follow"));
}

TEST_F(LeaderboardsTest, OnATimeBoardTheLowestWinsAndAnEntryWithoutAResultIsLeftOut) {
    // Empties the board, so the entries added below are the only ones on it.
    server.Remove("scores", std::string("wexor.href=") + kQuickTap);
    // Zero does not count as a time. If it did, the player would lead the board; instead 65 beats
    // 120 and gives second place behind the 9 seconds of r3.
    for (const int seconds : {0, 120, 65}) server.AddScore(player.id, kQuickTap, seconds);
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, and the row is expected to read "02:05".
    server.AddScore("r1", kQuickTap, 3725);
    server.AddScore("r2", kQuickTap, -1);
    server.Patch("users", "r3", R"({"handle": "<b>a_name_of_thirty_letters_ok"})");
    server.AddScore("r3", kQuickTap, 9);
    LaunchToLobby();
    OpenBoard(kQuickTap);
    Snapshot("LeaderboardScreen-time");

    const auto rows = Rows();
    ASSERT_EQ(NamesIn("pages"), (Names{"<b>a_name_of_thirty_letters_ok", "hopscotch", "pixelpilot"}));
    // The tag in the name has to appear as typed and the long name uncut, so the label's plain
    // text must equal the stored name.
    EXPECT_EQ(TextOf(rows[0], "userText"), rows[0]->UserName());
    EXPECT_EQ(TextOf(rows[1], "scoreText"), "01:05");
    EXPECT_EQ(TextOf(rows[2], "scoreText"), "02:05");
    EXPECT_EQ(ui.Text("footerItem/numberText"), "2.");
    EXPECT_TRUE(ui.Shows("lbl_board_empty"));
}

TEST_F(LeaderboardsTest, TheHintShowsOnceAndPagingWrapsThroughTheMonthPage) {
    LaunchToLobby();
    // Opened directly because OpenBoard marks the hint as already seen.
    Windows::Open("LeaderboardScreen");
    WaitForWindow("LeaderboardHint");
    Snapshot("LeaderboardHint");
    Tap("btn_got_it");
    EXPECT_FALSE(ui.Shows("footerItem"));

    // The screen starts at index 0, so stepping back wraps to the month page at the other end.
    Tap("Prev");
    Snapshot("LeaderboardScreen-month");
    const Json winners = server.Documents("users", "_sort=-achievements.thirty_day_earnings");
    EXPECT_EQ(ui.Text("LeaderboardScreen/titleText"), "Top winners");
    EXPECT_FALSE(ui.Shows("btn_board_following"));
    EXPECT_EQ(Rows().at(0)->UserName(), winners[0]["handle"].AsString());
    // Winners without earnings must not pad the end of the list.
    EXPECT_NE(TextOf(Rows().back(), "prizeTextMesh"), "$0.00");

    Tap("Next");
    EXPECT_EQ(Board().Index(), 0);
    EXPECT_FALSE(Windows::IsOpen("LeaderboardHint"));
    Tap("LeaderboardScreen/Back");

    // This competition's lookup leads to the month page rather than to a page of its own.
    OpenBoard("/wexors/promo-1");
    EXPECT_TRUE(Board().IsMonth());
}

TEST_F(LeaderboardsTest, APageIsBuiltAheadOfItsShowingUnderATitleWithoutMarkup) {
    server.Patch("wexors", "cloud-hopper-1", R"({"name": "<b>Cloud Hopper"})");
    LaunchToLobby();
    EXPECT_FALSE(Board().Inited());
    // Builds the pages while the window is still closed. The rows must be ready afterwards, yet
    // the hint must wait for a real opening.
    Board().Init();
    Settle();
    EXPECT_TRUE(Board().Inited());
    const auto pages = Windows::Get<LeaderboardPages>("LeaderboardScreen");
    EXPECT_EQ(pages->GetLeaderboardItems(kCloudHopper, false).size(), 99);
    EXPECT_FALSE(Windows::IsOpen("LeaderboardHint"));

    OpenBoard(kCloudHopper);
    // Unlike the "[wide]" prefix, an angle-bracket tag is kept and shown as plain characters.
    EXPECT_EQ(ui.Text("LeaderboardScreen/titleText"), "<b>Cloud Hopper");
}

TEST_F(LeaderboardsTest, AnUnverifiedPlayerGetsNoMonthPageAndNoProfiles) {
    // Replaces what the fixture's constructor stored, and has to happen before the launch for the
    // app to start as this player.
    Service<Preferences>().SetString("userToken", "");
    Service<Preferences>().SetInt("IsVerificationSkipped", 1);
    Service<Preferences>().SetString("lang", "ru");
    LaunchToLobby();
    OpenBoard(kCloudHopper);
    Tap("Prev");
    Snapshot("LeaderboardScreen-russian");
    // Cloud Hopper is at index 0, so stepping back would normally land on the month page. Here
    // that index is skipped in both directions: back goes to the one before it, and forward
    // returns to 0.
    EXPECT_EQ(Board().Index(), LeaderboardScreen::MonthIndex() - 1);
    Tap("Next");
    EXPECT_EQ(Board().Index(), 0);

    Tap("pages/" + Rows().at(0)->UserName());
    EXPECT_FALSE(Windows::IsOpen("UserProfilePanel"));
}

TEST_F(LeaderboardsTest, AFeedTileOpensItsOwnPageWithoutTheTopBar) {
    server.Remove("tournaments", "");
    server.Remove("banners", "");
    LaunchToLobby();
    // The tile opens the window without OpenBoard, so the hint has to be marked as seen here.
    UserData::I().leaderboardHintShowed = true;
    Tap("TabBar/Compete");
    // Climbs from the title to its tile and then down to that tile's own button, since a search by
    // button name alone could find another tile's.
    auto* tile = ui.Get("FeedTab/Brick Storm").GetComponentInParent<LobbyTile>();
    ui.Tap(*tile->GetNode().FindDescendant("Leaderboard"));
    WaitForWindow("LeaderboardScreen");
    EXPECT_EQ(ui.Text("LeaderboardScreen/titleText"), "Brick Storm");
    EXPECT_FALSE(ui.Shows("TopBar"));
    Tap("LeaderboardScreen/Back");
    EXPECT_TRUE(ui.Shows("TopBar"));
}

TEST_F(LeaderboardsTest, LateAndFailedRepliesLeaveThePageOnShowAlone) {
    // Gives the player a score on this board, so a late reply would have something to put in the
    // footer that must stay hidden.
    server.AddScore(player.id, kCloudHopper, 7);
    server.Patch("wexors", "brick-storm-1", R"({"description": ""})");
    LaunchToLobby();
    // Holds three score requests open. The rows must be there all the same, with the fetching text
    // shown meanwhile.
    server.Inject({.pattern = "/api/scores", .kind = Fault::Kind::Hang, .times = 3});
    OpenBoard(kCloudHopper);
    EXPECT_EQ(Rows().size(), 99);
    EXPECT_TRUE(ui.Shows("fetchingScoresText"));

    Tap("Prev");
    const Names winners = NamesIn("pages");
    // Lets the held replies through while the month page is showing; they belong to the page that
    // was left and must not change its rows or footer.
    server.ClearFaults();
    Settle();
    EXPECT_EQ(NamesIn("pages"), winners);
    EXPECT_FALSE(ui.Shows("footerItem"));

    // Every request now fails. The page still has its 40 rows, and the fetching text must go away
    // on failure just as on success.
    server.Inject({.pattern = "/api/", .times = Fault::kAlways});
    OpenBoard(kBrickStorm);
    EXPECT_EQ(Rows().size(), 40);
    EXPECT_FALSE(ui.Shows("fetchingScoresText"));
    EXPECT_EQ(ui.Get<Label>("scoresTop20Text").Text(), "");  // No statistics, so no count of players either.
}

TEST_F(LeaderboardsTest, APlayerIsOpenedFollowedAndSeenOnTheFollowingTab) {
    LaunchToLobby();
    OpenBoard(kCloudHopper);
    const auto rows = Rows();
    // Copied as strings, because they are compared after the lists have been switched and rebuilt.
    const std::string third = rows[2]->UserName(), fifth = rows[4]->UserName();
    Tap("btn_board_following");
    Snapshot("LeaderboardScreen-nobody-followed");
    EXPECT_TRUE(ui.Shows("lbl_board_no_friends"));

    Tap("btn_board_everyone");
    // Keeps the first follow request open so that the second tap lands while it is pending. ui.Tap
    // is used because Tap would settle in between, and the count of 1 shows that the second tap
    // sent nothing.
    server.Inject({.pattern = "POST /api/follows", .kind = Fault::Kind::Hang});
    for (int tap = 0; tap < 2; ++tap) ui.Tap(*rows[4]->GetNode().FindDescendant("followButton"));
    server.ClearFaults();
    Settle();
    EXPECT_EQ(server.Count("POST /api/follows"), 1);
    Tap("pages/" + third);
    EXPECT_EQ(ui.Text("UserProfilePanel/nameText"), third);
    Snapshot("UserProfilePanel");
    // Makes the next follow fail: the first tap must leave the panel unchanged, and the second tap
    // succeeds. With the fifth player's follow that makes two documents.
    server.Inject({.pattern = "POST /api/follows"});
    Tap("UserProfilePanel/btn_follow");
    EXPECT_FALSE(ui.Shows("youFollowText"));
    Tap("UserProfilePanel/btn_follow");
    EXPECT_EQ(ui.Text("youFollowText"), third);
    Snapshot("UserProfilePanel-followed");
    Tap("UserProfilePanel/Close");
    EXPECT_EQ(server.Documents("follows").Size(), 2);
    // Following from the profile panel must also update the row on the everyone list.
    EXPECT_TRUE(rows[2]->GetNode().FindDescendant("followingText")->IsActive());

    Tap("btn_board_following");
    Snapshot("LeaderboardScreen-following");
    // Board order decides here, not the order of following: the fifth player was followed first
    // but is listed second.
    ASSERT_EQ(NamesIn("pages"), (Names{third, fifth}));
    EXPECT_EQ(TextOf(Rows()[0], "numberText"), "1.");
    // The number is counted anew among followed players, but the prize remains that of the place
    // on the full board, so "1." stands beside $25.00 and not $100.00.
    EXPECT_EQ(TextOf(Rows()[0], "prizeTextMesh"), "$25.00");

    Tap("pages/" + third);
    Tap("UserProfilePanel/btn_unfollow");
    Tap("UserProfilePanel/Close");
    EXPECT_EQ(NamesIn("pages"), Names{fifth});
}

TEST_F(LeaderboardsTest, LateRepliesForOnePlayerDoNotFillTheNextPlayersPanel) {
    LaunchToLobby();
    OpenBoard(kBrickStorm);
    RunFor(1);
    const Names names = NamesIn("pages");
    // Holds the next two requests, which are those of the first player's panel, so the second
    // player's panel can fill while they are pending.
    server.Inject({.pattern = "/api/", .kind = Fault::Kind::Hang, .times = 2});
    Tap("pages/" + names[0]);
    EXPECT_EQ(ui.Text("UserProfilePanel/nameText"), "");
    Tap("UserProfilePanel/Close");
    Tap("pages/" + names[1]);
    // Taken before the held replies are released; the same texts afterwards show that nothing of
    // the first player leaked in.
    const Names shown = ui.Texts("UserProfilePanel");

    server.ClearFaults();
    Settle();
    EXPECT_EQ(ui.Text("UserProfilePanel/nameText"), names[1]);
    EXPECT_EQ(ui.Texts("UserProfilePanel"), shown);
}

TEST_F(LeaderboardsTest, AStageBoardShowsItsPodiumAndNothingOfTheBoardBefore) {
    LaunchToLobby();
    const auto board = Windows::Get<ArcadeLeaderboardScreen>("ArcadeLeaderboardScreen");
    // An empty reply must not open the window at all.
    board->ShowArcadeLeaderboard("Nothing", nullptr, "");
    EXPECT_FALSE(Windows::IsOpen("ArcadeLeaderboardScreen"));

    const std::string reply = Await(GamesparksManager::I().GetLeaderboard("1")).json;
    board->ShowArcadeLeaderboard("Cloud Hopper", nullptr, reply);
    WaitForWindow("ArcadeLeaderboardScreen");
    Settle();
    Snapshot("ArcadeLeaderboardScreen");
    const Names names = NamesIn("itemContainer");
    ASSERT_EQ(names.size(), Json::Parse(reply)["leaderboard"].Size());
    // The podium repeats the first three names of the list, so the reply needs at least three
    // members.
    EXPECT_EQ(NamesIn("Podium"), Names(names.begin(), names.begin() + 3));

    std::vector<std::pair<int, std::string>> crowd;
    // More places than the board shows: of the 150, only 100 become rows.
    for (int place = 1; place <= 150; ++place) crowd.emplace_back(place, ToText(place));
    board->ShowArcadeLeaderboard("Crowd", nullptr, BackendBoard(crowd));
    EXPECT_EQ(Rows("itemContainer").size(), 100);

    // Reading stops at the first missing place, so "cy" at 4 is dropped when 3 is absent. A name
    // found twice keeps its later place, so "ann" at 1 and 3 comes after "bob". A reply without a
    // board gives no rows.
    const std::pair<std::string, Names> cases[] = {
        {BackendBoard({{1, "ann"}, {2, "bob"}, {4, "cy"}}), {"ann", "bob"}},
        {BackendBoard({{1, "ann"}, {2, "bob"}, {3, "ann"}}), {"bob", "ann"}},
        {"{}", {}},
    };
    // The same open window is reused for each reply, so rows left over from the one before would
    // show up as extra names.
    for (const auto& [json, expected] : cases) {
        board->ShowArcadeLeaderboard("Other", nullptr, json);
        EXPECT_EQ(NamesIn("itemContainer"), expected) << json;
    }
    EXPECT_EQ(NamesIn("Podium"), Names{});
}

TEST_F(LeaderboardsTest, ATournamentBoardShowsTiersAndThePlayersEntry) {
    LaunchToLobby();
    const auto board = Windows::Get<ArcadeTournamentLeaderboardScreen>("ArcadeTournamentLeaderboardScreen");
    const Json tiers = server.Document("tournaments", "sky-cup-1")["tiers"];
    // Kept as a value that can be changed, because the player's entry is added to it for the
    // second showing.
    Json reply = Json::Parse(Await(GamesparksManager::I().GetTournamentLeaderboard("sky-cup-1")).json);
    board->ShowArcadeLeaderboard("sky-cup-1", "Sky Cup", reply.Dump(), tiers);
    WaitForWindow("ArcadeTournamentLeaderboardScreen");
    Settle();

    const auto rows = Rows("itemContainer");
    ASSERT_EQ(rows.size(), 60);
    EXPECT_EQ(TextOf(rows[0], "tierText"), "Tier 1");
    // Index 9 is place 10, the last of tier 3; place 11 already belongs to tier 4, and place 60
    // lies beyond the tiers and has no label.
    EXPECT_EQ(TextOf(rows[9], "tierText"), "Tier 3");
    EXPECT_EQ(TextOf(rows[10], "tierText"), "Tier 4");
    EXPECT_EQ(TextOf(rows[59], "tierText"), "");
    // The reward is the same in both calls, so the icon key depends on the first argument as well.
    EXPECT_EQ(TierPrizes::GetTierIconKey(2, tiers[2]["reward"]), "prize-box-gold");
    EXPECT_EQ(TierPrizes::GetTierIconKey(3, tiers[2]["reward"]), "prize-gems-tickets");
    EXPECT_FALSE(ui.Shows("playerItem"));

    // Rank 104 lies outside the 60 listed rows, so the player's item has to be filled from this
    // entry and not from a row.
    reply.Set("playerEntry", Json::Object({{"rank", 104}, {"score", 12}, {"userName", "hopscotch"}}));
    board->ShowArcadeLeaderboard("sky-cup-1", "Sky Cup", reply.Dump(), tiers);
    RunFrame();
    Snapshot("ArcadeTournamentLeaderboardScreen");
    EXPECT_EQ(ui.Texts("playerItem"), (Names{"104.", "H", "hopscotch", "12"}));
}

}  // namespace
}  // namespace zelto
