/*
 * Plays through the timed token bonus in the launched app and checks the panel, the top bar and
 * the server's records against each other. Most tests go through LaunchUnlocked(), which puts the
 * player at level 2 before the lobby opens; the two about the unlocking itself set up their own
 * level. Claim() then opens the panel and Collect() closes it, in that order, since Collect() taps
 * a button of that panel. The time left is changed through the shared updater, the collector or
 * the calendar, so no test waits out the hour.
 */
#include "app/common/TimeBonusCollectorController.h"
#include "app/competitions/play/PlaySceneManager.h"
#include "app/lobby/LobbyScreen.h"
#include "app/rewards/TopBar.h"
#include "app/rewards/bonuses/ClaimTimeBonusPanel.h"
#include "platform/core/Preferences.h"
#include "platform/core/Settings.h"
#include "platform/device/Notifications.h"
#include "server/UserData.h"
#include "server/backend/GamesparksConfigUpdater.h"
#include "server/backend/GamesparksManager.h"
#include "support/Reports.h"
#include "support/app/JourneyTest.h"
#include "ui/effects/FXCurrency.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

using namespace WindowNames;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

constexpr char kTokens[] = "soft_currency_1";
constexpr char kClaim[] = "CLAIM_TIME_BONUS_5";

class TimeBonusTest : public JourneyTest {
protected:
    // Returns only once the panel is open, so it suits claims that succeed. Tests of a refused or
    // unanswered claim tap the strip themselves.
    void Claim() {
        ui.Tap("ClaimTimeBonus");
        WaitForWindow(kClaimTimeBonusPanel);
    }

    // The panel stays open while the tokens fly to the top bar, so its closing marks the end of
    // the flight.
    void Collect() {
        ui.Tap("buttonClaim");
        WaitUntil([] { return !Windows::IsOpen(kClaimTimeBonusPanel); }, "the end of the flight");
    }

    /// Which starts the arcade tab's watch for a new level.
    void ShowArcadeAgain() {
        // The detour by the store makes the return to the arcade a real change of tab. The run
        // after it gives the pop-over time to open, without which a check that it stayed closed
        // would prove nothing.
        LobbyScreen::Find()->SetTabIndex(LobbyScreen::kStoreTab);
        LobbyScreen::Find()->SetTabIndex(LobbyScreen::kArcadeTab);
        RunFor(1.5);
    }

    /// As a player past the first new level, which unlocks the free tokens.
    void LaunchUnlocked() {
        StoreSignedInPlayer();
        // The patch needs the stored player's id, and has to be in place before the launch for the
        // lobby to open at level 2.
        server.Patch("players", player.id, R"({"userInfos": {"xpInfos": {"level": 2}}})");
        LaunchToLobby();
    }
};

TEST_F(TimeBonusTest, IsClaimedOnceAndRefusedEarly) {
    LaunchUnlocked();
    Claim();
    Snapshot(kClaimTimeBonusPanel);
    EXPECT_THAT(ui.Texts("winItemContent"), ElementsAre("20"));
    EXPECT_FALSE(ui.CanTap("TopBar/Backpack"));
    ui.Tap("buttonClaim");
    RunFor(0.8);
    Snapshot("ClaimTimeBonusPanel-flight");
    // The top bar still shows the old 60 in mid-flight; the 20 are counted once the flight is
    // over, which makes 80.
    EXPECT_EQ(TopBar::Find()->Tokens(), 60);
    RunFor(3);
    EXPECT_EQ(TopBar::Find()->Tokens(), 80);
    EXPECT_FALSE(TopBar::Find()->GetNode().GetComponentInChildren<FXCurrencySimple>());
    EXPECT_FALSE(ui.Shows("ClaimTimeBonus"));
    // The prefix accepts 00:59:50 to 00:59:59, so the seconds spent on the flight don't matter.
    EXPECT_THAT(ui.Text("TopBar/timerValue"), StartsWith("00:59:5"));
    Snapshot("ArcadeTab-new-player");

    // The device's clock runs ahead of the server's.
    GamesparksConfigUpdater::I().UpdateBonusTimerElapsed(59.95f);
    RunFor(1);
    EXPECT_FALSE(ui.Shows("ClaimTimeBonus"));
    RunFor(4);
    ExpectError("response with errors");
    ui.Tap("ClaimTimeBonus");
    RunFor(0.5);
    // One accepted claim and one refused: the refusal is not sent again.
    EXPECT_EQ(server.Count(kClaim), 2);
    EXPECT_FALSE(Windows::IsOpen(kClaimTimeBonusPanel));
    Settle();
    EXPECT_FALSE(ui.Shows("ClaimTimeBonus")) << "after the refusal the strip follows the server's clock again";
    // The refusal leaves no trace: the balance stays at 80, with one reward tracked and one
    // notification pending from the first claim.
    EXPECT_EQ(server.Balance(player.id, kTokens), 80);
    EXPECT_EQ(TopBar::Find()->Tokens(), 80);
    EXPECT_EQ(TrackedEvents("collector_reward_receive").size(), 1);
    EXPECT_EQ(Service<Notifications>().Pending().size(), 1);

    GamesparksConfigUpdater::I().ManualChangeUserCurrency(kTokens, 120);
    EXPECT_FALSE(ui.Shows("ClaimTimeBonus"));
}

