/*
 * Plays journeys through the play scene against a sandbox server: a test serves a small project,
 * launches to the lobby, opens the scene for a play type and then checks the load, the payment,
 * the screen's orientation or the way out. Server faults are injected only after the launch, so
 * that they meet the scene's own requests. A fault set with kAlways stands until ClearFaults,
 * which therefore has to come before the request that is meant to succeed. Time limits are checked
 * as differences of Time::Now().
 */
#include "app/competitions/play/GameScreen.h"
#include "app/competitions/play/RunConfirmationScreen.h"
#include "app/flow/PlayManager.h"
#include "app/flow/PlaySceneManager.h"
#include "app/flow/TransitionManager.h"
#include "content/AssetsManager.h"
#include "engine/core/WEnvironmentManager.h"
#include "platform/core/Services.h"
#include "platform/core/Settings.h"
#include "platform/core/Trace.h"
#include "platform/graphics/Screen.h"
#include "platform/graphics/Texture.h"
#include "platform/scene/Application.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "server/UserData.h"
#include "support/app/JourneyTest.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

using sandbox::Fault;
using ZeltoBuilder::AssetGroup;
using ZeltoBuilder::AssetsManager;

constexpr const char* kTokens = "soft_currency_1";
// Fault pattern for the request that fetches the game; holding or spoiling it keeps a fetched
// stage from being offered.
constexpr const char* kGameFetch = "GET /api/wexors";

class PlaySceneTest : public JourneyTest {
protected:
    // The projects are replaced before the launch, so the app cannot meet the earlier ones while
    // it starts.
    void LaunchWith(const sandbox::project::Project& game) {
        server.ReplaceProjects(game.Text());
        LaunchToLobby();
    }

    // With a landscape game the orientation tells whether the game is in view: the windows around
    // it are upright.
    static sandbox::project::Project LandscapeGame() {
        sandbox::project::Project game = TinyGame(40);
        game.System().Set("Orientation", "Landscape");
        return game;
    }

    /// An image asset of the REST API, its picture in the bucket.
    void PutPicture(const std::string& id) {
        // The file goes up first because PutFile returns the address that the asset then carries
        // twice, as image_url and inside the payload, which is itself JSON dumped to a string.
        const std::string picture = server.PutFile(id + ".png", Texture::Create(8, 8)->EncodePng());
        server.Patch("assets", id,
                     Json::Object({{"url", "/assets/" + id},
                                   {"asset_type", "image"},
                                   {"image_url", picture},
                                   {"payload", Json::Object({{"texture_url", picture}}).Dump()},
                                   {"updated_at", "2020-01-01T00:00:00.000000"}})
                         .Dump());
    }

    static bool IsUpright() { return Screen::I().Orientation() == ScreenOrientation::Portrait; }
};

// Covers the ways in which the game leaves the view: a pause, the end of a run, and a return to
// the lobby in the middle of a replay.
TEST_F(PlaySceneTest, ALandscapeGameTurnsTheScreenOnlyWhileItIsInView) {
    LaunchWith(LandscapeGame());
    OpenPlayScene(PlayTypes::Practice, "cloud-hopper-1");
    WaitForPlayButton();
    EXPECT_TRUE(IsUpright());
    StartRun();
    EXPECT_FALSE(IsUpright());

    GameScreen::OnButtonPauseClicked();
    EXPECT_TRUE(IsUpright());
    StartRun();
    EXPECT_FALSE(IsUpright());

    FinishRun();
    WaitForWindow("GameScoreScreen");
    EXPECT_TRUE(IsUpright());
    ui.Tap("Practice again");
    WaitUntil([] { return !IsUpright(); }, "the replay");

    // The replay is still running here, so the screen has to turn back without a pause or a
    // finished run to do it.
    TransitionManager::I().LoadStartLoaderScreen();
    WaitForLobby();
    EXPECT_TRUE(IsUpright());
}

