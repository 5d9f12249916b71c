/*
 * Plays official runs from entry to score and checks that each is paid for once and booked to the
 * right entry. A run begins with a request that creates its score record, which holds -1 until a
 * second request puts the result in. The tests fail, hold or lose one of these requests, then
 * compare the player's lives, the stored scores and the number of requests. The first run is free
 * and each later one costs a life, which is why many tests play one run before the one they
 * examine.
 */
#include "app/competitions/play/GameScreen.h"
#include "app/flow/PlayManager.h"
#include "app/flow/PlaySceneManager.h"
#include "content/AssetsManager.h"
#include "engine/core/WEnvironmentManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Settings.h"
#include "platform/scene/Application.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/widgets/Toggle.h"
#include "server/UserData.h"
#include "support/Reports.h"
#include "support/app/JourneyTest.h"

namespace zelto {
namespace {

using namespace std::chrono_literals;
using sandbox::Fault;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kGame = "cloud-hopper-1";
constexpr const char* kGameUrl = "/wexors/cloud-hopper-1";
// Faults and counts refer to the two requests by these patterns: the first creates the entry, the
// second gives it its score.
constexpr const char* kEntry = "POST /api/scores";
constexpr const char* kScoreUpdate = "PATCH /api/scores";

class OfficialRunTest : public JourneyTest {
protected:
    // Each test starts in the lobby with a game that scores 2350, so faults injected in a test
    // body do not touch this first launch.
    OfficialRunTest() {
        ServeTinyGame(2350);
        LaunchToLobby();
    }

    // The window opens before the traffic around it is done. Settling lets the score be sent
    // before a test reads the lives or the stored scores.
    void WaitForScore() {
        WaitForWindow("GameScoreScreen");
        Settle();
    }

    void PlayToScore() {
        OpenPlayScene(PlayTypes::Official, kGame);
        PlayRun();
        WaitForScore();
    }

    /// An entry that found no server says so, and the player goes on from where they were.
    void DismissNoConnection() {
        WaitForWindow("MessagePanel");
        EXPECT_TRUE(ui.Shows("dsc_no_connection"));
        ui.Tap("MessagePanel/btn_ok");
        ui.Settle();
    }

