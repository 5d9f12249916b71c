/*
 * Plays arcade runs through the interface against a sandbox server and checks that tokens,
 * tickets, levels, quests and prizes agree on the screen, in the client's state and in the
 * server's record. LaunchWith prepares the game, the stars per run and the player; the other
 * helpers open a stage, finish a run, wait for the chain of rewards and dismiss its windows. One
 * long test wins a whole mission, while the shorter ones start from a patched player near the case
 * they check, such as a lost reply or an early exit.
 */
#include "app/common/BackpackPrizeUtils.h"
#include "app/competitions/play/PlayManager.h"
#include "app/lobby/LobbyScreen.h"
#include "app/rewards/TopBar.h"
#include "app/rewards/celebrations/PrizeSetCompleteScreen.h"
#include "app/rewards/prizes/PrizeAppearAnimation.h"
#include "app/rewards/prizes/PrizeItem.h"
#include "engine/core/environment/WatchedParameters.h"
#include "engine/core/protocol/WValue.h"
#include "foundation/Localization.h"
#include "platform/core/Preferences.h"
#include "platform/core/Settings.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Image.h"
#include "server/UserData.h"
#include "server/backend/BackendClient.h"
#include "server/backend/GamesparksConfigUpdater.h"
#include "server/backend/GamesparksCurrencyHelper.h"
#include "server/backend/GamesparksManager.h"
#include "support/Reports.h"
#include "support/app/JourneyTest.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

using namespace WindowNames;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Kind = sandbox::Fault::Kind;

// The project must declare this number for a run to set it, and the score request reports it under
// the same name.
constexpr char kStars[] = "NbrOfCommon";
constexpr char kSendScore[] = "SEND_SCORE_4";
constexpr char kEntry[] = "PLAY_ARCADE_GAME_4";

class ArcadeRewardsTest : public JourneyTest {
protected:
    /// `userInfos` is merged into the state that the player starts with.
    void LaunchWith(int starsPerRun, const std::string& userInfos = "") {
        // The argument is the score that a finished run shows, which PlayFirstStage expects as
        // "1840".
        sandbox::project::Project game = TinyGame(1840);
        game.AddNumber(kStars);
        stars = starsPerRun;
        // The project has to be in place before the launch.
        server.ReplaceProjects(game.Text());
        LaunchToLobby();
        if (userInfos.empty()) return;
        // The client already holds the player's earlier state by now, so the patch reaches it only
        // through the forced update that follows.
        server.Patch("players", player.id, R"({"userInfos": )" + userInfos + "}");
        Await(GamesparksConfigUpdater::I().ForceUpdateConfig());
    }

    void PlayStage(const std::string& stageRef) {
        OpenStage(stageRef);
        PlayOpenStage();
    }

    // Kept apart from OpenStage so that a test can choose a bet in the stage view before it plays.
    void PlayOpenStage() {
        ui.Tap("StageViewScreen/playButton");
        StartRun();
        CollectAndFinish();
    }

    void CollectAndFinish() {
        RunFor(0.2);
        // Set during the run and before its end, so that the score sent counts it. With 0 stars
        // nothing is overridden and the request carries 0.
        if (stars > 0) WatchedParameters::OverrideGlobalParameterValues(kStars, stars);
        FinishRun();
        WaitForWindow(kArcadeScoreScreen);
        RunFrames(2);
    }

    void PlayAgain() {
        ui.Tap("playAgainButton");
        // The window closes over a cover rather than the end of the last run, and the cover goes as the next begins.
        const auto cover = [] { return Scene::Find("PlayScene/Canvas/ReplayCover")->IsActiveInHierarchy(); };
        WaitUntil(cover, "the cover of the last run");
        WaitUntilClosed(kArcadeScoreScreen);
        EXPECT_FALSE(cover());
        EXPECT_TRUE(PlayManager::I().IsRunned());
        // At this point the entry is paid and the new score is not yet sent, so a payment that
        // only one side has booked shows here.
        ExpectStateOfServer();
        CollectAndFinish();
    }

    /// Until tickets and quests have been shown, and the reply's player state is taken.
    void WaitForQuests() {
        const auto revision = [] { return GamesparksConfigUpdater::I().PlayerStateRevision(); };
        // The starting revision is captured when this line runs. Call this before the state is
        // taken: if that has already happened, it waits for a further change and runs into the
        // limit of 30.
        WaitUntil([&, before = revision()] { return revision() != before; }, "the end of the quests", 30);
    }