TEST_F(PlaySceneTest, APastGameEndsWithItsOwnButtonAndSendsNothing) {
    LaunchWith(LandscapeGame());
    ui.Tap("TabBar/Compete");
    ui.Tap("FeedTab/btn_tile_play");
    StartRun();
    // Neither button may show during the run; exitButton is awaited only after FinishRun.
    EXPECT_FALSE(ui.Shows("exitButton") || ui.Shows("pauseButton"));
    FinishRun();
    ui.WaitFor("GameScreen/exitButton");
    Snapshot("GameScreen");
    ui.Tap("GameScreen/exitButton");
    WaitForWindow("PlayPastGameScreen");
    EXPECT_TRUE(IsUpright());
    EXPECT_FALSE(ui.Shows("playButton"));
    // The replay lies where the button that brought the window was: a tap that follows that one is not taken for it.
    ui.TapAt(Ui::CentreOf(ui.Get("replayButton")));
    // One frame is enough for the tap to be handled, so a window still open after it shows that
    // the tap was ignored. The half second that follows lets the same button take the later tap.
    RunFrame();
    EXPECT_TRUE(Windows::IsOpen("PlayPastGameScreen"));
    RunFor(0.5);
    Snapshot("PlayPastGameScreen");

    ui.Tap("replayButton");
    FinishRun();
    ui.Tap("GameScreen/exitButton");
    ui.Tap("PlayPastGameScreen/exitButton");
    WaitForLobby();
    EXPECT_EQ(Time::Scale(), 1);
    // Looks on the server itself, after two complete replays, for a score stored under this
    // player.
    EXPECT_TRUE(server.Documents("scores", "user.href=" + player.href).IsEmpty());
}

// The limit of 0.9 seconds is used from both sides: the load has to end before it and the play
// button may not come until after it. In between the spinner stays, although the game is already
// loaded.
TEST_F(PlaySceneTest, TheGameLoadsDuringTheWindowsSecondAndIsOfferedWhenItIsOver) {
    LaunchWith(TinyGame(40));
    OpenPlayScene(PlayTypes::Practice, "cloud-hopper-1");
    const double opened = Time::Now();
    WaitUntil([] { return PlayManager::I().IsLoaded(); }, "the load");
    EXPECT_LT(Time::Now() - opened, 0.9);
    EXPECT_FALSE(ui.Shows("playButton"));
    EXPECT_TRUE(ui.Shows("spinner"));

    WaitForPlayButton();
    EXPECT_GE(Time::Now() - opened, 0.9);
    EXPECT_FALSE(ui.Shows("spinner"));
}

TEST_F(PlaySceneTest, AProjectWhosePictureDoesNotArriveIsLoadedAgain) {
    ExpectError("The game cannot be loaded");
    PutPicture("ball");
    sandbox::project::Project game = TinyGame(40);
    game.AddAsset("Sprite", "ball");
    LaunchWith(game);

    // Nothing clears this fault, so the second load succeeds only because the first one has used
    // it up.
    server.Inject({.pattern = "/storage/ball.png"});
    OpenPlayScene(PlayTypes::Official, "cloud-hopper-1");
    ui.WaitFor("loadAgainButton");
    EXPECT_FALSE(ui.Shows("playButton") || ui.Shows("spinner"));
    Snapshot("PlayOfficialScreen-failed");
    ui.Tap("loadAgainButton");
    PlayRun();
    WaitForWindow("GameScoreScreen");
}

