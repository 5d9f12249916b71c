/*
 * Follows a practice run from the lobby to its score window and on to a replay, an official
 * submission or the way out. A tiny game is served before the launch, and the helpers play it,
 * give it a score if the test names one and wait until the score window can be used. Results are
 * compared on both sides: what the window shows and what the server has stored. Lives pay for a
 * submission, so their count is checked in the app and on the server.
 */
#include "app/competitions/play/GameScreen.h"
#include "app/flow/PlayManager.h"
#include "foundation/Localization.h"
#include "platform/core/Services.h"
#include "platform/core/Trace.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/CanvasGroup.h"
#include "server/UserData.h"
#include "support/Reports.h"
#include "support/app/JourneyTest.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

using namespace std::chrono_literals;
using sandbox::Fault;
using testing::ElementsAre;

constexpr const char* kSubmission = "POST /api/scores";
constexpr const char* kSubmitButton = "sendPracticeLikeoOfficialButton";

class PracticeRunTest : public JourneyTest {
protected:
    // Served in the constructor, hence before the test body launches the app. A run that is given
    // no score ends with 1200, the value found later on the server.
    PracticeRunTest() { ServeTinyGame(1200); }

    void Practise(const std::string& game, std::optional<float> score = {}) {
        OpenPlayScene(PlayTypes::Practice, game);
        PlayRun(score);
        WaitForScore();
    }

    // A replay starts straight from the score window, with no play button to wait for.
    void PractiseAgain(float score) {
        ui.Tap("Practice again");
        FinishRun(score);
        WaitForScore();
    }

    void WaitForScore() {
        WaitForWindow("GameScoreScreen");
        // The window takes no tap until it is drawn whole, so the tests give it half a second
        // after it appears.
        RunFor(0.5);
    }

    Json StoredScores() const { return server.Documents("scores", "user.href=" + player.href); }
};

TEST_F(PracticeRunTest, ItIsFreeSendsNothingAndCanBeRepeated) {
    LaunchToLobby();
    ui.Tap("TabBar/Compete");
    ui.Tap("competitionPlayButton");
    ui.Tap("Practice instead");
    WaitForPlayButton();
    // There is nothing to replay before the first run; the button is there once that run is
    // paused.
    EXPECT_FALSE(ui.Shows("replayButton"));
    ui.Tap("soundToggle");
    EXPECT_TRUE(UserData::I().GetGamesMute());
    Snapshot("PlayPracticeScreen");

    StartRun();
    GameScreen::OnButtonPauseClicked();
    WaitForWindow("PlayPracticeScreen");
    Snapshot("PlayPracticeScreen-paused");
    ui.Tap("replayButton");
    FinishRun();
    WaitForScore();
    EXPECT_FALSE(ui.Shows("extraLifeButton"));
    PractiseAgain(1234.7f);
    EXPECT_TRUE(ui.Shows("1234.7"));

    ui.Tap("Leave");
    WaitForLobby();
    EXPECT_TRUE(StoredScores().IsEmpty());
    std::vector<std::string> startedFrom;
    for (const Json& event : TrackedEvents("Practice Game")) startedFrom.push_back(event["Screen"].AsString());
    // One entry for each start: from the lobby, by replayButton in the pause, and by "Practice
    // again". The replay out of the pause is reported as score_screen too.
    EXPECT_THAT(startedFrom, ElementsAre("main_screen", "score_screen", "score_screen"));
}

