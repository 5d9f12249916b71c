/*
 * Leads a signed-in player through the tournament tab, practice and official runs, the score
 * window and the leaderboard. The constructor prepares a tiny game and the player but does not
 * launch, so a test can still change tournaments or balances on the server first. Tiles are looked
 * up by names that NameTiles() gives them, which has to be done again after each return to the
 * lobby. Faults injected into the entry and score events are judged by the number of requests and
 * by the token balance, which starts at 60 and falls by 10 with each entry to Sky Cup.
 */
#include "app/competitions/play/PlayManager.h"
#include "app/lobby/LobbyScreen.h"
#include "app/lobby/tiles/ArcadeTournamentTab.h"
#include "platform/widgets/Label.h"
#include "server/backend/GamesparksConfigUpdater.h"
#include "server/backend/GamesparksCurrencyHelper.h"
#include "support/app/JourneyTest.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

using namespace GamesparksCurrencyHelper;
using namespace WindowNames;
using namespace std::chrono_literals;
using sandbox::Fault;
using testing::ElementsAre;
using testing::StartsWith;

constexpr const char* kEntry = "PLAY_TOURNAMENT";
constexpr const char* kOfficialScore = "SEND_TOURNAMENT_SCORE";
// The fraction tells the two displays apart: the score window shows 4321.7, while the board holds
// 4321, cut off and not rounded up to 4322.
constexpr float kWinningScore = 4321.7f;  // Within what a run of Cloud Hopper can make.

class TournamentTest : public JourneyTest {
protected:
    TournamentTest() {
        ServeTinyGame(kWinningScore);
        StoreSignedInPlayer();
    }

    void LaunchToTournaments() {
        LaunchToLobby();
        ui.Tap("TabBar/btn_tab_tournaments");
        NameTiles();
    }

    // Looks the lobby up at each call, so no reference to the tab is kept across a run, which
    // leaves the lobby for another scene.
    static ArcadeTournamentTab& Tab() { return LobbyScreen::Find()->GetTournamentTab(); }

    /// Names each tile after its title, so that `ui` can look into it, and answers the titles from the top down.
    static std::vector<std::string> NameTiles() {
        std::vector<std::string> titles;
        for (LobbyTile* tile : Tab().GetNode().GetComponentsInChildren<LobbyTile>(Search::IncludeInactive)) {
            // The title sits under one of two node names, depending on the tile, so the second is
            // tried when the first is absent.
            Node* title = tile->GetNode().FindDescendant("gameNameText");
            if (!title) title = tile->GetNode().FindDescendant("titleText");
            titles.push_back(title->GetComponent<Label>()->Text());
            // "Sky Cup" becomes "Sky Cup tile". The name comes from the label and not from the
            // node, so a repeated call gives the same names.
            tile->GetNode().SetName(titles.back() + " tile");
        }
        return titles;
    }

    void WaitForScore() {
        WaitForWindow(kArcadeTournamentScoreScreen);
        // Lets the requests of the score finish, so that tests can count them right after this
        // returns.
        Settle();
    }

    void PlayOfficialRun() {
        LaunchToLobby();
        // Goes straight into the official run without the tile or its confirmation; the entry is
        // still paid, which takes the tokens from 60 to 50.
        OpenPlayScene(PlayTypes::ArcadeTournament_Official, "sky-cup-1");
        PlayRun();
        WaitForScore();
    }

    void LeaveToTournaments() {
        ui.Tap("exitButton");
        WaitForLobby();
        NameTiles();
    }

    // The balance the server holds, whatever the app shows; ExpectWalletOfServer() is there to
    // compare the two.
    int Tokens() const { return server.Balance(player.id, kTokenCode); }
};

