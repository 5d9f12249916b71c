/*
 * Drives the lobby through whole journeys against a test server and checks the tab it opens on,
 * its pop-ups and notices, the width and scroll position of its lists, and its top bar. A test
 * prepares preferences, the player or server faults, launches the app, then acts through taps or
 * directly on singletons such as TransitionManager and UserData, and reads the result back through
 * `ui`. What is meant to affect start-up has to be in place before the launch. In the same way a
 * play type must be set before ReturnToLobby, because the lobby picks its tab as it opens.
 */
#include "app/common/AlternativeLoginManager.h"
#include "app/common/TimeBonusCollectorController.h"
#include "app/common/TransitionManager.h"
#include "app/lobby/LobbyScreen.h"
#include "app/lobby/tiles/FeedTab.h"
#include "app/rewards/TopBar.h"
#include "platform/core/Preferences.h"
#include "platform/graphics/Screen.h"
#include "platform/scene/Application.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/ScrollView.h"
#include "server/UserData.h"
#include "server/backend/BackendClient.h"
#include "server/backend/GamesparksConfigUpdater.h"
#include "server/backend/GamesparksManager.h"
#include "support/app/JourneyTest.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

using sandbox::Fault;
using namespace std::chrono_literals;

// Faults pick out the configuration request by this pattern. One test gives it the default fault,
// another holds its reply back.
constexpr char kConfigurationRequest[] = "GET_CONFIGS_AND_INFOS_4";

// The fixture adds no launch of its own, so each test can still store a player, set preferences or
// inject faults before it launches.
class LobbyTest : public JourneyTest {
protected:
    // Looks the lobby up on each call, so the answer stays right after ReturnToLobby has loaded
    // the scene again.
    static int Tab() { return LobbyScreen::Find()->TabIndex(); }

    /// As after a run.
    void ReturnToLobby() {
        Scene::Load("Main");
        RunFrame();
        WaitForLobby();
    }

    /// Each showing of the arcade ends in a choice of pop-up.
    void ChoosePopUp() {
        // Setting the tab counts as a showing even when the arcade is already in view, as it is
        // after a launch. The 1.2 seconds leave time for the choice that follows.
        LobbyScreen::Find()->SetTabIndex(LobbyScreen::kArcadeTab);
        RunFor(1.2);
        ui.Settle();
    }

    /// The left and right edge of the widest card in the tab's lists, in units from the middle of the screen.
    Vec2 CardsEdges(std::string_view tab) const {
        // The window's height is in units and the screen's is in pixels, so their quotient
        // converts between the two. On a 1600 by 900 screen with a window 1800 units high it is
        // 0.5, and a card edge at pixel 1000 lies (1000 - 800) / 0.5 = 400 units right of the
        // middle.
        const RectTransform& window = *LobbyScreen::Find()->GetNode().GetComponent<RectTransform>();
        const float pixelsPerUnit = Screen::I().Size().y / window.LocalRect().height;
        // Both edges start at the middle and can only move outwards, so a tab without visible
        // cards gives {0, 0}.
        Vec2 edges{0, 0};
        for (ScrollView* list : ui.Get(tab).GetComponentsInChildren<ScrollView>()) {
            for (Node* card : list->Content()->GetNode().Children()) {
                const auto* rect = card->GetComponent<RectTransform>();
                if (!card->IsActiveInHierarchy() || !rect) continue;
                const float left = rect->LocalToScreen(rect->LocalRect().Min()).x;
                const float right = rect->LocalToScreen(rect->LocalRect().Max()).x;
                const float middle = Screen::I().Size().x / 2;
                edges = {std::min(edges.x, (left - middle) / pixelsPerUnit),
                         std::max(edges.y, (right - middle) / pixelsPerUnit)};
            }
        }
        return edges;
    }

    ScrollView& ListOf(std::string_view tab) const { return ui.Get<ScrollView>(tab); }

    // Must run before the launch. The score has to be in before the calendar moves, because the
    // six hours end the competition in which it wins.
    void WinRecently() {
        server.AddScore(player.id, "/wexors/cloud-hopper-1", 1'000'000);
        AdvanceCalendar(6h);
    }
};

