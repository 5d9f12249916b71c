/*
 * Starts the app against a test server and checks which requests a start sends, what it keeps or
 * forgets, and at which scene or window the player ends up. Stored preferences, settings and
 * server faults are prepared before the launch they are meant for, because the first requests
 * leave during the splash. A test then waits for StartLoader, Main, the lobby or a message, and
 * compares the server's request counts with what UserData and Preferences hold. Faults marked
 * kAlways last until ClearFaults, so a recovery is played by clearing them and tapping OK.
 */
#include "app/common/TransitionManager.h"
#include "app/common/catalogue/CompetitonWexors.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/core/Preferences.h"
#include "platform/core/Strings.h"
#include "platform/core/Trace.h"
#include "platform/device/AddressOpener.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/Scene.h"
#include "server/UserData.h"
#include "server/rest/ApiConsts.h"
#include "support/FullDisk.h"
#include "support/Reports.h"
#include "support/app/JourneyTest.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

using StartUpTest = JourneyTest;
using sandbox::Fault;

TEST_F(StartUpTest, AReturningPlayerIsSignedInWithTheCatalogueLoaded) {
    StoreSignedInPlayer();
    Launch();
    RunFrames(2);
    Snapshot("Splash");
    WaitForScene("StartLoader");
    RunFrame();
    Snapshot("StartLoader");
    WaitForScene("Main");

    // No start value is taken off, so the 1.5 s cover the splash and the loader together.
    EXPECT_LT(TestClock().Seconds(), 1.5);
    EXPECT_EQ(UserData::I().UserHref(), player.href);
    EXPECT_EQ(server.Count("/backend/authenticate"), 1);
    EXPECT_FALSE(CompetitonWexors::I().CurrentWexors().empty());
    EXPECT_FALSE(CompetitonWexors::I().StoreWexors().empty());
}

// Takes the same three counts twice, on arrival in StartLoader and again in Main. Ones at the
// first reading prove that the requests left during the splash; unchanged ones at the second prove
// that the loader sent none of them again.
TEST_F(StartUpTest, TheStoredUserIsAskedForBesideTheVersionDuringTheSplashAndOnlyThen) {
    StoreSignedInPlayer();
    // Counts in the order version, token check, user record, read from the server anew at each
    // call. The last pattern carries the method, so a write to the same address would not pass for
    // a read.
    const auto askedFor = [this] {
        return std::vector<int>{server.Count("/api/client_version"), server.Count("test_authentication"),
                                server.Count("GET /api" + player.href)};
    };
    Launch();
    WaitForScene("StartLoader");
    // The record needs only the check's answer, which names the user.
    EXPECT_EQ(askedFor(), std::vector<int>({1, 1, 1}));
    WaitForScene("Main");
    EXPECT_EQ(askedFor(), std::vector<int>({1, 1, 1}));  // The loader's steps took those answers.
    EXPECT_EQ(UserData::I().UserHref(), player.href);
}

// Looks for the expected steps as prefixes, in order; other stamps may lie between them. The trace
// is switched on and subscribed to before the launch, since the wait for the splash is already one
// of the steps.
TEST_F(StartUpTest, TheTraceStampsEachStepOfAColdStartInItsOrder) {
    std::vector<std::string> stamps;
    Trace& trace = Service<Trace>();
    trace.SetOn(true);
    // An entry is the step's name, a space and its detail, such as "scene Main", which is the form
    // the expected prefixes are written in.
    trace.onStamp.Subscribe(this, [&](const Trace::Stamp& stamp) {
        stamps.push_back(std::string(Trace::Name(stamp.step)) + " " + stamp.what);
    });
    LaunchToLobby();
    ui.Tap("TabBar/btn_tab_store");
    RunFor(1);

    // The last prefix stops at the open bracket, so the index of the pressed tab button is not
    // checked.
    const std::vector<std::string> expected = {"wait splash",
                                               "wait-ended splash",
                                               "scene StartLoader",
                                               "scene Main",
                                               "window LobbyScreen",
                                               "wait lobby",
                                               "wait-ended lobby",
                                               "takes-input LobbyScreen ready",
                                               "press Main/Canvas/LobbyScreen/Column/TabBar/tabButtons["};
    auto next = stamps.begin();
    for (const std::string& step : expected) {
        // The search goes on from the stamp found last, which is what checks the order: were "wait
        // lobby" stamped only before "window LobbyScreen", it would not be found from there and
        // next would reach the end.
        next = std::find_if(next, stamps.end(), [&](const std::string& stamp) { return stamp.starts_with(step); });
        // Stops the test at the first gap, since a search from the end would report each later
        // step as missing too.
        ASSERT_NE(next, stamps.end()) << step << " is missing, or out of order in:\n" << Strings::Join(stamps, "\n");
    }
    // Every request that left was answered or is still under way, and is named by its method and address without the
    // query.
    const auto count = [&](std::string_view prefix) {
        return std::ranges::count_if(stamps, [&](const std::string& stamp) { return stamp.starts_with(prefix); });
    };
    EXPECT_GT(count("sent GET http"), 3);
    // If twelve requests were sent and eleven answered, exactly one must still be in flight. The
    // cast brings that number to the signed type in which count_if counts.
    EXPECT_EQ(count("sent "),
              count("answered ") + static_cast<std::ptrdiff_t>(Service<HttpClient>().RequestsInFlight()));
    EXPECT_EQ(
        std::ranges::count_if(stamps, [](const std::string& stamp) { return stamp.find('?') != std::string::npos; }),
        0);
    trace.onStamp.Unsubscribe(this);
}