TEST_F(TournamentTest, IsPractisedEnteredScoredAndSeenOnItsLeaderboard) {
    LaunchToTournaments();
    EXPECT_THAT(NameTiles(), ElementsAre("Sky Cup", "Mystery boxes", "Brick Marathon"));
    EXPECT_THAT(ui.Text("Sky Cup tile"), StartsWith("BEST SCORES WIN"));
    EXPECT_THAT(ui.Text("Brick Marathon tile"), StartsWith("TOP CUMULATIVE SCORES WIN"));
    EXPECT_THAT(ui.Texts("Brick Marathon tile/rewardParent"), ElementsAre("5", "25"));
    Snapshot("ArcadeTournamentTab");

    ui.Tap("Sky Cup tile/practicePlayButton");
    // A score of 1 is too low for any tier, while the next run, finished with the default score,
    // reaches tier 1.
    PlayRun(1);
    WaitForScore();
    EXPECT_TRUE(ui.CanTap("TopBar/Backpack"));
    EXPECT_EQ(ui.Text("qualifyTierText"), "Prize tier reached: none");
    EXPECT_FALSE(ui.Shows("officialAgainButton"));
    RunFor(0.5);
    Snapshot("ArcadeTournamentScoreScreen-no-tier");
    ui.Tap("practiceAgainButton");
    // The button has already started the next run, so it only needs finishing.
    FinishRun();
    WaitForScore();
    EXPECT_EQ(ui.Text("qualifyTierText"), "Prize tier reached: 1");
    RunFor(0.5);
    Snapshot("ArcadeTournamentScoreScreen-practice");
    // Practice sends no official score and costs nothing.
    EXPECT_EQ(server.Count(kOfficialScore), 0);
    EXPECT_EQ(Tokens(), 60);
    LeaveToTournaments();

    ui.Tap("Brick Marathon tile/competitionPlayButton");
    ui.Settle();
    // An entry in two currencies, beside what the player holds of each.
    EXPECT_EQ(ui.Text("ArcadeOfficialRunConfirmationScreen/costSummary"), "Costs 5 25 · you have 60 100");
    Snapshot("ArcadeOfficialRunConfirmationScreen-two-costs");
    // Closing the confirmation must not pay the 5 and 25: the balance of 50 checked further down
    // is 60 less the 10 for Sky Cup alone.
    ui.Tap("ArcadeOfficialRunConfirmationScreen/Close");
    ui.Tap("Sky Cup tile/competitionPlayButton");
    ui.Tap("btn_compete_now");
    PlayRun();
    WaitForScore();
    RunFor(0.5);
    Snapshot("ArcadeTournamentScoreScreen");
    EXPECT_EQ(ui.Text("scoreText"), "4321.7");
    EXPECT_EQ(Tokens(), 50);
    EXPECT_TRUE(ui.CanTap("TopBar/Backpack"));
    ExpectWalletOfServer("the entry");
    LeaveToTournaments();
    ExpectWalletOfServer("the return");

    ui.Tap("Sky Cup tile/Leaderboard");
    WaitForWindow(kArcadeTournamentLeaderboardScreen);
    EXPECT_EQ(ui.Text("playerItem"), "1. P player 4321");
}

TEST_F(TournamentTest, ExplainsItsPrizesAndLeadsOnToTheBoard) {
    // Patched before the launch, so the tab loads this tier. Its places need different endings,
    // 11th and 23rd, and its message reward has no amount in the text, where only 12.0k follows
    // the places.
    server.Patch("tournaments", "brick-marathon-1", R"({"tiers": [{"tierStart": 11, "tierEnd": 23, "reward": [
        {"currency": "message_1", "amount": 1}, {"currency": "soft_currency_1", "amount": 12000}]}]})");
    LaunchToTournaments();
    ui.Tap("Sky Cup tile/Prizes");
    WaitForWindow(kPrizeExplanationPanel);
    Snapshot("PrizeExplanationPanel");
    // A tier of a single place is written as one ordinal, not as a range. Amounts in thousands
    // keep three digits: 1.00k here, 12.0k below.
    EXPECT_THAT(ui.Text("tierContent"), StartsWith("1st 25 1.00k 2nd – 3rd 10 500 4th – 10th"));
    ui.Tap("btn_tournament_board");
    ui.Tap("ArcadeTournamentLeaderboardScreen/Back");

    ui.Tap("Brick Marathon tile/Leaderboard");
    ui.Tap("btn_prize_tiers");
    WaitForWindow(kPrizeExplanationPanel);
    EXPECT_EQ(ui.Text("tierContent"), "11th – 23rd 12.0k");
    ui.Tap("PrizeExplanationPanel/Back");

    ui.Tap("btn_about_tournaments");
    WaitForWindow(kUnlockTournamentPopOver);
    Snapshot("UnlockTournamentPopOver");
    ui.Tap("btn_tournaments_go");
    ui.Settle();
    Snapshot("ArcadeTournamentTab-end");
    ui.Tap("btn_secret_game");
    WaitForWindow(kEnterCodePanel);
}