    void WaitUntilClosed(const std::string& window) {
        WaitUntil([&] { return !Windows::IsOpen(window); }, "the closing of " + window);
    }

    // Returns only once the window has closed, so the next tap cannot land on it.
    void Dismiss(const std::string& window, const std::string& button) {
        WaitForWindow(window);
        ui.Tap(window + "/" + button);
        WaitUntilClosed(window);
    }

    void ClaimLevel() { Dismiss(kArcadeXPLevelCompletedScreen, "claimButton"); }

    void Leave() {
        ui.Tap("ArcadeScoreScreen/exitButton");
        WaitForLobby();
    }

    Json ServerState() { return server.Document("players", player.id)["userInfos"]; }

    // Compares the client with the server's record rather than with fixed numbers, so it holds at
    // any step where the client is up to date. Inventory and missions are compared as written
    // text, which catches a difference at any depth.
    void ExpectStateOfServer() {
        const Json known = GamesparksConfigUpdater::I().UserInfos(), stored = ServerState();
        for (const char* code : {"soft_currency_1", "soft_currency_2", "hard_currency_1"}) {
            EXPECT_EQ(known["currencyInfos"][code].AsInt(), stored["currencyInfos"][code].AsInt()) << code;
        }
        for (const char* member : {"userInventoryInfos", "userMissionProgressInfos"}) {
            EXPECT_EQ(known[member].Dump(), stored[member].Dump());
        }
    }

    void ExpectTopBarOfServer(const std::string& step) {
        SCOPED_TRACE(step);
        // A failure here leaves only this helper, before the bar is used; the test itself goes on.
        // The trace names the step, since many places call this.
        ASSERT_TRUE(ui.Shows(kTopBar));
        EXPECT_EQ(TopBar::Find()->Tokens(), ServerState()["currencyInfos"]["soft_currency_1"].AsInt());
        EXPECT_EQ(TopBar::Find()->Tickets(), ServerState()["currencyInfos"]["soft_currency_2"].AsInt());
        EXPECT_EQ(TopBar::Find()->Level(), ServerState()["xpInfos"]["level"].AsInt());
        ExpectStateOfServer();
    }

    static int Reported(const std::string& event) {
        // The projection yields each call's name as Json, so the wanted name is wrapped in Json as
        // well.
        return std::ranges::count(Reports("analytics", "Track"), Json(event),
                                  [](const Json& call) { return call["name"]; });
    }

    void PlayFirstStage();
    void PlaySecondStage();
    void PlayThirdStage();

    /// The common collectibles that the next run picks up.
    int stars = 0;
};