TEST_F(StartUpTest, AnUnverifiedTokenAndAStalePrivateCodeAreForgotten) {
    StoreSignedInPlayer();
    // Both values are written after the player is stored, so they have the last word over anything
    // stored along with the player.
    Service<Preferences>().SetInt("isPayfoneVerified", 0);
    Service<Preferences>().SetString("customEnvironment", "long-over");
    Launch();
    WaitForScene("Main");

    EXPECT_FALSE(UserData::I().IsLogin());
    EXPECT_EQ(Service<Preferences>().GetString("customEnvironment"), "");
    // Losing the sign-in does not stop the load: the catalogue arrives for a player who is signed
    // out.
    EXPECT_FALSE(CompetitonWexors::I().CurrentWexors().empty());
}

TEST_F(StartUpTest, TheInstallAndTheTimingsAreReportedOnce) {
    Launch();
    WaitForScene("Main");

    // A multimap keeps events of one name apart, so an event reported twice counts 2 and fails; a
    // plain map would hide the second.
    std::multimap<std::string, Json> events;
    for (const Json& event : Reports("analytics", "Track"))
        events.emplace(event["name"].AsString(), event["properties"]);
    EXPECT_EQ(events.count("AF Attribution Received"), 1u);
    // Asserted rather than expected, because the next line dereferences what find returns, which
    // must not be the end.
    ASSERT_EQ(events.count("app_loading_timings"), 1u);
    const Json& timings = events.find("app_loading_timings")->second;
    for (const char* watch : {"SplashScreen_GoNext", "StartLoader_Start"})
        EXPECT_GT(timings[watch].AsDouble(), 0) << watch;
    // Reported, though its answers, asked ahead, may all be in by the frame in which it starts.
    EXPECT_TRUE(timings["StartLoader_LoadLeaderboardsWexor"].IsNumber());
}

TEST_F(StartUpTest, TheCacheIsClearedWhenItsStampIsOldOrUnreadable) {
    const auto file = Service<Folders>().data / "gif" / "old.gif";
    const auto hoursAgo = [](double hours) { return (DateTime::Now() - TimeSpan::FromHours(hours)).ToString(); };
    // The limit lies between 71 and 73 hours, so the first two cases stand on either side of it.
    // The word "once" cannot be read as a time and counts as due.
    const std::pair<std::string, bool> cases[] = {{hoursAgo(71), false}, {hoursAgo(73), true}, {"once", true}};
    for (const auto& [stamp, isDue] : cases) {
        // File and stamp are laid down anew in each round, because a due round removes the one and
        // replaces the other.
        Files::WriteText(file, "GIF");
        Service<Preferences>().SetString("lastClearCacheTimestamp", stamp);
        Relaunch();
        WaitForScene("StartLoader");
        // isDue serves both checks: at 71 hours the file must remain and the stamp be untouched,
        // at 73 the file must be gone and another stamp written.
        EXPECT_EQ(!std::filesystem::exists(file), isDue) << stamp;
        EXPECT_EQ(Service<Preferences>().GetString("lastClearCacheTimestamp") != stamp, isDue) << stamp;
    }
}