TEST_F(TournamentTest, ATileLeadsToTheStoreAndBackAndOffersOnlyARefreshOnceOver) {
    // One token short of the 10 for Sky Cup but enough for the 5 of Brick Marathon, so only the
    // first tile has to offer more currency.
    server.SetBalance(player.id, kTokenCode, 9);
    LaunchToTournaments();
    EXPECT_TRUE(ui.Shows("Brick Marathon tile/competitionPlayButton"));
    Snapshot("ArcadeTournamentTab-short");
    ui.Tap("Sky Cup tile/moreCurrencyButton");
    ui.Tap("50 TOKENS");
    ui.Tap("btn_payment_buy");
    ui.Tap("StoreTab/closeButton");
    // 9 + 50 bought tokens cover the entry, so the play button is back.
    EXPECT_TRUE(ui.Shows("Sky Cup tile/competitionPlayButton"));

    AdvanceCalendar(31h);
    RunFor(1.1);
    ui.Tap("TabBar/btn_tab_store");
    // The store has a close button when a tile led to it, as above, but not when it is opened from
    // the tab bar.
    EXPECT_FALSE(ui.Shows("StoreTab/closeButton"));
    ui.Tap("TabBar/btn_tab_tournaments");
    EXPECT_EQ(ui.Text("Sky Cup tile/Buttons"), "Refresh");
}

TEST_F(TournamentTest, OrdersByWeightAndLeavesOutWhatIsHiddenOverOrForElsewhere) {
    LaunchToLobby();
    // Tournaments and banners are sorted together by weight: A and B share weight 1, C and D
    // weight 5, and equal weights keep their order, tournaments first. "Hidden" drops out by its
    // flag, "Over" by an end time long past and "Elsewhere" by its placement.
    GamesparksConfigUpdater::I().SetTournamentsAndBannersJson(R"({
        "activeTournaments": [{"title": "C", "weight": 5}, {"title": "A", "weight": 1}, {"title": "D", "weight": 5},
                              {"title": "Hidden", "hidden": true}],
        "activeBanners": [{"title": "B", "weight": 1, "placement": "feed", "endTime": 9999999999},
                          {"title": "Over", "placement": "feed", "endTime": 1},
                          {"title": "Elsewhere", "placement": "arcade", "endTime": 9999999999}]})");
    bool reported = false;
    // The launch has already filled the tab once; its log lines would be counted along with those
    // of this Init().
    ForgetLog();
    // The callback writes to a local variable, so the test must not end before the report has
    // come; the wait sees to that.
    Tab().Init([&reported](ILobbyTab&) { reported = true; });
    WaitUntil([&reported] { return reported; }, "the tab's report");
    EXPECT_THAT(NameTiles(), ElementsAre("A", "B", "C", "D"));
    EXPECT_EQ(Tab().GameTilesInited(), 4);
    std::vector<std::string> counted;
    for (const std::string& line : Logged(LogLevel::Info)) {
        if (const std::size_t at = line.find("gameTilesInited: "); at != std::string::npos)
            counted.push_back(line.substr(at));
    }
    // One line for each tile, rising by one, so no tile is counted twice and the left-out entries
    // are not counted at all.
    EXPECT_THAT(counted,
                ElementsAre("gameTilesInited: 1", "gameTilesInited: 2", "gameTilesInited: 3", "gameTilesInited: 4"));
}

TEST_F(TournamentTest, AScoreIsSentThreeTimesAtMostAndNoTierIsMadeUp) {
    AllowError("response with errors");
    // Four faults: three use up the attempts of the first run's score, and the fourth meets the
    // one further attempt made when another run is asked for.
    server.Inject({.pattern = kOfficialScore, .times = 4});
    PlayOfficialRun();
    EXPECT_EQ(server.Count(kOfficialScore), 3);
    EXPECT_EQ(ui.Text("qualifyTierText"), "");
    EXPECT_FALSE(ui.Shows("scoreEmojiImage"));

    // Another entry would take the waiting score's place: it is tried once more, and nothing is paid.
    ui.Tap("officialAgainButton");
    WaitForWindow(kMessagePanel);
    EXPECT_TRUE(ui.Shows("dsc_last_score_on_its_way"));
    // Still the first run's entry: the second was held back before anything was sent or paid,
    // hence 60 - 10 = 50 tokens.
    EXPECT_EQ(server.Count(kEntry), 1);
    EXPECT_EQ(Tokens(), 50);
    ui.Tap("MessagePanel/btn_ok");
    ui.Settle();

    ui.Tap("officialAgainButton");
    FinishRun(10);
    WaitForScore();
    // Three failed attempts after the run, one at the refused restart, one that delivers the first
    // score at this restart, and one for the second run: 3 + 1 + 1 + 1 = 6.
    EXPECT_EQ(server.Count(kOfficialScore), 6) << "The first run's score, then the second's";
    // The second run made only 10; the tier comes from the first run's better score, which by now
    // has arrived.
    EXPECT_EQ(ui.Text("qualifyTierText"), "Prize tier reached: 1");
    const Json rows = server.Documents("board_rows", "player=" + player.id);
    ASSERT_EQ(rows.Size(), 1);
    EXPECT_EQ(rows[0]["score"].AsInt(), 4321) << "The first run's score is on the board";
    EXPECT_EQ(Tokens(), 40);
}

