/*
 * Presses the buttons of the backend test panel and reads each reply from the clipboard, where the
 * panel leaves it, checking balances on the server besides. The configuration is refreshed before
 * the panel opens.
 */
#include "platform/input/Input.h"
#include "server/backend/GamesparksConfigUpdater.h"
#include "support/app/JourneyTest.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

using BackendTestPanelTest = JourneyTest;
using ::testing::HasSubstr;
using ::testing::Not;

TEST_F(BackendTestPanelTest, SendsItsEventsAndShowsTheReplies) {
    LaunchToLobby();
    Await(GamesparksConfigUpdater::I().ForceUpdateConfig());
    Windows::Open(WindowNames::kTestGamesparksPanel);
    const auto send = [this](const std::string& button) {
        ui.Tap(button);
        Settle();
        return Input::I().Clipboard();
    };

    const int tokens = server.Balance(player.id, "soft_currency_1");
    EXPECT_THAT(send("Play arcade game"), Not(HasSubstr("ERRORS:")));
    EXPECT_LT(server.Balance(player.id, "soft_currency_1"), tokens);
    EXPECT_THAT(send("Claim bonus"), HasSubstr("bonusTimerElapsed"));
    ExpectError("response with errors");
    // The first claim has just used up the bonus, so the same button now gets an error, which must
    // be announced beforehand.
    EXPECT_THAT(send("Claim bonus"), HasSubstr("ERRORS:"));

    const std::string purchase = "Purchase item (internal) shopPurchase_010";
    ui.Tap("Load shop items");
    // Loading twice must not list the item twice.
    ui.Tap("Load shop items");
    EXPECT_EQ(std::ranges::count(ui.Texts("TestGamesparksPanel"), purchase), 1);
    Snapshot("TestGamesparksPanel");
    EXPECT_THAT(send(purchase), HasSubstr("purchasedItem"));
}

}  // namespace
}  // namespace zelto