TEST_F(PlaySceneTest, AStageIsFetchedAgainPaidOnceAndSurvivesALossOfFocus) {
    LaunchWith(TinyGame(40));
    // Taken before anything is paid, as the base for the check that the whole journey costs 5
    // tokens.
    const int tokens = server.Balance(player.id, kTokens);
    // Two kinds of bad answer are tried in turn, rubbish and the default fault, and both have to
    // end in the offer to load again. The first is cleared before the second is set, so that only
    // one applies at a time.
    server.Inject({.pattern = kGameFetch, .kind = Fault::Kind::Rubbish, .times = Fault::kAlways});
    OpenPlayScene(PlayTypes::Arcade, "1");
    ui.WaitFor("loadAgainButton");
    server.ClearFaults();
    server.Inject({.pattern = kGameFetch, .times = Fault::kAlways});
    ui.Tap("loadAgainButton");
    ui.WaitFor("loadAgainButton");
    server.ClearFaults();
    ui.Tap("loadAgainButton");
    WaitForPlayButton();
    EXPECT_TRUE(ui.Shows("TopBar"));
    Snapshot("PlayArcadeGameScreen");

    ExpectError("response with errors");
    server.Inject({.pattern = "PLAY_ARCADE_GAME_4", .times = 3});  // A quick failure is tried again at once.
    ui.Tap("playButton");
    RunFor(0.7);
    // The payment has failed, so the run must not have begun, and the time scale has to be back at
    // 1 for the message to be usable.
    EXPECT_FALSE(PlayManager::I().IsRunned());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(ui.Shows("dsc_no_connection"));
    ui.Tap("MessagePanel/btn_ok");

    // The three faults are spent by now, so this attempt reaches the server and is the one that is
    // paid.
    StartRun();
    EXPECT_FALSE(ui.Shows("TopBar"));
    // The focus goes and returns without a frame between; the run then goes on for 0.7 seconds
    // before it is paused and resumed.
    Service<Application>().SetFocused(false);
    Service<Application>().SetFocused(true);
    RunFor(0.7);
    GameScreen::OnButtonPauseClicked();
    StartRun();
    // The failed attempts, the loss of focus and the resumed pause add nothing to the price: a
    // balance of 100 would be 95 here, not 90.
    EXPECT_EQ(server.Balance(player.id, kTokens), tokens - 5);
    FinishRun();
    WaitForWindow("ArcadeScoreScreen");
    EXPECT_TRUE(ui.Shows("TopBar"));
}

TEST_F(PlaySceneTest, ATournamentRunStartsOnlyOnceItsEntryIsPaid) {
    LaunchWith(TinyGame(40));
    // The tournament is handed over before the window opens, as the window has to show it from the
    // start.
    Windows::Get<ArcadeOfficialRunConfirmationScreen>("ArcadeOfficialRunConfirmationScreen")
        ->SetTournament(server.Document("tournaments", "sky-cup-1"));
    Windows::Open("ArcadeOfficialRunConfirmationScreen");
    ui.Settle();
    Snapshot("ArcadeOfficialRunConfirmationScreen");  // Without a cover.
    ui.Tap("ArcadeOfficialRunConfirmationScreen/btn_compete_now");
    WaitForPlayButton();

    ExpectError("response with errors");
    // The entry costs 10, so 9 is the largest balance that must be refused. With 10 the same play
    // button works again and leaves exactly 0, which also shows that the refusal took nothing.
    server.SetBalance(player.id, kTokens, 9);
    ui.Tap("playButton");
    Settle();
    EXPECT_FALSE(PlayManager::I().IsRunned());
    EXPECT_TRUE(ui.Shows("lbl_insufficient_funds"));
    ui.Tap("InsufficientFundsPanel/btn_ok");

    server.SetBalance(player.id, kTokens, 10);
    PlayRun();
    WaitForWindow("ArcadeTournamentScoreScreen");
    EXPECT_EQ(server.Balance(player.id, kTokens), 0);
}