TEST_F(StartUpTest, OfflineItSaysSoAndStartsOnceTheConnectionIsBack) {
    StoreSignedInPlayer();
    server.Inject({.kind = Fault::Kind::Drop, .times = Fault::kAlways});
    Launch();
    WaitForWindow("MessagePanel");
    EXPECT_TRUE(ui.ShowsPart("There is no connection."));
    Snapshot("MessagePanel");

    server.ClearFaults();
    // The server answers again for 2.5 s before the tap, and the message must still be there with
    // its button.
    RunFor(2.5);
    ui.Tap("OK");
    WaitForScene("Main");
    EXPECT_EQ(UserData::I().UserHref(), player.href);
}

TEST_F(StartUpTest, AReplyThatTricklesIsToldAsNoConnectionWithinTwoTimeOuts) {
    StoreSignedInPlayer();
    Service<Settings>().Set("requestTimeout", 2);
    server.Inject({.pattern = "", .kind = Fault::Kind::Trickle, .times = Fault::kAlways});  // The probe's too.
    Launch();
    WaitForWindow("MessagePanel");
    // Two time-outs of 2 s and one second of margin make 5. A time-out that began anew with each
    // byte would not end while bytes kept trickling in.
    EXPECT_LT(TestClock().Seconds(), 2 * 2 + 1) << "a byte now and then holds nobody longer";
    EXPECT_TRUE(ui.ShowsPart("There is no connection."));

    server.ClearFaults();
    ui.Tap("OK");
    WaitForLobby();
    EXPECT_EQ(UserData::I().UserHref(), player.href);
}

// Spoils the answer to a different request in each round, then expects one tap on OK to be enough.
// The player is stored once, before the loop, so a round also shows that the failure before it
// left the sign-in in place.
TEST_F(StartUpTest, AFailedLoadOffersAnotherPassAndKeepsThePlayer) {
    StoreSignedInPlayer();
    for (const char* pattern : {"/api/client_version", "test_authentication", "environments_list=store_2",
                                "url$in=/wexors/cloud-hopper-1&"}) {
        SCOPED_TRACE(pattern);
        // No ClearFaults follows, so the first pass has to use the fault up for the second to
        // reach Main.
        server.Inject({.pattern = pattern, .kind = Fault::Kind::Rubbish});
        Relaunch();
        WaitForText("The games could not be loaded.");
        WaitForWindow("MessagePanel");
        ui.Tap("OK");
        WaitForScene("Main");
        EXPECT_EQ(UserData::I().UserHref(), player.href);
    }
}

TEST_F(StartUpTest, AStoredUserWhoCannotBeSignedInIsLetGo) {
    const auto expectSignedOut = [this] {
        WaitForWindow("AltLogInScreen");
        EXPECT_FALSE(UserData::I().IsLogin());
        EXPECT_EQ(Service<Preferences>().GetString("userToken"), "");
    };
    StoreSignedInPlayer("refused");
    // Asked ahead during the splash and again in its step, which does not keep a failure that came ahead.
    server.Inject({.pattern = "test_authentication", .times = Fault::kAlways, .status = 403});
    // A 403 to the token check leads to the login screen with no message to tap away, unlike the
    // cases below.
    Launch();
    expectSignedOut();
    server.ClearFaults();

    // Anything else is given three passes.
    struct Case {
        const char* pattern;
        Fault::Kind kind;
        int status;
    };
    const Case cases[] = {{"test_authentication", Fault::Kind::Rubbish, 200},
                          {"GET /api/users/", Fault::Kind::Fail, 404},
                          {"scores?_sort=-created_at&_limit=1000", Fault::Kind::Fail, 503}};
    for (const auto& [pattern, kind, status] : cases) {
        SCOPED_TRACE(pattern);
        // The sign-out before this erased the token, so the runtime is started afresh and a player
        // stored again. The status makes the argument differ by round: lost200, lost404, lost503.
        RestartRuntime();
        StoreSignedInPlayer(std::string("lost") + std::to_string(status));
        server.Inject({.pattern = pattern, .kind = kind, .times = Fault::kAlways, .status = status, .body = "{}"});
        Launch();
        // Passes 1 and 2 end in the message and a tap on OK; the third failure brings the login
        // screen instead of another offer.
        for (int pass = 1; pass < 3; ++pass) {
            WaitForText("The games could not be loaded.");
            WaitForWindow("MessagePanel");
            ui.Tap("OK");
        }
        expectSignedOut();
        server.ClearFaults();
    }
}