void ArcadeRewardsTest::PlayFirstStage() {
    PlayStage("1");
    EXPECT_EQ(ui.Text("scoreText"), "1840");
    EXPECT_EQ(ui.Text("ticketsValue"), "40");
    // The window opens on the state from before the run: 0/3 and 0/5 despite 8 collected stars,
    // and 100 tickets in the bar while the 40 won stand beside it.
    EXPECT_THAT(ui.Text("MainQuest/questItem"), HasSubstr("Collect 3 stars 0/3"));
    EXPECT_THAT(ui.Text("SideQuest/questItem"), HasSubstr("Collect 5 stars in one run Unachieved 0/5"));
    EXPECT_EQ(TopBar::Find()->Tickets(), 100);
    EXPECT_FALSE(ui.CanTap("BetUp"));
    RunFor(1);
    Snapshot("ArcadeScoreScreen-tickets");
    RunFor(3.2);
    // About 4.2 seconds in, the animation has moved the run's tickets to the bar: 100 + 40 = 140.
    EXPECT_EQ(TopBar::Find()->Tickets(), 140);
    Snapshot("ArcadeScoreScreen-quest");

    WaitForQuests();
    ExpectTopBarOfServer("both quests");
    // Eight stars complete both quests at once, as they pass 3 and 5. The following quest starts
    // from 0 and does not count the 40 tickets just won.
    EXPECT_THAT(ui.Text("MainQuest/questItem"), HasSubstr("Collect 80 tickets 0/80"));
    EXPECT_EQ(Reported("quest_complete"), 2);
    EXPECT_EQ(Reported("quest_activate"), 2);
    RunFor(1.2);
    Snapshot("ArcadeScoreScreen-prize");
    // The prize is flagged as new some time after the server's state has been taken, so this needs
    // a wait of its own.
    WaitUntil([] { return BackpackPrizeUtils::I().NewPrizes().contains("prize_balloon"); }, "the prize");
    RunFor(1);
    Snapshot("ArcadeScoreScreen");

    PlayAgain();
    WaitForWindow(kArcadeXPLevelCompletedScreen);
    EXPECT_EQ(ui.Text("levelText"), "2");
    EXPECT_THAT(ui.Texts("winItemContent"), ::testing::UnorderedElementsAre("10", "20", "2"));
    RunFor(0.5);
    Snapshot(kArcadeXPLevelCompletedScreen);
    ClaimLevel();
    ExpectTopBarOfServer("the level");

    PlayAgain();
    WaitForWindow(kArcadeStageCompletedScreen);
    EXPECT_FALSE(ui.Shows(kTopBar));
    RunFor(2);
    // The button is held back during the drum roll: it is missing after 2 seconds, and the picture
    // is there after 4.6.
    EXPECT_FALSE(ui.Shows("btn_reward_continue"));
    Snapshot("ArcadeStageCompletedScreen-drum-roll");
    RunFor(2.6);
    EXPECT_TRUE(ui.Get<Image>("thumbnailImage").GetSprite());
    Snapshot(kArcadeStageCompletedScreen);
    Dismiss(kArcadeStageCompletedScreen, "btn_reward_continue");

    WaitForWindow(kRewardSouvenirScreen);
    RunFor(0.4);
    EXPECT_EQ(ui.Text("unlockedSouvenirNameText"), Localization::GetString("lbl_souvenir_kite"));
    EXPECT_EQ(ui.Texts("souvenirParent").size(), 3);
    Snapshot(kRewardSouvenirScreen);
    Dismiss(kRewardSouvenirScreen, "btn_awesome");
    ExpectTopBarOfServer("the first stage");
    EXPECT_TRUE(ui.Shows("lbl_main_quests_completed"));
    Leave();

    // This hint appears on the first return to the lobby and has to go before the tabs can be
    // used.
    Dismiss(kUnlockTokenCollectorPopOver, "btn_got_it");
    ExpectTopBarOfServer("the way back");
    EXPECT_THAT(ui.Text("ArcadeTab"), HasSubstr("Cloud Hopper   60%"));
    OpenStage("1");
    ui.Tap("StageViewScreen/Leaderboard");
    WaitForWindow(kArcadeLeaderboardScreen);
    EXPECT_EQ(ui.Text("ArcadeLeaderboardScreen/gameNameText"), "Cloud Hopper");
    EXPECT_THAT(ui.Text(kArcadeLeaderboardScreen), HasSubstr(player.handle));
    Dismiss(kArcadeLeaderboardScreen, "Back");
    Dismiss(kStageViewScreen, "Back");
}

void ArcadeRewardsTest::PlaySecondStage() {
    PlayStage("2");
    WaitForQuests();
    ExpectTopBarOfServer("the second stage's first run");

    ui.Tap("BetUp");
    EXPECT_EQ(ui.Text("BetCost"), "10");
    EXPECT_EQ(ui.Text("BetWin"), "2.0x");
    EXPECT_FALSE(ui.CanTap("BetUp"));
    Snapshot("ArcadeScoreScreen-bet");
    // Read after the bet is chosen, because choosing costs nothing; the 10 tokens are taken when
    // the next run is entered.
    const int tokens = TopBar::Find()->Tokens();
    PlayAgain();
    EXPECT_EQ(TopBar::Find()->Tokens(), tokens - 10);
    // The paid bet doubles the tickets, so 100 here stands for 50 without it.
    EXPECT_EQ(ui.Text("ticketsValue"), "100");
    EXPECT_EQ(ui.Text("BetWin"), "1.0x");

    // The chain does not wait for the level's window, which is still there afterwards.
    Dismiss(kArcadeStageCompletedScreen, "btn_reward_continue");
    Dismiss(kRewardSouvenirScreen, "btn_awesome");
    ClaimLevel();
    ExpectTopBarOfServer("the second stage");
    Leave();
}