TEST_F(PlaySceneTest, ItCanBeLeftAtAnyMomentOfTheLoad) {
    sandbox::project::Project game = TinyGame(40);
    // The extra sprite gives the load an asset to ask for, so that there is a request to hold at
    // the second stage.
    game.AddAsset("Sprite", "slow");
    LaunchWith(game);
    for (const char* held : {kGameFetch, "/api/assets"}) {
        SCOPED_TRACE(held);
        server.Inject({.pattern = held, .kind = Fault::Kind::Hang});
        OpenPlayScene(PlayTypes::ArcadeTournament_Practice, "sky-cup-1");
        // Waiting for a held request ensures that the exit is tapped in the middle of that stage
        // and not before it.
        WaitUntil([&] { return server.Held().count > 0; }, "the request");
        ui.Tap("exitButton");
        WaitForLobby();
        server.ClearFaults();
        // Leaves time for remains of the abandoned load to show themselves, either by changing the
        // scene or by leaving an environment instance behind.
        RunFor(1.5);
        EXPECT_EQ(Scene::CurrentName(), "Main");
        EXPECT_EQ(WEnvironmentManager::GetInstance(), nullptr);
    }
}

TEST_F(PlaySceneTest, EachPrePlayWindowOpensOnlyWithItsGameInHand) {
    LaunchWith(TinyGame(40));
    // The stamps are read as the window is built, because a look at the finished window could not
    // tell whether its game came later.
    Service<Trace>().SetOn(true);
    std::vector<std::string> opened;  // What each pre-play window showed as it opened.
    Service<Trace>().onStamp.Subscribe(this, [&](const Trace::Stamp& stamp) {
        if (stamp.step != Trace::Step::WindowBuilt || !stamp.what.starts_with("Play")) return;
        // A game counts as in hand only if it is set and its data is not empty; otherwise the
        // entry reads "no game" and fails the comparison of names below.
        const auto& game = PlaySceneManager::I().CurrentWexor();
        opened.push_back(game && !game->data.empty() ? ui.Text(stamp.what + "/nameText") : "no game");
    });
    const struct {
        PlayTypes type;
        const char* id;
        const char* window;
        // True where the window has to wait for the fetch. PlayOfficialScreen appears with both
        // values, so it is the play type and not the window that decides.
        bool isFetched;
    } runs[] = {{PlayTypes::Practice, "cloud-hopper-1", "PlayPracticeScreen", false},
                {PlayTypes::Official, "cloud-hopper-1", "PlayOfficialScreen", false},
                {PlayTypes::Arcade, "1", "PlayArcadeGameScreen", true},
                {PlayTypes::ArcadeTournament_Official, "sky-cup-1", "PlayOfficialScreen", true}};
    for (const auto& run : runs) {
        SCOPED_TRACE(run.window);
        // The subscriber keeps adding to this one list, so it is emptied for each run.
        opened.clear();
        server.Inject({.pattern = kGameFetch, .kind = Fault::Kind::Hang, .times = Fault::kAlways});
        OpenPlayScene(run.type, run.id);
        RunFor(2);
        // With the fetch held for two seconds, the practice and official windows are open already,
        // while the other two leave the cover with its spinner in view.
        EXPECT_EQ(Windows::IsOpen(run.window), !run.isFetched);
        if (run.isFetched) {
            EXPECT_TRUE(opened.empty());
            EXPECT_TRUE(ui.Shows("GameFetchCover/spinner"));
        }
        server.ClearFaults();
        WaitForPlayButton();
        // One entry means that the window was built once. It is asserted because the next line
        // reads the first element.
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0], ui.Text("nameText"));
        ui.Tap("exitButton");
        WaitForLobby();
    }
}