TEST_F(PracticeRunTest, TheScoreWindowTakesATapOnceDrawnWholeAndNoneBeforeThoughItsButtonsLookReady) {
    LaunchToLobby();
    OpenPlayScene(PlayTypes::Practice, "cloud-hopper-1");
    PlayRun();
    const auto& window = *QXL_WindowManager::I().GetWindow("GameScoreScreen");
    // Catches the window in the middle of its opening, the only time at which an early tap can be
    // tried.
    WaitUntil([&] { return window.State() == QXL_WindowStates::Opening; }, "the score window");
    EXPECT_TRUE(window.GetComponent<CanvasGroup>()->Interactable()) << "Its buttons would look disabled";
    // The tap goes to a point on the screen, so it lands there whether or not the button is ready
    // to take it.
    ui.TapAt(Ui::CentreOf(ui.Get("Practice again")));
    RunFor(1);
    EXPECT_TRUE(Windows::IsOpen("GameScoreScreen")) << "A tap in the opening started another run";

    ui.Tap("Leave");
    WaitForLobby();
    // Tracing starts only for the second opening, so the stamp cannot come from the first.
    Service<Trace>().SetOn(true);
    bool isStamped = false;
    Service<Trace>().onStamp.Subscribe(this, [&](const Trace::Stamp& stamp) {
        if (stamp.step == Trace::Step::TakesInput && stamp.what == "the score window's buttons") isStamped = true;
    });
    OpenPlayScene(PlayTypes::Practice, "cloud-hopper-1");
    PlayRun();
    const auto& again = *QXL_WindowManager::I().GetWindow("GameScoreScreen");
    WaitUntil([&] { return Windows::IsOpen("GameScoreScreen"); }, "the score window");
    // Each frame: the trace says that a press is taken exactly when one would be.
    WaitUntil(
        [&] {
            // Compared at each check of the wait, so a stamp that comes too early fails as surely
            // as one that comes too late.
            EXPECT_EQ(isStamped, ui.CanTap("Practice again"));
            return again.IsShownInFull() && !ui.Shows("spinner");
        },
        "the score window drawn whole, with its place");
    EXPECT_EQ(again.GetComponent<CanvasGroup>()->Alpha(), 1);
    EXPECT_TRUE(isStamped);
    // The very next frame takes the press, though the last frames of its clip are still to run.
    EXPECT_EQ(again.State(), QXL_WindowStates::Opening);
    ui.TapAt(Ui::CentreOf(ui.Get("Practice again")));
    // The run itself is the proof that the tap was taken.
    WaitUntil([] { return PlayManager::I().IsRunned(); }, "the next run");
}

TEST_F(PracticeRunTest, ItsScoreIsSubmittedAsOfficialOnceAfterACancelAndAFailure) {
    LaunchToLobby();
    Practise("cloud-hopper-1");
    EXPECT_TRUE(ui.Shows("Costs 2 lives · you have 5"));
    Snapshot("GameScoreScreen-practice");
    ui.Tap(kSubmitButton);
    WaitForWindow("PracticeOfficialScoreScreen");
    Snapshot("PracticeOfficialScoreScreen");
    ui.Tap("Not now");

    for (const auto kind : {Fault::Kind::Fail, Fault::Kind::Rubbish}) {
        server.Inject({.pattern = kSubmission, .kind = kind, .times = 3});  // Each quick failure is tried again.
        ui.Tap(kSubmitButton);
        ui.Tap("Submit");
        WaitForWindow("MessagePanel");
        EXPECT_TRUE(ui.Shows("dsc_no_connection"));
        EXPECT_FALSE(ui.Shows("SuccessSubmitScore"));
        // A failed submission must leave all 5 lives, as the later success is paid from them.
        EXPECT_EQ(UserData::I().CurrentUser().extraLives, 5);
        ui.Tap("MessagePanel/btn_ok");
    }

    ui.Tap(kSubmitButton);
    ui.Tap("Submit");
    WaitForWindow("SuccessSubmitScore");
    Snapshot("SuccessSubmitScore");
    EXPECT_TRUE(ui.Shows("Score submitted"));
    // After one cancel and two failures exactly one score may be stored. The price is taken once
    // as well: 5 - 2 = 3, on the server and in the app.
    ASSERT_EQ(StoredScores().Size(), 1u);
    EXPECT_EQ(StoredScores()[0]["value"].AsInt(), 1200);
    EXPECT_TRUE(StoredScores()[0]["is_from_practice"].AsBool());
    EXPECT_EQ(server.Balance(player.id, "hard_currency_2"), 3);
    EXPECT_EQ(UserData::I().CurrentUser().extraLives, 3);
    EXPECT_EQ(TrackedEvents("Use Life").size(), 1u);

    ui.Tap("Thanks");
    ui.Tap("It's okay");
    WaitForLobby();
}