void ArcadeRewardsTest::PlayThirdStage() {
    PlayStage("3");
    WaitForWindow(kPrizeSetCompleteScreen);
    RunFor(0.5);
    EXPECT_EQ(ui.Text("ticketBonus"), "+10 tickets on every run");
    EXPECT_EQ(ui.Texts("PrizeSetCompleteScreen/prizeContent").size(), 3);
    Snapshot(kPrizeSetCompleteScreen);
    // The window is left by hand instead of with Dismiss, so that a picture can be taken while it
    // is on its way out.
    ui.Tap("btn_awesome");
    RunFor(0.3);
    Snapshot("PrizeSetCompleteScreen-leaving");
    WaitUntilClosed(kPrizeSetCompleteScreen);
    ExpectTopBarOfServer("the prize set");

    ui.Tap("BetUp");
    PlayAgain();
    // The set's bonus of 10 is included, which leaves 120 for the run at 2.0x.
    EXPECT_EQ(ui.Text("ticketsValue"), "130");
    EXPECT_EQ(ui.Text("perkTicketBonusText"), "Prize set bonus: 10");
    Dismiss(kRewardSouvenirScreen, "btn_awesome");
    WaitForWindow(kMissionCompleteScreen);
    RunFor(1.2);
    EXPECT_EQ(ui.Text("missionNumberText"), "Mission 2 unlocked!");
    Snapshot(kMissionCompleteScreen);
    // This button leads to the lobby by itself, so Leave is not called.
    ui.Tap("btn_mission_go");
    WaitForLobby();
}

TEST_F(ArcadeRewardsTest, ANewPlayerWinsEveryRewardOfTheFirstMission) {
    // The three parts share one player and must keep this order, as each builds on the quests,
    // prizes and tokens that the one before has left.
    LaunchWith(8);
    PlayFirstStage();
    PlaySecondStage();
    PlayThirdStage();
    EXPECT_EQ(UserData::I().CurrentMission(), 2);
    EXPECT_EQ(Reported("mission_activate"), 1);
    ExpectTopBarOfServer("the mission");
    EXPECT_EQ(ui.Text("ArcadeTab/missionNameText"), "Moon base");

    ui.Tap("TopBar/Backpack");
    WaitForWindow(kBackpackScreen);
    EXPECT_EQ(ui.Text("allTicketBonusText"), "+10 tickets on every run");
    EXPECT_TRUE(ui.Shows("BackpackScreen/NEW"));
    EXPECT_TRUE(ui.Shows("BackpackScreen/Mission 2"));
    EXPECT_FALSE(ui.ShowsPart("More sets unlock"));
}

TEST_F(ArcadeRewardsTest, ABetChosenInTheStageViewIsPaidAndTheRunsProgressShowsAfterwards) {
    // Level 2 opens the second tier, so one press of BetUp works. The notice about a locked tier
    // appears only once that highest open tier is chosen.
    LaunchWith(2, R"({"xpInfos": {"level": 2}})");
    OpenStage("1");
    EXPECT_FALSE(ui.Shows("BetLocked"));
    ui.Tap("BetUp");
    // The third tier is the level's to open.
    EXPECT_EQ(ui.Text("BetLocked"), "A higher bet opens at level 4");
    EXPECT_FALSE(ui.CanTap("BetUp"));
    Snapshot("StageViewScreen-bet-locked");
    PlayOpenStage();
    EXPECT_EQ(TopBar::Find()->Tokens(), 50);
    // The second tier pays 2.0x: 40 tickets become 80.
    EXPECT_EQ(ui.Text("ticketsValue"), "80");
    WaitForQuests();
    Leave();

    Dismiss(kUnlockTokenCollectorPopOver, "btn_got_it");
    OpenStage("1");
    ExpectTopBarOfServer("the run");
    // Two stars are too few for the quest, so their progress must be kept. The bet is back at 5,
    // as the chosen tier is not remembered.
    EXPECT_THAT(ui.Text("mainQuestItem"), HasSubstr("Collect 3 stars 2/3"));
    EXPECT_EQ(ui.Text("BetCost"), "5");
}