TEST_F(StartUpTest, OnAFullDiskThePlayerStaysSignedInAndIsToldOnce) {
    StoreSignedInPlayer();
    RestartRuntime();
    AllowError("Cannot");
    AllowError("crash reporting");
    // Held in an optional so that reset() can give the disk room again in mid-test. The player is
    // stored above, before the disk is full.
    auto full = std::make_optional<FullDisk>();
    Launch();
    WaitForLobby();
    EXPECT_EQ(UserData::I().UserHref(), player.href);
    ui.WaitFor("dsc_settings_not_saved");
    ui.Settle();
    full.reset();  // Room for the picture.
    Snapshot("MessagePanel-not-saved");
    ui.Tap("OK");

    // Loads once more within the same run; the lobby must come up without the message a second
    // time.
    TransitionManager::I().LoadStartLoaderScreen();
    WaitForLobby();
    EXPECT_FALSE(Windows::IsOpen("MessagePanel"));
}

TEST_F(StartUpTest, SeveralFailuresOfOnePassNeedOneTap) {
    StoreSignedInPlayer();
    server.Inject({.pattern = "/api/tabs", .kind = Fault::Kind::Drop, .times = Fault::kAlways});
    server.Inject({.pattern = "/api/users/", .kind = Fault::Kind::Drop, .times = Fault::kAlways});
    Launch();
    WaitForWindow("MessagePanel");
    // Lets both addresses fail while the faults still stand, so that the single tap has to answer
    // for the two. Were the faults cleared sooner, the second request might succeed and the test
    // would prove less.
    Settle();
    server.ClearFaults();
    ui.Tap("OK");
    WaitForLobby();
    // The failed pass and the one after the tap together make one sign-in to the backend.
    EXPECT_EQ(server.Count("/backend/authenticate"), 1);
}

TEST_F(StartUpTest, ALoadThatNeverAnswersStartsTheLoaderAgainAfterThirtySeconds) {
    server.Inject({.pattern = "environments_list=store_2", .kind = Fault::Kind::Hang});
    Launch();
    // The limit of 40 s has to exceed the thirty that the hung load uses up, which leaves about
    // ten for the second load.
    WaitUntil([] { return Scene::CurrentName() == "Main"; }, "the main scene", 40);
    EXPECT_GT(TestClock().Seconds(), 30);
    // One request from the pass that hung and one from the pass that replaced it.
    EXPECT_EQ(server.Count("/api/client_version"), 2);
}

TEST_F(StartUpTest, AnOldBuildGetsNoFurtherThanTheStorePage) {
    AnswerNext("/api/client_version", R"({"objects": [{"version": 473}]})");
    Launch();
    WaitForWindow("ForceUpdatePanel");
    Snapshot("ForceUpdatePanel");

    std::string opened;
    Service<AddressOpener>().opened.Subscribe(this, [&](const std::string& address) { opened = address; });
    ui.Tap("Update");
    EXPECT_EQ(opened, ZeltoBuilder::ApiConsts::Store());
    // The rest of the load waits behind the version check: no tabs have been asked for, even after
    // the tap on Update.
    EXPECT_EQ(server.Count("/api/tabs"), 0);
}

TEST_F(StartUpTest, AReturningPlayerReachesTheLobbyLaunchAfterLaunch) {
    StoreSignedInPlayer();
    // From the second round on, the app is started again out of the play scene in which the round
    // before ended, with whatever five tabs and a practice run left behind. A leftover that spoils
    // only a later start is found this way, where a single launch would miss it.
    for (int launch = 1; launch <= 4; ++launch) {
        SCOPED_TRACE(launch);
        if (launch == 1)
            Launch();
        else
            Relaunch();
        WaitForLobby();
        EXPECT_EQ(UserData::I().UserHref(), player.href);
        for (const char* tab : {"tournaments", "store", "profile", "arcade", "compete"}) {
            ui.Tap(std::string("TabBar/btn_tab_") + tab);
            ui.Settle();
            Settle();
        }
        OpenPlayScene(PlayTypes::Practice, "cloud-hopper-1");
        RunFor(3);
    }
}

}  // namespace
}  // namespace zelto