TEST_F(PlaySceneTest, WithoutAServerTheStageIsNotOfferedAndNoConnectionIsSaidAfterOneTimeOut) {
    constexpr double kTimeout = 5;
    LaunchWith(TinyGame(40));
    Service<Settings>().Set("requestTimeout", kTimeout);
    server.Inject({.pattern = kGameFetch, .kind = Fault::Kind::Hang, .times = Fault::kAlways});
    OpenPlayScene(PlayTypes::Arcade, "1");
    RunFor(1);
    EXPECT_TRUE(ui.Shows("lbl_loading"));
    EXPECT_TRUE(ui.CanTap("exitButton"));
    Snapshot("GameFetchCover-waiting");
    // Together with the second above this makes 5.5 seconds, half a second past the time-out of 5.
    RunFor(kTimeout - 0.5);
    EXPECT_TRUE(ui.Shows("lbl_oops"));
    EXPECT_TRUE(ui.Shows("dsc_no_connection"));
    EXPECT_FALSE(Windows::IsOpen("PlayArcadeGameScreen"));
    Snapshot("GameFetchCover-no-connection");

    // A reply that trickles holds it no longer than the whole exchange's bound.
    server.ClearFaults();
    server.Inject({.pattern = kGameFetch, .kind = Fault::Kind::Trickle, .times = Fault::kAlways});
    ui.Tap("loadAgainButton");
    const double pressed = Time::Now();
    WaitUntil([&] { return ui.Shows("loadAgainButton"); }, "no connection again", 4 * kTimeout);
    // The bound is 2 * 5 + 1 = 11 seconds. The wait above allows 20, so a reply held too long
    // fails here with its measured time.
    EXPECT_LT(Time::Now() - pressed, 2 * kTimeout + 1);
    EXPECT_FALSE(Windows::IsOpen("PlayArcadeGameScreen"));

    server.ClearFaults();
    ui.Tap("loadAgainButton");
    WaitForPlayButton();
    EXPECT_FALSE(ui.Shows("dsc_no_connection"));
    EXPECT_FALSE(ui.Shows("GameFetchCover"));
}

TEST_F(PlaySceneTest, AGameWhosePicturesCannotComeSaysNoConnectionAfterOneTimeOut) {
    constexpr double kTimeout = 5;
    ExpectError("The game cannot be loaded");
    sandbox::project::Project game = TinyGame(40);
    game.AddAsset("Sprite", "ball");
    PutPicture("ball");
    LaunchWith(game);
    Service<Settings>().Set("requestTimeout", kTimeout);
    const struct {
        const char* name;
        const char* pattern;
        Fault::Kind kind;
        // Allows 1 * 5 + 2 = 7 seconds for a request that hangs and 2 * 5 + 2 = 12 for one that
        // trickles.
        int timeOuts;  ///< That the player may wait: the reply that trickles is cut at the whole exchange's bound.
    } cases[] = {{"stopped", "", Fault::Kind::Hang, 1},
                 {"held", "/storage/ball.png", Fault::Kind::Hang, 1},
                 {"trickling", "/storage/ball.png", Fault::Kind::Trickle, 2}};
    for (const auto& fault : cases) {
        SCOPED_TRACE(fault.name);
        server.Inject({.pattern = fault.pattern, .kind = fault.kind, .times = Fault::kAlways});
        OpenPlayScene(PlayTypes::Practice, "cloud-hopper-1");
        const double opened = Time::Now();
        WaitUntil([&] { return ui.Shows("loadAgainButton"); }, "the offer to load again", 4 * kTimeout);
        EXPECT_LT(Time::Now() - opened, fault.timeOuts * kTimeout + 2) << "not the loader's wait after it";
        EXPECT_TRUE(ui.Shows("dsc_no_connection"));
        EXPECT_FALSE(ui.Shows("spinner"));
        EXPECT_TRUE(ui.CanTap("exitButton"));
        Snapshot(std::string("PlayPracticeScreen-no-connection-") + fault.name);

        // The same window has to recover once the server answers, without being left and opened
        // again.
        server.ClearFaults();
        ui.Tap("loadAgainButton");
        WaitForPlayButton();
        ui.Tap("exitButton");
        WaitForLobby();
        // The successful load may have cached the picture. Without this the next case could take
        // it from the cache and never meet its fault.
        AssetsManager::I().ClearCache("ball", AssetGroup::kImageFull, ".png");
    }
}

}  // namespace
}  // namespace zelto