// Without a run behind it the lobby opens on the arcade. After that the play type decides:
// PastGame leads to the feed and ArcadeTournament_Practice to the tournaments.
TEST_F(LobbyTest, OpensOnTheTabOfTheLastRun) {
    LaunchToLobby();
    EXPECT_EQ(Tab(), LobbyScreen::kArcadeTab);
    EXPECT_EQ(UserData::I().CurrentMission(), 1);
    EXPECT_EQ(UserData::I().lastArcadeLevel, 1);
    EXPECT_TRUE(Service<Preferences>().HasKey("force_update_mixpanel_data"));
    Snapshot("LobbyScreen");

    for (const auto& [playType, tab] :
         {std::pair(PlayTypes::PastGame, LobbyScreen::kFeedTab),
          std::pair(PlayTypes::ArcadeTournament_Practice, LobbyScreen::kTournamentsTab)}) {
        TransitionManager::I().SetPlayType(playType);
        ReturnToLobby();
        EXPECT_EQ(Tab(), tab);
    }
}

TEST_F(LobbyTest, OpensWithoutAConfigurationAndFetchesOneAfterFiveMinutesAway) {
    // The failing request makes GamesparksManager report an error, which is declared here as
    // wanted.
    ExpectError("GamesparksManager");
    server.Inject({.pattern = kConfigurationRequest});
    LaunchToLobby();
    // No configuration has arrived, so the mission reads -1, where a normal launch gives 1. The
    // feed sets up its six game tiles all the same.
    EXPECT_EQ(UserData::I().CurrentMission(), -1);
    EXPECT_EQ(LobbyScreen::Find()->GetFeedTab().GameTilesInited(), 6);

    // Four minutes away are too short for a new fetch, so the tickets still read 0. Six minutes
    // pass the limit of five, and the configuration that then arrives brings 100. The calendar
    // moves between losing and regaining focus because that is the span that counts as being away.
    for (const auto& [away, tickets] : {std::pair(4min, "0"), std::pair(6min, "100")}) {
        Service<Application>().SetFocused(false);
        AdvanceCalendar(away);
        Service<Application>().SetFocused(true);
        Settle();
        EXPECT_EQ(ui.Text("TopBar/Tickets"), tickets);
    }
}

// The lobby's start-up waits for the configuration. Here the reply is held until the window has
// been closed, and must not fill the closed lobby when it comes.
TEST_F(LobbyTest, ALobbyThatWasClosedMeanwhileDoesNotStartUp) {
    StoreSignedInPlayer();
    server.Inject({.pattern = kConfigurationRequest, .kind = Fault::Kind::Hang});
    Launch();
    WaitForWindow("LobbyScreen");
    Snapshot("LobbyScreen-loading");
    // The window has to close before the faults are cleared. In the opposite order the reply could
    // reach an open lobby, which would rightly start up.
    Windows::CloseAtOnce(WindowNames::kLobbyScreen);
    server.ClearFaults();
    RunFor(0.5);
    // Find still returns the lobby after it was closed, which is how the test can look at its
    // feed.
    EXPECT_TRUE(LobbyScreen::Find()->GetFeedTab().Tiles().empty());

    // The abandoned start-up must not stand in the way of a later one, so the reopened lobby has
    // to become ready as usual.
    Windows::Open(WindowNames::kLobbyScreen);
    WaitForLobby();
}

// A stored sign-in holds only together with its device id. Without the id the app gets as far as
// the Main scene, drops the sign-in and goes back to StartLoader, so the two waits must keep this
// order.
TEST_F(LobbyTest, ATokenWithoutItsDeviceIsForgotten) {
    StoreSignedInPlayer();
    Service<Preferences>().DeleteKey("device_id");
    Launch();
    WaitForScene("Main");
    WaitForScene("StartLoader");
    EXPECT_FALSE(UserData::I().IsLogin());
}