TEST_F(TimeBonusTest, AClaimWithoutAReplyIsToldAndTheNextTapLearnsItsOutcome) {
    AllowError("response with errors");
    Service<Settings>().Set("requestTimeout", 5);
    LaunchUnlocked();
    // The server carries out the claim but answers too late, so the app still shows 60 and has to
    // report a lost connection.
    server.Inject({.pattern = kClaim, .kind = sandbox::Fault::Kind::Late});
    ui.Tap("ClaimTimeBonus");
    WaitForWindow("MessagePanel");
    EXPECT_TRUE(ui.Shows("MessagePanel/dsc_no_connection"));
    EXPECT_FALSE(Windows::IsOpen(kClaimTimeBonusPanel));
    EXPECT_EQ(TopBar::Find()->Tokens(), 60);
    ui.Tap("MessagePanel/btn_ok");
    ui.Settle();
    server.ClearFaults();  // It was carried out after all.
    Settle();

    Claim();
    EXPECT_THAT(ui.Texts("winItemContent"), ElementsAre("20"));
    Collect();
    // 60 + 20 is 80; had the second tap been paid as a new claim, this would be 100.
    EXPECT_EQ(server.Balance(player.id, kTokens), 80) << "claimed once";
    EXPECT_EQ(TopBar::Find()->Tokens(), 80);
    EXPECT_EQ(TrackedEvents("collector_reward_receive").size(), 1);
    // A set keeps equal ids once, so a size of 1 means that the late request and its repeat
    // carried the same requestId.
    std::set<std::string> ids;
    for (const sandbox::Request& request : server.Requests(kClaim)) {
        ids.insert(Json::Parse(request.body)["requestId"].AsString());
    }
    EXPECT_EQ(ids.size(), 1);
}

TEST_F(TimeBonusTest, AStripThatCountsDownExplainsTheWaitAndSendsNothing) {
    LaunchUnlocked();
    Claim();
    Collect();
    RunFor(2);
    auto& collector = TimeBonusCollectorController::I();
    // 14400 - 1800.4 leaves 12599.6 seconds, shown as 03:29:59 with the fraction dropped. Both
    // values are set before the strip is created, whose text is read without running a frame.
    collector.bonusCooldown = 14400;
    collector.timeEllapsed = 1800.4f;
    Template::FromXml(R"(<TimeBonusStrip name="Counting" anchor="middle"/>)").Instantiate(ui.Get(kLobbyScreen));
    EXPECT_EQ(ui.Text("Counting/timerValue"), "03:29:59");

    ui.Tap("Counting/ClaimTimeBonus");
    WaitForWindow(kExplanationTokenBoxPanel);
    Snapshot(kExplanationTokenBoxPanel);
    EXPECT_THAT(ui.Text("timeText"), StartsWith("03:29:5"));
    // The one request is the claim made at the start; the tap on the counting strip adds none.
    EXPECT_EQ(server.Count(kClaim), 1);
    ui.Tap("ExplanationTokenBoxPanel/btn_ok");
    ui.Settle();
    EXPECT_FALSE(Windows::IsOpen(kExplanationTokenBoxPanel));
}

