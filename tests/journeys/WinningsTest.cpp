/*
 * Launches the app as a signed-in player whose scores and bonuses are prepared on the test server,
 * then follows them through the win announcement, the cash-out form, the winnings list and the
 * bonus panels. What the server holds is set before the launch. Later replies are steered one at a
 * time, by a fault or a prepared answer, and always just before the step that asks for them.
 */
#include "app/lobby/LobbyScreen.h"
#include "app/rewards/bonuses/ActiveBonusesManager.h"
#include "platform/core/Strings.h"
#include "support/Reports.h"
#include "support/app/ProfileJourneyTest.h"

namespace zelto {
namespace {

using namespace std::chrono_literals;

class WinningsTest : public ProfileJourneyTest {
protected:
    void OpenWinnings() {
        OpenBy("ProfileTab/Menu", "MenuScreen");
        OpenBy("lbl_menu_winnings", "MyWinningsScreen");
    }
};

TEST_F(WinningsTest, AWinIsAnnouncedCashedOutAndListed) {
    StoreSignedInPlayer();
    server.AddScore(player.id, "/wexors/brick-storm-1", 1);
    server.AddScore(player.id, "/wexors/cloud-hopper-1", 1'000'000);
    AdvanceCalendar(6h);
    LaunchAndWatch();
    OpenBy("btn_win_claim", "PaypalConfirmScreen");
    EXPECT_TRUE(ui.Shows("You won in Cloud Hopper!"));
    EXPECT_EQ(ui.Text("winScoreText"), "$100.00");

    // The leading dot gets the address refused, and that message has to be dismissed before the
    // form is used again. The second address is accepted and stored in small letters.
    ui.Type("paypalEmailInput", ".me@example.com");
    ui.Tap("Cash out");
    Dismiss("dsc_signup_email_error");
    ui.Type("paypalEmailInput", "Me@Example.com");
    ui.Tap("Cash out");
    ui.WaitFor("emailSavedText");
    Snapshot("PaypalConfirmScreen");
    EXPECT_EQ(StoredPlayer()["payment_email"].AsString(), "me@example.com");
    ui.Tap("PaypalConfirmScreen/Back");

    ui.Tap("TabBar/btn_tab_profile");
    OpenWinnings();
    Snapshot("MyWinningsScreen");
    const std::vector<std::string> rows = ui.Texts("MyWinningsScreen/container");
    ASSERT_EQ(rows.size(), 6);
    // Each row gives three texts, so 0 and 3 are the games and 2 and 5 the amounts. The middle
    // texts, 1 and 4, are not compared.
    EXPECT_EQ(rows[0] + rows[2] + rows[3] + rows[5], "Cloud Hopper$100.00Brick Storm$0.00");

    ui.Tap("MyWinningsScreen/Back");
    // With the next read of the scores disturbed, the reopened list must still show the same six
    // texts, and no sign of fetching.
    server.Inject({.pattern = "GET /api/scores"});
    OpenWinnings();
    EXPECT_EQ(ui.Texts("MyWinningsScreen/container"), rows);
    EXPECT_FALSE(ui.Shows("fetchingWinningsText"));
}

TEST_F(WinningsTest, WithoutScoresTheListSaysSo) {
    LaunchToProfile();
    OpenWinnings();
    EXPECT_TRUE(ui.Shows("noWinsText"));
    Snapshot("MyWinningsScreen-empty");
}

TEST_F(WinningsTest, TheLobbyAnnouncesEachBonusOnce) {
    StoreSignedInPlayer();
    server.Patch("users", player.id, R"({"tournament_runs": 3})");
    LaunchAndWatch();
    // `closes` tells whether sharing shuts the panel by itself; if not, it is closed by hand so
    // that it does not stay over the next one.
    const auto share = [&](const std::string& window, bool closes) {
        WaitForWindow(window + "Panel");
        Snapshot(window + "Panel");
        ui.Tap("btn_share_code");
        ui.Settle();
        // The quotes around the name make it match only as a whole JSON string.
        EXPECT_TRUE(Strings::Contains(Json::ArrayOf(Reports("analytics")).Dump(), '"' + window + '"'));
        EXPECT_EQ(ui.Shows(window + "Panel"), !closes);
        if (!closes) ui.Tap(window + "Panel/Close");
        RunFor(2.5);
    };
    share("FiveGameBonus", false);

    // Only the first bonus of a reply counts.
    const auto grant = [&](const char* objects) {
        AnswerNext("/api/bonuses", std::string(R"({"objects": )") + objects + "}");
    };
    // The empty entry is passed over, so last_referred is the first bonus, and 0_extra_lives
    // behind it goes unannounced.
    grant(R"([{}, {"last_referred": "2020-01-02T03:04:05.12"}, {"0_extra_lives": "2020"}])");
    LobbyScreen::Find()->SetTabIndex(LobbyScreen::kArcadeTab);
    share("ConsecutiveLifeBonus", false);
    // When one entry carries both stamps, 0_extra_lives decides which panel opens.
    grant(R"([{"last_referred": "2021", "0_extra_lives": "2021"}])");
    LobbyScreen::Find()->SetTabIndex(LobbyScreen::kArcadeTab);
    share("EmptyLifeBonus", true);
    EXPECT_EQ(shared.size(), 3);

    // This is the .12 stamp from before, written with six digits. It must count as already
    // announced, so loading reports false.
    grant(R"([{"last_referred": "2020-01-02T03:04:05.120000"}])");
    const Task<bool> again = ActiveBonusesManager::I().LoadBonuses();
    Settle();
    EXPECT_FALSE(again.Result());
}

}  // namespace
}  // namespace zelto