TEST_F(LobbyTest, AnUnverifiedPlayerLooksAroundButIsAskedToVerifyBeforeCompeting) {
    // No signed-in player is stored here. These two settings stand for somebody who has been
    // through the first launch and put off the verification.
    Service<Preferences>().SetInt("firstLaunch", 1);
    AlternativeLoginManager::I().SetVerificationSkipped(true);
    Launch();
    WaitForLobby();
    // There is no account to ask about, so the lobby has to open without a single request for a
    // user.
    EXPECT_EQ(server.Count("/api/users/"), 0);

    ui.Tap("TabBar/btn_tab_store");
    EXPECT_EQ(Tab(), LobbyScreen::kStoreTab);
    // `tab` is the tab in view before the tap, not the one the target would lead to: the panel
    // must come up and the lobby must stay where it is. Each panel is closed again so that the
    // next target can be reached.
    const auto expectAskedToVerify = [&](const std::vector<const char*>& targets, int tab) {
        for (const char* target : targets) {
            SCOPED_TRACE(target);
            ui.Tap(target);
            WaitForWindow("VerifyToCompetePanel");
            EXPECT_EQ(Tab(), tab);
            Windows::CloseAtOnce(WindowNames::kVerifyToCompetePanel);
        }
    };
    expectAskedToVerify({"TabBar/btn_tab_compete", "TabBar/btn_tab_profile", "TabBar/btn_tab_tournaments"},
                        LobbyScreen::kStoreTab);

    // Back from a practice run, the lobby shows the feed all the same.
    TransitionManager::I().SetPlayType(PlayTypes::Practice);
    ReturnToLobby();
    EXPECT_EQ(Tab(), LobbyScreen::kFeedTab);
    Snapshot("FeedTab-unverified");
    expectAskedToVerify({"competitionUnverified", "Players", "TopBar/Tokens"}, LobbyScreen::kFeedTab);
    ui.Tap("unverifiedUserNotification/Verify");
    WaitForWindow("AltLogInScreen");
    EXPECT_FALSE(Windows::IsOpen(WindowNames::kLobbyScreen));
}

// Each choice of pop-up asks the server for the bonuses once, so the number of those requests
// gives the number of choices. The two seconds after each arrival give a surplus choice time to
// show up in the count.
TEST_F(LobbyTest, EachStartUpMakesOneChoiceOfPopUp) {
    // The arcade is shown twice on the way, both at the launch and after an arcade run.
    LaunchToLobby();
    RunFor(2);
    EXPECT_EQ(server.Count("/api/bonuses"), 1);
    TransitionManager::I().SetPlayType(PlayTypes::Arcade);
    ReturnToLobby();
    RunFor(2);
    EXPECT_EQ(server.Count("/api/bonuses"), 2);
}

// A deep link, the five-game bonus, the rate-us counter and the bonuses come first; the lobby's own messages take a
// pass in which none of them opened a window.
TEST_F(LobbyTest, TheLobbysOwnMessageWaitsForAPassWithoutABonus) {
    LaunchToLobby();
    // Only the next request gets this bonus. The notice is set before the same pass, so the two
    // compete for it and the bonus has to win.
    AnswerNext("/api/bonuses", R"({"objects": [{"0_extra_lives": "2021-01-02T03:04:05.12"}]})");
    TransitionManager::I().runEndNotice = "dsc_run_left";
    ChoosePopUp();
    EXPECT_TRUE(Windows::IsOpen(WindowNames::kEmptyLifeBonusPanel));
    EXPECT_FALSE(Windows::IsOpen(WindowNames::kMessagePanel));

    // The second pass finds no bonus, and the notice appears now. This also shows that the first
    // pass did not use it up.
    Windows::CloseAtOnce(WindowNames::kEmptyLifeBonusPanel);
    ChoosePopUp();
    WaitForWindow(WindowNames::kMessagePanel);
    EXPECT_TRUE(ui.Shows("dsc_run_left"));
    Snapshot("MessagePanel-run-left");
}

TEST_F(LobbyTest, AnOldBuildAndAMissingPictureAreNoticedOnEveryReturn) {
    LaunchToLobby();
    // Both changes are made on the server alone while the app is running, so the app can learn of
    // them only from later replies.
    server.Patch("users", player.id, Json::Object({{"image_url", server.Url() + "/storage/avatars/2.png"}}).Dump());
    server.Patch("client_version", "competition_side", R"({"version": 473})");
    ChoosePopUp();
    ReturnToLobby();
    EXPECT_TRUE(Windows::IsOpen(WindowNames::kForceAvatarUploadPanel));
    // CanTap asks for more than Shows: the update panel's button must be within reach although the
    // avatar panel is open as well.
    EXPECT_TRUE(ui.CanTap("ForceUpdatePanel/Update"));
}

// The notice comes back with a new lobby as long as it has not been closed. Once closed it stays
// away even after the scene is loaded again, so the closing must be remembered outside the lobby
// window.
TEST_F(LobbyTest, ARecentWinIsAnnouncedUntilItsNoticeIsClosed) {
    StoreSignedInPlayer();
    WinRecently();
    LaunchToLobby();
    EXPECT_TRUE(ui.Shows("You won $100.00 in Cloud Hopper!"));

    ReturnToLobby();
    ui.Tap("userWinButton/Close");
    EXPECT_FALSE(ui.Shows("userWinButton"));
    ReturnToLobby();
    EXPECT_FALSE(ui.Shows("userWinButton"));
}