TEST_F(TimeBonusTest, TheLobbyAfterARunCountsFromTheTrueTimeAtOnce) {
    LaunchUnlocked();
    Claim();
    Collect();
    OpenPlayScene(PlayTypes::Practice, "cloud-hopper-1");
    // Two minutes pass during the run, so of the hour 58 minutes are left, less the few seconds
    // around it: 00:57:5x.
    AdvanceCalendar(std::chrono::minutes(2));
    PlaySceneManager::I().TransitFromGame();
    WaitUntil([this] { return ui.Shows("TopBar/timerValue"); }, "the countdown");
    // The configuration read by the new scene is two minutes old, which the first frame already counts.
    EXPECT_THAT(ui.Text("TopBar/timerValue"), StartsWith("00:57:5"));
    RunFor(3);
    EXPECT_THAT(ui.Text("TopBar/timerValue"), StartsWith("00:57:5"));
}

TEST_F(TimeBonusTest, AConfiguredRewardWithoutARowIsPassedOverAndAnEarlyCloseLosesNothing) {
    LaunchUnlocked();
    // As the answer to an event sent now.
    const int order = Await(GamesparksManager::I().GetTournamentsAndBanners()).order;
    // The reward of 0 gets no row, which leaves the 50. The tickets end at the 150 stated in the
    // answer's currencyInfos.
    ClaimTimeBonusPanel::Show(R"({"userInfos": {"currencyInfos": {"soft_currency_2": 150}}, "rewards": [
        {"currencyCode": "soft_currency_1", "currencyAmount": 0}, {"currencyCode": "soft_currency_2", "currencyAmount": 50}]})",
                              order);
    EXPECT_THAT(ui.Texts("winItemContent"), ElementsAre("50"));
    Collect();
    EXPECT_EQ(TopBar::Find()->Tickets(), 150);

    Claim();
    // Closed without a tap on the claim button, so no flight takes place, yet the top bar has to
    // show the full 80 at once.
    Windows::CloseAtOnce(kClaimTimeBonusPanel);
    EXPECT_EQ(TopBar::Find()->Tokens(), 80);
}

TEST_F(TimeBonusTest, IsOfferedOnlyOnceTheFirstNewLevelHasUnlockedItWhichIsAnnouncedOnce) {
    LaunchToLobby();
    // Ready for a new player, who is told of it before it is offered.
    ASSERT_TRUE(TimeBonusCollectorController::I().IsReady());
    EXPECT_FALSE(ui.Shows("ClaimTimeBonus"));
    OpenStage("1");
    ui.Tap("StageViewScreen/Back");
    ui.Settle();
    EXPECT_FALSE(ui.Shows("ClaimTimeBonus"));

    OpenStage("1");
    // The level rises while a stage is open, where the pop-over must hold back even if the arcade
    // tab is shown again; it appears after the way back.
    GamesparksConfigUpdater::I().ManualChangeUserLevel(3, 0);
    ShowArcadeAgain();
    EXPECT_FALSE(Windows::IsOpen(kUnlockTokenCollectorPopOver));

    ui.Tap("StageViewScreen/Back");
    WaitForWindow(kUnlockTokenCollectorPopOver);
    Snapshot(kUnlockTokenCollectorPopOver);
    EXPECT_THAT(ui.Text("UnlockTokenCollectorPopOver/descriptionText"), HasSubstr("again in 1 h"));
    ui.Tap("btn_got_it");
    ui.Settle();
    EXPECT_TRUE(ui.CanTap("ClaimTimeBonus"));
    ShowArcadeAgain();
    EXPECT_FALSE(Windows::IsOpen(kUnlockTokenCollectorPopOver));

    ui.Tap("TopBar/Level");
    WaitForWindow(kExplanationXPPanel);
    Snapshot(kExplanationXPPanel);
    ui.Tap("btn_got_it");
    ui.Settle();
    EXPECT_FALSE(Windows::IsOpen(kExplanationXPPanel));
}

TEST_F(TimeBonusTest, ALevelReachedSinceTheLastStartIsAnnouncedAtTheNextStartAndNoLater) {
    StoreSignedInPlayer();
    // The remembered level 1 is below the server's 2, so the level counts as reached between two
    // starts.
    Service<Preferences>().SetInt("lastArcadeLevel", 1);
    server.Patch("players", player.id, R"({"userInfos": {"xpInfos": {"level": 2}}})");
    LaunchToLobby();
    WaitForWindow(kUnlockTokenCollectorPopOver);
    ui.Tap("btn_got_it");
    ui.Settle();

    // The first start has announced the level, so neither the next start nor another visit to the
    // tab may do so again.
    Relaunch();
    WaitForLobby();
    ShowArcadeAgain();
    EXPECT_FALSE(Windows::IsOpen(kUnlockTokenCollectorPopOver));
}

}  // namespace
}  // namespace zelto