TEST_F(ArcadeRewardsTest, AfterALevelUpTheScoreWindowOffersTheNewTierAndShowsTheBetThatWasPaid) {
    // With 20 points already in level 1, the run's own points are enough for level 2 without any
    // stars.
    LaunchWith(0, R"({"xpInfos": {"level": 1, "nbrOfXpsInThatLevel": 20}})");
    OpenStage("1");
    EXPECT_EQ(ui.Text("BetLocked"), "A higher bet opens at level 2");
    EXPECT_FALSE(ui.CanTap("BetUp"));
    PlayOpenStage();
    // This text tells of the bet paid for the finished run, while BetCost and BetWin belong to the
    // next one.
    EXPECT_EQ(ui.Text("paidBetText"), "Bet 5 · Win 1.0x");
    ClaimLevel();
    EXPECT_FALSE(ui.Shows("BetLocked")) << "the run reached level 2";
    ui.Tap("BetUp");
    EXPECT_EQ(ui.Text("BetCost"), "10");
    const int tokens = TopBar::Find()->Tokens();
    PlayAgain();
    EXPECT_EQ(TopBar::Find()->Tokens(), tokens - 10);
    EXPECT_EQ(ui.Text("ticketsValue"), "80");
    EXPECT_EQ(ui.Text("paidBetText"), "Bet 10 · Win 2.0x");
    // The next run's bet starts at tier 1 again, as in the stage view.
    EXPECT_EQ(ui.Text("BetWin"), "1.0x");
    EXPECT_TRUE(ui.CanTap("BetUp"));
    WaitForQuests();
    Snapshot("ArcadeScoreScreen-paid-bet");
}

TEST_F(ArcadeRewardsTest, ACompletedSetLeadsToTheBackpackWhichOffersNoBoxInThePlayScene) {
    // The player lacks just the prize that the first main quest brings, so the 8 stars complete
    // the set in a single run.
    LaunchWith(8, R"({"userInventoryInfos": {"prizes": [{"item": "prize_sun", "amount": 1},
                                                        {"item": "prize_rainbow", "amount": 1}]}})");
    PlayStage("1");
    WaitForQuests();
    Dismiss(kPrizeSetCompleteScreen, "btn_go_to_backpack");
    WaitForWindow(kBackpackScreen);
    EXPECT_EQ(ui.Text("allTicketBonusText"), "+10 tickets on every run");
    EXPECT_FALSE(ui.Shows("getPrizesBtn"));
    Dismiss(kBackpackScreen, "Back");
    ExpectTopBarOfServer("the backpack");
    Leave();
}

TEST_F(ArcadeRewardsTest, AScoreSentThreeTimesIsPaidOnce) {
    LaunchWith(0);
    ExpectError("response with errors");
    // The score is booked each time it arrives, or recognised as a repeat, but the first two
    // replies are lost. The third attempt gets its answer, and the bar must show 100 + 40 = 140
    // rather than a second or third payment.
    server.Inject({.pattern = kSendScore, .kind = Kind::LoseReply, .times = 2});
    PlayStage("1");
    WaitForQuests();

    EXPECT_EQ(server.Count(kSendScore), 3);
    EXPECT_EQ(Reported("send_score_error"), 2);
    EXPECT_EQ(TopBar::Find()->Tickets(), 140);
    ExpectTopBarOfServer("the third attempt");
}

TEST_F(ArcadeRewardsTest, WithoutTheBackendTheWindowOpensEmptyHandedAndStaysUsable) {
    LaunchWith(8);
    ExpectError("response with errors");
    server.Inject({.pattern = kSendScore, .kind = Kind::Drop, .times = sandbox::Fault::kAlways});
    PlayStage("1");
    RunFor(4);
    // After three attempts the client stops sending. The reward is then unknown, so the window
    // shows an ellipsis and the bar keeps its 100 tickets.
    EXPECT_EQ(server.Count(kSendScore), 3);
    EXPECT_EQ(ui.Text("ticketsValue"), "…");
    EXPECT_EQ(TopBar::Find()->Tickets(), 100);
    EXPECT_THAT(ui.Text("MainQuest/questItem"), HasSubstr("0/3"));

    // The next entry would take the waiting score's place, so none is paid.
    ui.Tap("playAgainButton");
    WaitForWindow(kMessagePanel);
    EXPECT_TRUE(ui.Shows("dsc_last_score_on_its_way"));
    EXPECT_EQ(server.Count(kEntry), 1);
    ui.Tap("MessagePanel/btn_ok");
    ui.Settle();
    // Refusing the replay must not leave the button disabled.
    EXPECT_TRUE(ui.CanTap("playAgainButton"));
    Leave();
}