TEST_F(PracticeRunTest, AFirstTimeGameCostsMoreAsItsEndNears) {
    LaunchToLobby();
    Practise("star-drift-1");
    EXPECT_TRUE(ui.Shows("Over 12 hours left: submitting costs 2 lives"));
    Snapshot("GameScoreScreen-firstTime");
    ui.Tap("learnIncreaseSubmitCost");
    WaitForWindow("IncreaseCostToSubmitScreen");
    Snapshot("IncreaseCostToSubmitScreen");
    ui.Tap("Got it");

    // Moves the calendar from over 12 hours before the end to under 3. The minute that follows
    // lets the open window notice it and raise the price from 2 lives to 6.
    AdvanceCalendar(46h);
    RunFor(60);
    EXPECT_TRUE(ui.Shows("Under 3 hours left: submitting costs 6 lives"));
    // 6 lives are asked and 5 are owned, so 1 is missing and the button below must not lead to the
    // confirmation.
    EXPECT_TRUE(ui.Shows("Get 1 more · you have 5"));
    ui.Tap(kSubmitButton);
    ui.Settle();
    EXPECT_FALSE(ui.Shows("PracticeOfficialScoreScreen"));
}

TEST_F(PracticeRunTest, TheFullestScoreWindowFitsInRussian) {
    // The language is loaded before the launch, so that the windows are built with its longer
    // texts; the seven-digit score widens them further.
    Localization::I().LoadLocalization("ru");
    LaunchToLobby();
    Practise("star-drift-1", 1234567);
    Snapshot("GameScoreScreen-ru");
    EXPECT_TRUE(ui.CanTap("exitButton"));
}

TEST_F(PracticeRunTest, OnALowestWinsBoardTheQuickestRunLeads) {
    LaunchToLobby();
    Practise("quick-tap-1", 5.4f);
    EXPECT_TRUE(ui.Shows("Ahead of 90% of players"));
    // 5.4 seconds show as 5.
    EXPECT_EQ(ui.Text("GameScoreScreen/scoreText"), "00:05") << "A time shows as its board shows it";
    Snapshot("GameScoreScreen-time");
    EXPECT_FALSE(ui.Shows(kSubmitButton)) << "This game takes no submissions";
    // On this board a long run is a bad one: 300 seconds beat nobody, so there is no confetti.
    PractiseAgain(300);
    EXPECT_TRUE(ui.Shows("Ahead of 0% of players"));
    EXPECT_EQ(ui.Text("GameScoreScreen/scoreText"), "05:00");
    EXPECT_FALSE(ui.Shows("confettiEffect"));
    PractiseAgain(75.9996f);
    // 75.9996 seconds are not cut to 75: they show as 76, which is 1 minute and 16 seconds.
    EXPECT_EQ(ui.Text("GameScoreScreen/scoreText"), "01:16");
}

TEST_F(PracticeRunTest, WithoutStatisticsThereIsNoPlaceButAWayOn) {
    server.Patch("wexors", "cloud-hopper-1", R"({"description": ""})");
    LaunchToLobby();
    // Holding the statistics shows the waiting text first; once the fault is cleared the place has
    // to appear in the same window.
    server.Inject({.pattern = "/stats", .kind = Fault::Kind::Hang});
    Practise("cloud-hopper-1");
    WaitForText("Counting the players...");
    server.ClearFaults();
    WaitForText("reaches the top 20%");

    // This time the request fails instead of hanging, so the window drops the place, its emoji and
    // the confetti but still lets the player leave.
    server.Inject({.pattern = "/stats"});
    PractiseAgain(5000);
    EXPECT_FALSE(ui.ShowsPart("players") || ui.Shows("scoreEmojiImage") || ui.Shows("confettiEffect"));
    Snapshot("GameScoreScreen-noPlace");
    ui.Tap("Leave");
    WaitForLobby();

    Practise("free-play-1");  // It has no leaderboard.
    EXPECT_FALSE(ui.ShowsPart("Ahead of"));
    EXPECT_TRUE(ui.CanTap("Leave"));
}

}  // namespace
}  // namespace zelto