    /// Taps the button again while its entry is under way; nor may it take a tap while its window closes.
    void Hammer(const std::string& button) {
        // The entry is held so that the second tap surely falls while the first is under way. That
        // tap goes to the button's position, since the button should no longer respond by then.
        server.Inject({.pattern = kEntry, .kind = Fault::Kind::Hang});
        ui.Tap(button);
        ui.TapAt(Ui::CentreOf(ui.Get(button)));
        server.ClearFaults();
        // The wait ends when the button has gone or when it can be tapped again, and the check
        // below accepts only the first. The run is then under way, so callers go on with
        // FinishRun.
        WaitUntil([&] { return !ui.Shows(button) || ui.CanTap(button); }, "the window to close");
        EXPECT_FALSE(ui.CanTap(button));
    }
};

TEST_F(OfficialRunTest, TheFirstRunIsFreeAndItsScoreIsOnTheLeaderboard) {
    ui.Tap("TabBar/Compete");
    ui.Tap("competitionPlayButton");
    WaitForWindow("OfficialRunConfirmationScreen");
    EXPECT_THAT(ui.Text("OfficialRunConfirmationScreen/noteText"), testing::EndsWith("Your first run is free."));
    EXPECT_FALSE(ui.Shows("TopBar"));
    Snapshot("OfficialRunConfirmationScreen");
    ui.Tap("OfficialRunConfirmationScreen/Close");
    ui.Settle();
    EXPECT_TRUE(ui.CanTap("TopBar/Backpack"));

    ui.Tap("competitionPlayButton");
    ui.Tap("OfficialRunConfirmationScreen/btn_compete_now");
    WaitForWindow("PlayOfficialScreen");
    EXPECT_TRUE(ui.Shows("Cloud Hopper"));
    EXPECT_FALSE(ui.Shows("playButton"));
    Snapshot("PlayOfficialScreen-loading");
    WaitForPlayButton();
    Snapshot("PlayOfficialScreen");

    StartRun();
    // The record exists from the start of the run and holds -1 until the score arrives.
    EXPECT_THAT(StoredScores(), ElementsAre(-1));
    FinishRun();
    WaitForScore();
    EXPECT_TRUE(ui.Shows("2350"));
    EXPECT_TRUE(ui.Get<AudioSource>("GameScoreScreen").IsPlaying());
    EXPECT_TRUE(ui.Shows("Ahead of 90% of players"));
    EXPECT_TRUE(ui.Shows("footerContenderPanel"));
    EXPECT_THAT(StoredScores(), ElementsAre(2350));
    // The id is dropped once the score is booked. The free run has left all five lives.
    EXPECT_EQ(UserData::I().currentScoreId, "");
    EXPECT_EQ(Lives(), 5);
    RunFor(0.6);
    Snapshot("GameScoreScreen");

    ui.Tap("Leave");
    WaitForWindow("NowWhatScreen");
    EXPECT_THAT(ui.Text("NowWhatScreen/timeText"), testing::MatchesRegex("[45] h [0-9]{2} min [0-9]{2} s"));
    Snapshot("NowWhatScreen");
    ui.Tap("Love it");
    WaitForLobby();
    EXPECT_EQ(UserData::I().GetUserRating(kGameUrl), 3);
    EXPECT_EQ(Time::TargetFrameRate(), 60);

    ui.Tap("competitionPlayButton");
    WaitForWindow("OfficialRunConfirmationScreen");
    EXPECT_THAT(ui.Text("OfficialRunConfirmationScreen/noteText"),
                testing::EndsWith("This run costs 1 life · you have 5."));
    ui.Tap("OfficialRunConfirmationScreen/Close");
    ui.Settle();

    ui.Tap("Leaderboard");
    WaitForWindow("LeaderboardScreen");
    RunFor(0.5);
    EXPECT_THAT(ui.Texts("LeaderboardScreen"), testing::IsSupersetOf({"player", "2350"}));
}

// Goes from five lives to three in two further runs, one entered from the score window and one
// from the play window. Each button is tapped twice, and each pair of taps may cost one life.
TEST_F(OfficialRunTest, EachFurtherRunCostsOneLifeHoweverOftenItIsTapped) {
    PlayToScore();
    Hammer("extraLifeButton");
    FinishRun(300);
    WaitForScore();
    EXPECT_EQ(Lives(), 4);
    EXPECT_TRUE(ui.Shows("Costs 1 life · you have 4"));
    EXPECT_TRUE(ui.Shows("footerOfficialRunPanel"));
    EXPECT_FALSE(ui.Shows("confettiEffect"));
    RunFor(0.5);
    Snapshot("GameScoreScreen-low");
    ui.Tap("Leave");
    ui.Tap("Not for me");
    WaitForLobby();

    OpenPlayScene(PlayTypes::Official, kGame);
    WaitForPlayButton();
    Hammer("playButton");
    FinishRun(900);
    WaitForScore();
    EXPECT_EQ(Lives(), 3);
    // The scores come in ascending order, not in the order of the runs, which was 2350, 300, 900.
    EXPECT_THAT(StoredScores(), ElementsAre(300, 900, 2350));

    // The stored rating is shown, and does not send itself.
    ui.Tap("Leave");
    WaitForWindow("NowWhatScreen");
    Snapshot("NowWhatScreen-rated");
    EXPECT_TRUE(ui.Get<Toggle>("stars").IsOn());
    EXPECT_EQ(Scene::CurrentName(), "PlayScene");
}

TEST_F(OfficialRunTest, AFailedEntryCostsNothingAndCanBeRetried) {
    OpenPlayScene(PlayTypes::Official, kGame);
    WaitForPlayButton();
    // Each try that fails at once is made again at once, three times in all.
    for (const auto kind : {Fault::Kind::Fail, Fault::Kind::Drop, Fault::Kind::Rubbish}) {
        // Three faults use up all the tries of one tap. With fewer, a repeat would get through and
        // the run would start.
        server.Inject({.pattern = kEntry, .kind = kind, .times = 3});
        ui.Tap("playButton");
        DismissNoConnection();
        EXPECT_FALSE(PlayManager::I().IsRunned());
        EXPECT_FALSE(UserData::I().HasUserScores(kGameUrl));
    }
    PlayRun();
    WaitForScore();
    // Still five lives: the failed entries did not use up the free run, so this one was free.
    EXPECT_EQ(Lives(), 5);

    // From here on an entry costs a life, so this failure shows that the life is kept as well.
    server.Inject({.pattern = kEntry, .times = 3});
    ui.Tap("extraLifeButton");
    DismissNoConnection();
    EXPECT_TRUE(ui.CanTap("extraLifeButton") && ui.CanTap("Leave"));
    EXPECT_EQ(Lives(), 5);

    // The number of entries is noted before the lives are set to 0. It must not change, which
    // shows that the app turns the player away without asking the server.
    const int entries = server.Count(kEntry);
    UserData::I().CurrentUser().SetLives(0);
    WaitForText("Get 1 more · you have 0");
    ui.Tap("extraLifeButton");
    Settle();
    EXPECT_EQ(server.Count(kEntry), entries);
}

// The server makes the entry but its reply never arrives. The three requests are the first run's
// entry, the lost one and its repeat, and the lives drop just from 5 to 4.
TEST_F(OfficialRunTest, AnEntryWhoseReplyIsLostIsFoundAndPaidOnce) {
    PlayToScore();
    server.Inject({.pattern = kEntry, .kind = Fault::Kind::LoseReply});
    ui.Tap("extraLifeButton");
    WaitUntil([] { return PlayManager::I().IsRunned(); }, "the run of the entry that was made");
    FinishRun(400);
    WaitForScore();
    EXPECT_EQ(server.Count(kEntry), 3) << "the lost one's id is sent again, and answered as a repeat";
    EXPECT_EQ(Lives(), 4);
    EXPECT_THAT(StoredScores(), ElementsAre(400, 2350));
}

TEST_F(OfficialRunTest, AnEntryThatIsCarriedOutLateIsPaidOnceWhenThePlayerPressesAgain) {
    PlayToScore();
    // With a limit of five seconds, the app has given up on the held entry after the six that
    // follow.
    Service<Settings>().Set("requestTimeout", 5);
    server.Inject({.pattern = kEntry, .kind = Fault::Kind::Late});
    ui.Tap("extraLifeButton");
    RunFor(6);
    DismissNoConnection();
    EXPECT_FALSE(PlayManager::I().IsRunned());
    EXPECT_TRUE(ui.CanTap("extraLifeButton"));

    server.ClearFaults();  // The held entry is carried out now, and its reply is lost.
    Settle();
    // This press finds the entry that was carried out in the meantime. The run starts on it
    // without a second charge, so four lives remain and not three.
    ui.Tap("extraLifeButton");
    WaitForText("Your entry went through earlier: this run is paid.");
    ui.Tap("MessagePanel/btn_ok");
    WaitUntil([] { return PlayManager::I().IsRunned(); }, "the run of the entry that was made");
    FinishRun(400);
    WaitForScore();
    EXPECT_EQ(Lives(), 4);
    EXPECT_THAT(StoredScores(), ElementsAre(400, 2350));
}

// The request for the player's place is never answered. Leave is barred at 9.5 seconds and free at
// 10.5, and the window then goes without its place panel.
TEST_F(OfficialRunTest, TheWindowStopsWaitingForItsPlaceAfterTenSeconds) {
    server.Inject({.pattern = "/stats", .kind = Fault::Kind::Hang});
    PlayToScore();
    RunFor(9.5);
    EXPECT_FALSE(ui.CanTap("Leave"));
    RunFor(1);
    EXPECT_TRUE(ui.CanTap("Leave"));
    EXPECT_TRUE(ui.CanTap("extraLifeButton"));
    EXPECT_FALSE(ui.Shows("placePanel"));
}

TEST_F(OfficialRunTest, OnlyAnEntryRecordTakesAScore) {
    server.Inject({.pattern = kScoreUpdate, .times = 3});  // Each of the quick tries in a row.
    PlayToScore();
    // The score did not get through, so the record keeps -1, and the id below is kept for a later
    // try.
    EXPECT_THAT(StoredScores(), ElementsAre(-1));
    EXPECT_NE(UserData::I().currentScoreId, "");

    WEnvironmentManager::GetInstance()->CallLeaderboardSending(70);
    Settle();
    WEnvironmentManager::GetInstance()->CallLeaderboardSending(80);
    Settle();
    EXPECT_THAT(StoredScores(), ElementsAre(70));
    // The failed first score (three quick tries) is sent again once the second got through, and refused: the entry
    // has its score, and the third finds no entry to change.
    EXPECT_EQ(server.Count(kScoreUpdate), 3 + 1 + 1);
}

// The first score's reply is held until the next run has its own entry. It may clear just the id
// it belongs to: if it cleared the new one, the 400 would have no entry to go to.
TEST_F(OfficialRunTest, TheLateReplyToAScoreDoesNotForgetTheNextEntry) {
    server.Inject({.pattern = kScoreUpdate, .kind = Fault::Kind::Hang});
    PlayToScore();
    ui.Tap("extraLifeButton");
    Settle();
    server.ClearFaults();
    FinishRun(400);
    WaitForScore();
    EXPECT_THAT(StoredScores(), ElementsAre(400, 2350));
}

TEST_F(OfficialRunTest, AGameThatKeepsEndingCannotTakeTheEntryOfTheNextRun) {
    using namespace sandbox::project;
    // The game scores 10 and restarts its scene whenever it has run longer than 0.15, so it goes
    // on ending behind the score window.
    Project game = TinyGame(10, 0.1f);
    game.When(OnSystem().Call("RanLongerThan", 0.15f)).Do(OnSystem().Call("RestartScene"));
    server.ReplaceProjects(game.Text());
    // The running app has already loaded the old game, so it is started again to take up the
    // replacement.
    Relaunch();
    WaitForLobby();
    OpenPlayScene(PlayTypes::Official, kGame);
    WaitForPlayButton();
    ui.Tap("playButton");
    WaitForScore();

    ui.Tap("extraLifeButton");
    WaitUntil([] { return PlayManager::I().IsRunned(); }, "the run that was paid for");
    // The new entry still holds -1. A further end of the old run would have written its 10 there.
    EXPECT_THAT(StoredScores(), ElementsAre(-1, 10));
}

TEST_F(OfficialRunTest, APausedRunResumesWithoutAnotherEntryAndAsksBeforeItIsLeft) {
    OpenPlayScene(PlayTypes::Official, kGame);
    StartRun();
    GameScreen::OnButtonPauseClicked();
    ui.Tap("exitButton");
    WaitForWindow("ExitPlayConfirmationScreen");
    Snapshot("ExitPlayConfirmationScreen");
    ui.Tap("Keep playing");
    StartRun();
    EXPECT_EQ(Time::Scale(), 1);
    // Resuming goes through StartRun again, yet the count stays at the one entry made at the
    // beginning.
    EXPECT_EQ(server.Count(kEntry), 1);
    EXPECT_EQ(server.Count(kScoreUpdate), 0) << "The taps during the pause reached the game";

    GameScreen::OnButtonPauseClicked();
    ui.Tap("exitButton");
    ui.Tap("Leave anyway");
    WaitForLobby();
    // Leaving from the pause must set time going again, or the lobby would inherit the pause.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(OfficialRunTest, ComingBackToTheAppEndsTheRun) {
    OpenPlayScene(PlayTypes::Official, kGame);
    StartRun();
    Service<Application>().SetFocused(false);
    RunFrames(2);
    // Losing focus does not end the run by itself. It ends when the app comes back, and its entry
    // keeps -1.
    EXPECT_TRUE(PlayManager::I().IsRunned());
    Service<Application>().SetFocused(true);
    WaitForLobby();
    EXPECT_THAT(StoredScores(), ElementsAre(-1));
    EXPECT_EQ(TrackedEvents("Game-stopped").at(0)["GameID"].AsString(), kGameUrl);
    // The lobby says why.
    WaitForWindow("MessagePanel");
    EXPECT_THAT(ui.Text("MessagePanel"), HasSubstr("You left the app during an official run, and that ended it."));
    Snapshot("MessagePanel-run-left");
}

TEST_F(OfficialRunTest, TheAppStartsAfreshWhenTheCompetitionEndsBeforeTheRating) {
    PlayToScore();
    ui.Tap("Leave");
    WaitForWindow("NowWhatScreen");
    // Five hours take the calendar past the end of the competition while the rating is still open,
    // and the app goes back through StartLoader.
    AdvanceCalendar(5h);
    WaitForScene("StartLoader");
    WaitForLobby();
    EXPECT_FALSE(ZeltoBuilder::AssetsManager::I().GameMode());
}

TEST_F(OfficialRunTest, RepliesThatComeAfterTheSceneHasGoneAreStillBooked) {
    server.Inject({.pattern = kScoreUpdate, .kind = Fault::Kind::Hang});
    server.Inject({.pattern = "/stats", .kind = Fault::Kind::Hang});
    PlayToScore();
    EXPECT_FALSE(ui.CanTap("Leave"));
    Snapshot("GameScoreScreen-waiting");
    // Leaves through the manager, because the Leave button is barred while the request for the
    // place is held.
    PlaySceneManager::I().TransitFromGame();
    WaitForLobby();
    server.ClearFaults();
    Settle();
    EXPECT_THAT(StoredScores(), ElementsAre(2350));
    EXPECT_EQ(UserData::I().currentScoreId, "");

    OpenPlayScene(PlayTypes::Official, kGame);
    WaitForPlayButton();
    server.Inject({.pattern = kEntry, .kind = Fault::Kind::Hang});
    ui.Tap("playButton");
    // The scene goes while the entry is still held. Once released, the entry is made and costs its
    // life, so the count falls from 5 to 4 although the run was never played.
    PlaySceneManager::I().TransitFromGame();
    WaitForLobby();
    server.ClearFaults();
    Settle();
    EXPECT_EQ(Lives(), 4);
}

}  // namespace
}  // namespace zelto