TEST_F(TournamentTest, AnotherRunWaitsForTheScoreAndIsPaidOnceOrNotStarted) {
    AllowError("response with errors");
    // The score's request stays open, so the tap on the button has to wait for it. The second tap,
    // at the same point, must not queue another entry.
    server.Inject({.pattern = kOfficialScore, .kind = Fault::Kind::Hang});
    PlayOfficialRun();
    ui.Tap("officialAgainButton");
    ui.TapAt(Ui::CentreOf(ui.Get("officialAgainButton")));
    Settle();
    EXPECT_EQ(server.Count(kEntry), 1);
    server.ClearFaults();
    FinishRun();
    WaitForScore();
    // Two entries at 10 each, 60 - 20 = 40: the double tap was paid once.
    EXPECT_EQ(Tokens(), 40);

    server.Inject({.pattern = kEntry, .times = 3});  // A quick failure is tried again at once, three times in all.
    ui.Tap("officialAgainButton");
    WaitForWindow(kMessagePanel);
    EXPECT_TRUE(ui.Shows("dsc_no_connection"));
    EXPECT_FALSE(PlayManager::I().IsRunned());
    ui.Tap("MessagePanel/btn_ok");
    ui.Settle();
    EXPECT_TRUE(ui.CanTap("officialAgainButton"));
    ExpectWalletOfServer("the failed entry");
}

TEST_F(TournamentTest, ARefusedEntrySaysWhichCurrencyIsShort) {
    AllowError("response with errors");
    PlayOfficialRun();
    // Only the server's balance changes; the app still believes in 50 tokens, so the refusal has
    // to come from the server.
    server.SetBalance(player.id, kTokenCode, 5);  // Spent elsewhere: the window still offers another run.
    ui.Tap("officialAgainButton");
    WaitForWindow(kInsufficientFundsPanel);
    EXPECT_TRUE(ui.Shows("lbl_insufficient_funds"));
    EXPECT_FALSE(PlayManager::I().IsRunned());
    Snapshot("ArcadeTournamentScoreScreen-refused");
    ui.Tap("InsufficientFundsPanel/btn_ok");
    ui.Settle();
    ExpectWalletOfServer("the refusal");
    // The refusal also brings the app the true balance of 5, too little for an entry, so the
    // window now offers tokens in place of another run.
    EXPECT_TRUE(ui.CanTap("moreTokensButton"));
}

TEST_F(TournamentTest, TheScoreWindowSellsTheTokensForAnotherRun) {
    AllowError("response with errors");
    // Exactly one entry, which leaves 0 tokens after the run. The 10 gems just cover the second
    // offer but not the third.
    server.SetBalance(player.id, kTokenCode, 10);
    server.SetBalance(player.id, kGemCode, 10);
    PlayOfficialRun();
    EXPECT_FALSE(ui.Shows("officialAgainButton"));
    ui.Tap("moreTokensButton");
    ui.Tap("StoreScreen/Back");

    ui.Tap("TradeGems");
    WaitForWindow(kArcadeMoreTokenPanel);
    Snapshot("ArcadeMoreTokenPanel");
    EXPECT_EQ(ui.Text("gemBalance"), std::to_string(server.Balance(player.id, "hard_currency_1")));
    EXPECT_EQ(ui.Text("Offer1"), "120 tokens 10 GEMS");
    EXPECT_FALSE(ui.CanTap("Offer2/purchaseButton"));
    // A refusal inside a successful answer: the status is 200 and only the body carries the error,
    // which must still lead to the failure panel.
    server.Inject({.pattern = "PURCHASE_INTERNAL_4", .status = 200, .body = R"({"errors": {"DETAILS": "closed"}})"});
    othersWords = {"closed"};
    ui.Tap("Offer0/purchaseButton");
    WaitForWindow(kFailedPaymentPanelGame);
    Snapshot("FailedPaymentPanelGame");
    ui.Tap("FailedPaymentPanelGame/btn_ok");

    ui.Tap("Offer0/purchaseButton");
    RunFrames(2);
    // A second tap two frames later, while the purchase is under way. The balance was 0, so the 50
    // checked below are one purchase.
    ui.TapAt(Ui::CentreOf(ui.Get("Offer0/purchaseButton")));
    Settle();
    ui.Settle();
    EXPECT_EQ(Tokens(), 50);
    ExpectWalletOfServer("the trade");
    EXPECT_TRUE(ui.CanTap("officialAgainButton"));
}

}  // namespace
}  // namespace zelto