TEST_F(LobbyTest, BoughtLivesAreCelebratedWithTheirNewCount) {
    LaunchToLobby();
    EXPECT_FALSE(ui.Shows("extraNotification"));
    ui.Tap("TabBar/btn_tab_compete");
    GamesparksManager::I().PurchaseInternalM4("shopPurchase_021", 0, 0, NewRequestId());
    Settle();
    EXPECT_EQ(ui.Text("extraNotification"), "You got extra lives! You now have 8");
    EXPECT_EQ(ui.Text("GetMore"), "8");
    EXPECT_EQ(GamesparksConfigUpdater::I().GetCurrencyAmount("hard_currency_1"), 20);

    ui.Tap("extraNotification/Close");
    // Another showing of the arcade must not bring back a notice that was closed.
    ChoosePopUp();
    EXPECT_FALSE(ui.Shows("extraNotification"));
}

// Puts the win notice, the lives notice and the message counter on the screen together. The
// language is stored before the launch so that the lobby is built in it, and the CanTap checks
// fail if one notice covers another's button.
TEST_F(LobbyTest, NoticesAndTilesHaveRoomForRussian) {
    Service<Preferences>().SetString("lang", "ru");
    StoreSignedInPlayer();
    WinRecently();
    LaunchToLobby();
    ui.Tap("TabBar/btn_tab_compete");
    UserData::I().SetNewMessages(12);
    // The flag comes first, because UpdateExtraLives is the call that turns it into a visible
    // notice.
    UserData::I().needShowBoomNotification = true;
    LobbyScreen::Find()->UpdateExtraLives();
    RunFor(0.5);
    EXPECT_TRUE(ui.Shows("TabBar/12"));
    EXPECT_TRUE(ui.CanTap("userWinButton/Close"));
    EXPECT_TRUE(ui.CanTap("extraNotification/Close"));
    EXPECT_TRUE(ui.CanTap("competitionTurnText"));
    Snapshot("LobbyScreen-notices");
}

TEST_F(LobbyTest, EveryTabKeepsThePhonesColumnThroughEachResize) {
    LaunchToLobby();
    const Vec2 phone = Screen::I().Size();
    const std::vector<std::pair<int, std::string_view>> tabs{{LobbyScreen::kArcadeTab, "ArcadeTab"},
                                                             {LobbyScreen::kFeedTab, "FeedTab"},
                                                             {LobbyScreen::kStoreTab, "StoreTab"},
                                                             {LobbyScreen::kTournamentsTab, "ArcadeTournamentTab"},
                                                             {LobbyScreen::kProfileTab, "ProfileTab"}};
    // The edges measured on the phone are the yardstick for the wide window. They are kept in
    // units rather than pixels, so the two sizes can be compared directly.
    std::map<std::string_view, Vec2> column;
    for (const auto& [index, tab] : tabs) {
        LobbyScreen::Find()->SetTabIndex(index);
        RunFor(0.5);
        column[tab] = CardsEdges(tab);
        // The column must be centred and not too wide. Edges at -580 and 580.5 pass, since they
        // mirror each other within one unit and stay below 587.
        EXPECT_NEAR(column[tab].x, -column[tab].y, 1) << tab;
        EXPECT_LE(column[tab].y, 576 + 11) << tab;
    }

    // Each tab is built once more while the window is wide, and the last is shown while it narrows again.
    Screen::I().Resize(1600, 900);
    RunFrame();
    // The profile tab is still in view from the loop above, so this checks that a tab already
    // built adapts in place, one frame after the resize.
    EXPECT_NEAR(CardsEdges("ProfileTab").y, column["ProfileTab"].y, 1);
    for (const auto& [index, tab] : tabs) {
        LobbyScreen::Find()->SetTabIndex(index);
        RunFor(0.5);
        EXPECT_NEAR(CardsEdges(tab).x, column[tab].x, 1) << tab;
        EXPECT_NEAR(CardsEdges(tab).y, column[tab].y, 1) << tab;
        if (index != LobbyScreen::kArcadeTab) Snapshot(std::string(tab) + "-wide");
    }
    LobbyScreen::Find()->SetTabIndex(LobbyScreen::kFeedTab);
    RunFor(0.5);
    Screen::I().Resize(static_cast<int>(phone.x), static_cast<int>(phone.y));
    RunFrame();
    EXPECT_NEAR(CardsEdges("FeedTab").y, column["FeedTab"].y, 1);
    Snapshot("FeedTab-narrowed-again");
}