TEST_F(ArcadeRewardsTest, AnEntryWhoseReplyNeverCameIsPaidOnceHoweverOftenItIsTried) {
    AllowError("response with errors");
    // Set before the launch, and short enough for the held entry below to time out within the
    // test's own wait.
    Service<Settings>().Set("requestTimeout", 5);
    LaunchWith(0);
    // Asks the server directly, because the client's own balance may lag behind while a reply is
    // missing.
    const auto tokens = [&] { return server.Balance(player.id, GamesparksCurrencyHelper::kTokenCode); };
    constexpr int kPrice = 5;

    // The entry is carried out but its reply is lost: asked again with the same id, the backend says so.
    int before = tokens();
    server.Inject({.pattern = kEntry, .kind = Kind::LoseReply});
    OpenStage("1");
    ui.Tap("StageViewScreen/playButton");
    StartRun();
    // Two requests have reached the server by now, yet the price has been taken once.
    EXPECT_EQ(tokens(), before - kPrice);
    CollectAndFinish();
    WaitForQuests();

    // Held past the time-out and carried out later: no run meanwhile, and the next press sends the same request.
    before = tokens();
    server.Inject({.pattern = kEntry, .kind = Kind::Late});
    ui.Tap("playAgainButton");
    WaitForWindow(kMessagePanel);
    EXPECT_TRUE(ui.Shows("dsc_no_connection"));
    EXPECT_FALSE(PlayManager::I().IsRunned());
    Snapshot("ArcadeScoreScreen-no-connection");
    ExpectTopBarOfServer("the entry without a reply");
    server.ClearFaults();
    ui.Tap("MessagePanel/btn_ok");
    ui.Tap("playAgainButton");
    WaitForText("Your entry went through earlier: this run is paid.");
    ui.Tap("MessagePanel/btn_ok");
    WaitUntilClosed(kArcadeScoreScreen);
    EXPECT_EQ(tokens(), before - kPrice);

    const std::vector<sandbox::Request> entries = server.Requests(kEntry);
    ASSERT_EQ(entries.size(), 4);  // The lost reply was asked for again at once, with the same id.
    const auto id = [&](int entry) { return Json::Parse(entries[entry].body)["requestId"].AsString(); };
    // Entries 0 and 1 are the lost one and its repeat, 2 is the one held back and 3 the second
    // press. A new id belongs to a new run, and a retry keeps the old one, by which the server
    // knows it has been paid.
    EXPECT_EQ(id(0), id(1));
    EXPECT_NE(id(1), id(2));
    EXPECT_EQ(id(2), id(3));
}

TEST_F(ArcadeRewardsTest, PlayingAgainInTheMiddleOfAQuestKeepsThePaymentAndStartsTheNextResultClean) {
    LaunchWith(8);
    PlayStage("1");
    RunFor(7.5);
    // Makes sure that the quest's animation is really under way when the next run is started.
    ASSERT_NE(ui.Get("MainQuest/questCompleteItem").LocalPosition().x, 0);
    // The second run collects nothing, so a count left over from the first would show in its score
    // request.
    stars = 0;
    PlayAgain();
    EXPECT_THAT(LastRequest(kSendScore).body, HasSubstr(R"("NbrOfCommon":0)"));
    EXPECT_THAT(ui.Text("MainQuest/questItem"), HasSubstr("0/80"));
    // The item had been moved by the interrupted animation and must be back in its place for the
    // new result.
    EXPECT_EQ(ui.Get("MainQuest/questItem").LocalPosition().x, 0);
    ClaimLevel();
    ExpectTopBarOfServer("the second run");
}

TEST_F(ArcadeRewardsTest, APurchaseDuringTheAnimationIsNeitherUndoneNorAreRewardsAddedOnTop) {
    Service<Preferences>().SetString("lang", "ru");
    // An entry costs 5, so 8 tokens pay for one run and leave 3, too few for another. The button
    // for more tokens then takes the place of the one for playing again.
    LaunchWith(8, R"({"currencyInfos": {"soft_currency_1": 8}, "xpInfos": {"nbrOfXpsInThatLevel": 30}})");
    PlayStage("1");
    EXPECT_FALSE(ui.Shows("playAgainButton"));
    EXPECT_TRUE(ui.CanTap("moreTokensButton"));
    RunFor(0.2);
    Snapshot("ArcadeScoreScreen-no-tokens-ru");

    GamesparksManager& backend = GamesparksManager::I();
    // Bought without opening the store, so the new balance arrives while the rewards are still
    // being counted up. Adding them to that balance would count them twice, and restoring the
    // balance from before would undo the purchase.
    const GSDataResponse purchase = Await(backend.PurchaseInternalM4("shopPurchase_010", 0, 0, NewRequestId()));
    backend.TryUpdateUserInfosFromResponse(purchase.json, purchase.order);
    EXPECT_TRUE(ui.Shows("playAgainButton"));
    WaitUntil([] { return Windows::IsOpen(kArcadeXPLevelCompletedScreen); }, "the level", 30);
    ClaimLevel();
    ExpectTopBarOfServer("the claim");
}

