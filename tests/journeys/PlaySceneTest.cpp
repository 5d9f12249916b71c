#include "app/competitions/play/GameScreen.h"
#include "app/competitions/play/RunConfirmationScreen.h"
#include "app/flow/PlayManager.h"
#include "app/flow/TransitionManager.h"
#include "engine/core/WEnvironmentManager.h"
#include "platform/core/Settings.h"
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

constexpr const char* kTokens = "soft_currency_1";
constexpr const char* kGameFetch = "GET /api/wexors";

class PlaySceneTest : public JourneyTest {
protected:
    void LaunchWith(const sandbox::project::Project& game) {
        server.ReplaceProjects(game.Text());
        LaunchToLobby();
    }

    static sandbox::project::Project LandscapeGame() {
        sandbox::project::Project game = TinyGame(40);
        game.System().Set("Orientation", "Landscape");
        return game;
    }

    static bool IsUpright() { return Screen::I().Orientation() == ScreenOrientation::Portrait; }
};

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

    TransitionManager::I().LoadStartLoaderScreen();
    WaitForLobby();
    EXPECT_TRUE(IsUpright());
}

TEST_F(PlaySceneTest, APastGameEndsWithItsOwnButtonAndSendsNothing) {
    LaunchWith(LandscapeGame());
    ui.Tap("TabBar/Compete");
    ui.Tap("FeedTab/btn_tile_play");
    StartRun();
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
    EXPECT_TRUE(server.Documents("scores", "user.href=" + player.href).IsEmpty());
}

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
    const std::string picture = server.PutFile("ball.png", Texture::Create(8, 8)->EncodePng());
    server.Patch("assets", "ball",
                 Json::Object({{"url", "/assets/ball"},
                               {"asset_type", "image"},
                               {"image_url", picture},
                               {"payload", Json::Object({{"texture_url", picture}}).Dump()},
                               {"updated_at", "2020-01-01T00:00:00.000000"}})
                     .Dump());
    sandbox::project::Project game = TinyGame(40);
    game.AddAsset("Sprite", "ball");
    LaunchWith(game);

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
    const int tokens = server.Balance(player.id, kTokens);
    server.Inject({.pattern = kGameFetch});
    server.Inject({.pattern = kGameFetch, .kind = Fault::Kind::Rubbish});
    OpenPlayScene(PlayTypes::Arcade, "1");
    ui.Tap("loadAgainButton");
    ui.Tap("loadAgainButton");
    WaitForPlayButton();
    EXPECT_TRUE(ui.Shows("TopBar"));
    Snapshot("PlayArcadeGameScreen");

    ExpectError("response with errors");
    server.Inject({.pattern = "PLAY_ARCADE_GAME_4", .times = 3});  // A quick failure is tried again at once.
    ui.Tap("playButton");
    RunFor(0.7);
    EXPECT_FALSE(PlayManager::I().IsRunned());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(ui.Shows("dsc_no_connection"));
    ui.Tap("MessagePanel/btn_ok");

    StartRun();
    EXPECT_FALSE(ui.Shows("TopBar"));
    Service<Application>().SetFocused(false);
    Service<Application>().SetFocused(true);
    RunFor(0.7);
    GameScreen::OnButtonPauseClicked();
    StartRun();
    EXPECT_EQ(server.Balance(player.id, kTokens), tokens - 5);
    FinishRun();
    WaitForWindow("ArcadeScoreScreen");
    EXPECT_TRUE(ui.Shows("TopBar"));
}

TEST_F(PlaySceneTest, ATournamentRunStartsOnlyOnceItsEntryIsPaid) {
    LaunchWith(TinyGame(40));
    Windows::Get<ArcadeOfficialRunConfirmationScreen>("ArcadeOfficialRunConfirmationScreen")
        ->SetTournament(server.Document("tournaments", "sky-cup-1"));
    Windows::Open("ArcadeOfficialRunConfirmationScreen");
    ui.Settle();
    Snapshot("ArcadeOfficialRunConfirmationScreen");  // Without a cover.
    ui.Tap("ArcadeOfficialRunConfirmationScreen/btn_compete_now");
    WaitForPlayButton();

    ExpectError("response with errors");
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
    game.AddAsset("Sprite", "slow");
    LaunchWith(game);
    for (const char* held : {kGameFetch, "/api/assets"}) {
        SCOPED_TRACE(held);
        server.Inject({.pattern = held, .kind = Fault::Kind::Hang});
        OpenPlayScene(PlayTypes::ArcadeTournament_Practice, "sky-cup-1");
        WaitUntil([&] { return server.Held().count > 0; }, "the request");
        ui.Tap("exitButton");
        WaitForLobby();
        server.ClearFaults();
        RunFor(1.5);
        EXPECT_EQ(Scene::CurrentName(), "Main");
        EXPECT_EQ(WEnvironmentManager::GetInstance(), nullptr);
    }
}

TEST_F(PlaySceneTest, WithoutAServerTheWindowNamesTheStageAndSaysThereIsNoConnectionAfterOneTimeOut) {
    LaunchWith(TinyGame(40));
    Service<Settings>().Set("requestTimeout", 5);
    server.Inject({.pattern = kGameFetch, .kind = Fault::Kind::Hang, .times = Fault::kAlways});
    OpenPlayScene(PlayTypes::Arcade, "1");
    RunFor(1);
    EXPECT_EQ(ui.Text("nameText"), "Cloud Hopper") << "as the lobby names the stage";
    EXPECT_EQ(ui.Text("instructionsText"), "Hop up through the clouds.");
    RunFor(5);
    EXPECT_TRUE(ui.Shows("lbl_oops"));
    EXPECT_TRUE(ui.Shows("dsc_no_connection"));
    Snapshot("PlayArcadeGameScreen-no-connection");

    server.ClearFaults();
    ui.Tap("loadAgainButton");
    WaitForPlayButton();
    EXPECT_FALSE(ui.Shows("dsc_no_connection"));
}

}  // namespace
}  // namespace zelto