TEST_F(LobbyTest, EachTabKeepsWhereThePlayerLeftItAcrossARun) {
    ServeTinyGame(100);
    LaunchToLobby();
    std::map<std::string_view, float> left;
    for (const auto& [button, tab] :
         {std::pair("TabBar/btn_tab_arcade", "ArcadeTab"), std::pair("TabBar/btn_tab_store", "StoreTab"),
          std::pair("TabBar/btn_tab_compete", "FeedTab")}) {
        ui.Tap(button);
        ui.Drag(tab, {0, 400});
        RunFor(2);
        // Read after two seconds, when the list has come to rest. The check that it moved by more
        // than 100 matters, since comparing 0 with 0 after the run would prove nothing.
        left[tab] = ListOf(tab).Scrolled().y;
        EXPECT_GT(left[tab], 100) << tab;
    }

    OpenPlayScene(PlayTypes::Practice, "cloud-hopper-1");
    PlayRun();
    WaitForWindow("GameScoreScreen");
    ui.Tap("Leave");
    WaitForLobby();
    // The feed is the tab that was open last and also the one that a practice run leads back to.
    EXPECT_EQ(Tab(), LobbyScreen::kFeedTab);
    EXPECT_NEAR(ListOf("FeedTab").Scrolled().y, left["FeedTab"], 1);
    Snapshot("FeedTab-after-run");
    ui.Tap("TabBar/btn_tab_arcade");
    RunFor(1.2);
    EXPECT_NEAR(ListOf("ArcadeTab").Scrolled().y, left["ArcadeTab"], 1);
    ui.Tap("TabBar/btn_tab_store");
    EXPECT_NEAR(ListOf("StoreTab").Scrolled().y, left["StoreTab"], 1);

    // The arcade builds itself anew whenever its configuration changes.
    ui.Tap("TabBar/btn_tab_arcade");
    // Raised by hand while the arcade is in view, so the list is rebuilt under the player and
    // still has to keep its place.
    GamesparksConfigUpdater::I().onArcadeConfigUpdate.Raise("");
    RunFor(1);
    EXPECT_NEAR(ListOf("ArcadeTab").Scrolled().y, left["ArcadeTab"], 1);
}

TEST_F(LobbyTest, TheTopBarFollowsThePlayerStateAndCountsDownToTheCollector) {
    LaunchToLobby();
    TopBar& bar = *TopBar::Find();
    // The "60 / 120" part belongs to soft_currency_1 and the last number to soft_currency_2, the
    // tickets.
    EXPECT_EQ(ui.Text("TopBar"), "1 60 / 120 100");
    GamesparksConfigUpdater::I().ManualChangeUserCurrency("soft_currency_2", 1500);
    EXPECT_EQ(ui.Text("TopBar/Tickets"), "1.50k");

    // A reward effect counts up by itself, and may keep its count while the bar is hidden.
    bar.ForceSetValueByCurrencyName("soft_currency_2", 7);
    TimeBonusCollectorController& collector = TimeBonusCollectorController::I();
    // Leaves 3725.9 seconds to go: one hour (3600), two minutes (120) and 5.9 seconds. The bar
    // cuts the fraction off and reads 01:02:05, where rounding would give 06.
    collector.timeEllapsed = collector.bonusCooldown - 3725.9f;
    bar.SetActive(false);
    // Has to be set while the bar is hidden. It makes the bar keep the forced 7 when it is shown
    // again, instead of going back to the real 1500.
    bar.noUpdateOnEnable = true;
    bar.SetActive(true);
    EXPECT_EQ(ui.Text("TopBar"), "1 60 / 120 01:02:05 7");
    RunFrame();
    Snapshot("TopBar");
    // Starts at 1 so that the 0 afterwards proves that a failed lookup resets the value.
    int value = 1;
    EXPECT_FALSE(bar.TryGetValueByCurrencyName("item_1", value));
    EXPECT_EQ(value, 0);

    // A full 120 of 120 turns the countdown into FULL. The change also ends the forced count, and
    // the tickets read 1.50k again.
    GamesparksConfigUpdater::I().ManualChangeUserCurrency("soft_currency_1", 120);
    RunFor(1.1);
    EXPECT_EQ(ui.Text("TopBar"), "1 120 / 120 FULL 1.50k");
    ui.Tap("TopBar/Tokens");
    EXPECT_EQ(Tab(), LobbyScreen::kStoreTab);
}

}  // namespace
}  // namespace zelto