TEST_F(ArcadeRewardsTest, TheStoreSellsTheTokensForAnotherRunAndStaysUsableAfterALevelShownOverIt) {
    LaunchWith(0, R"({"currencyInfos": {"soft_currency_1": 8}, "xpInfos": {"nbrOfXpsInThatLevel": 30}})");
    PlayStage("1");
    ui.Tap("moreTokensButton");
    WaitForWindow(kStoreScreen);
    // The level's window opens over the store, and the store must still take taps once it is gone.
    ClaimLevel();
    Snapshot("StoreScreen-after-level");

    ui.Tap("50 TOKENS");
    ui.Tap("btn_payment_buy");
    Settle();
    Dismiss(kStoreScreen, "Back");
    ExpectTopBarOfServer("the purchase");
    // From 8 tokens, the run takes 5, the level gives 10 and the purchase 50, which makes 63.
    EXPECT_EQ(TopBar::Find()->Tokens(), 63);
    PlayAgain();
}

TEST_F(ArcadeRewardsTest, ABackpackOpenedWhileTheEntryIsBeingPaidDoesNotCoverTheRun) {
    LaunchWith(0);
    OpenStage("1");
    ui.Tap("StageViewScreen/playButton");
    WaitForPlayButton();
    // Covers both ways into a run: the first entry, and the replay from the score window that the
    // first pass leaves open. The entry hangs until the backpack is open; clearing the fault lets
    // it through, and the starting run must close the backpack.
    for (const char* button : {"playButton", "playAgainButton"}) {
        server.Inject({.pattern = "PLAY_ARCADE_GAME_4", .kind = Kind::Hang});
        ui.Tap(button);
        ui.Tap("TopBar/Backpack");
        WaitForWindow(kBackpackScreen);
        server.ClearFaults();
        WaitUntilClosed(kBackpackScreen);
        CollectAndFinish();
    }
}

TEST_F(ArcadeRewardsTest, ATapMadeAsTheLevelAppearsReachesTheScoreWindowAndTheLevelIsPaidAllTheSame) {
    LaunchWith(0, R"({"xpInfos": {"nbrOfXpsInThatLevel": 30}})");
    PlayStage("1");
    WaitUntil([] { return Windows::IsOpen(kArcadeXPLevelCompletedScreen); }, "the level", 30);
    // Taps a position as soon as the level's window counts as open, without waiting for it to be
    // shown, so the score window still receives the tap.
    ui.TapAt(Ui::CentreOf(ui.Get("playAgainButton")));
    WaitUntilClosed(kArcadeScoreScreen);
    EXPECT_FALSE(Windows::IsOpen(kArcadeXPLevelCompletedScreen));
    CollectAndFinish();
    WaitForQuests();
    ExpectTopBarOfServer("the next run");

    // Once shown, it is the level's window that takes the tap.
    Windows::Open(kArcadeXPLevelCompletedScreen);
    ui.Settle();
    EXPECT_FALSE(ui.CanTap("playAgainButton"));
}

TEST_F(ArcadeRewardsTest, LeavingBeforeTheRewardsAreShownLosesNone) {
    LaunchWith(8, R"({"xpInfos": {"nbrOfXpsInThatLevel": 30}})");
    PlayStage("1");
    // Leaves at once, with the rewards still waiting to be shown; the check in the lobby proves
    // that the client has them all the same.
    ui.Tap("ArcadeScoreScreen/exitButton");
    WaitForScene("Main");
    RunFor(0.3);
    // Ensures that the picture below shows the loading state and not a lobby that is already
    // filled.
    ASSERT_TRUE(LobbyScreen::Find()->IsLoading());
    Snapshot("LobbyScreen-loading-after-run");
    WaitForLobby();
    ExpectTopBarOfServer("the way back");
}

TEST_F(ArcadeRewardsTest, AMissionThatTheConfigurationLacksIsNotAnnounced) {
    LaunchWith(0);
    // The clone can be changed without touching the document that the updater holds.
    Json missions = GamesparksConfigUpdater::I().Document(GamesparksConfigUpdater::Kind::Missions).Clone();
    ASSERT_TRUE(missions["missions"].RemoveAt(1));
    GamesparksConfigUpdater::I().SetMissionConfigJson(missions.Dump());
    // The made-up reply announces a mission that has just been removed. Its level reward is empty
    // but still opens the level's window, which has to be claimed before the missing announcement
    // can be judged.
    AnswerNext(kSendScore, R"({"scriptData": {"levelUpReward": [], "missionUnlockReward": [{"item": "box_1"}]}})");
    PlayStage("1");
    ClaimLevel();
    RunFor(1);
    EXPECT_FALSE(Windows::IsOpen(kMissionCompleteScreen));
    EXPECT_EQ(UserData::I().CurrentMission(), 1);
}

TEST_F(ArcadeRewardsTest, APrizeSetShowsOnlyItsOwnPrizesHoweverOftenItIsFilled) {
    LaunchWith(0, R"({"userInventoryInfos": {"prizes": [{"item": "prize_sun", "amount": 2}]}})");
    const auto window = Windows::Get<PrizeSetCompleteScreen>(kPrizeSetCompleteScreen);
    window->Init(*GamesparksConfigUpdater::I().GetPrizeSetWithPrizeSetRef("set_space"));
    // The second filling must replace the first. Of its three prizes the unknown one is left out,
    // so two remain.
    window->Init(Json::Parse(R"({"perk": "unknown", "prizeReq": ["prize_sun", "prize_unknown", "prize_soda"]})"));
    Windows::Open(kPrizeSetCompleteScreen);
    Settle();
    ui.Settle();

    Node& prizes = ui.Get("PrizeSetCompleteScreen/prizeContent");
    ASSERT_EQ(prizes.ChildCount(), 2);
    // The "2" is the amount owned of the first prize. The second is not owned, so it shows a name
    // without an amount and its picture is grey.
    EXPECT_THAT(ui.Texts("PrizeSetCompleteScreen/prizeContent"),
                ElementsAre("2", Localization::GetString("lbl_prize_sun"), Localization::GetString("lbl_prize_soda")));
    EXPECT_EQ(prizes.Child(0).GetComponentInChildren<Image>()->Grey(), 0);
    EXPECT_EQ(prizes.Child(1).GetComponentInChildren<Image>()->Grey(), 1);
}

TEST_F(ArcadeRewardsTest, PrizesArriveInTurnEvenWithNoWayToGoAndOnlyNewOnesAreFlagged) {
    LaunchWith(0, R"({"userInventoryInfos": {"prizes": [{"item": "prize_sun", "amount": 1}]}})");
    // Takes the present inventory as what is already known, so prize_sun is not flagged later and
    // prize_soda is.
    BackpackPrizeUtils::I().CacheUserInventory();
    auto& animation = Template::FromXml("<PrizeAppear/>").Instantiate<PrizeAppearAnimation>(ui.Get(kLobbyScreen));
    EXPECT_FALSE(animation.AnimationIsPlaying());
    RunFrame();
    // Start and target coincide, so the flight has length 0, and dividing by its length would
    // spoil the positions.
    animation.GetNode().Find("backpackButtonPoint")->SetPosition(animation.GetNode().Position());

    animation.StartPlayAnimation(Json::Parse(R"([{"prizeRef": "prize_sun"}, {"prizeRef": "prize_soda"}])"));
    RunFor(0.6);
    // After 0.6 seconds the first prize is on its way and the second has not been created; after
    // 2.1 seconds both are done.
    EXPECT_EQ(animation.GetNode().GetComponentsInChildren<PrizeItem>().size(), 1);
    RunFor(1.5);
    EXPECT_FALSE(animation.AnimationIsPlaying());
    EXPECT_THAT(BackpackPrizeUtils::I().NewPrizes(), ElementsAre("prize_soda"));
}

}  // namespace
}  // namespace zelto
