/*
 * Sends links into the app and checks which window or lobby tab they lead to. Links arrive while
 * the lobby is open, at the launch or during a run, and one that cannot be followed at once has to
 * wait for the lobby.
 */
#include "app/common/TransitionManager.h"
#include "app/common/links/DeepLinkScreenManager.h"
#include "app/lobby/LobbyScreen.h"
#include "app/services/links/ZeltoDeepLinkUtils.h"
#include "platform/device/Activity.h"
#include "support/app/ProfileJourneyTest.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

class DeepLinksTest : public ProfileJourneyTest {
protected:
    static void Receive(const std::string& name) { Service<Activity>().linkReceived.Raise("zelto://" + name); }
};

TEST_F(DeepLinksTest, EachLinkOpensItsScreenInPlaceOfTheLast) {
    StoreSignedInPlayer();
    server.AddScore(player.id, "/wexors/cloud-hopper-1", 10);
    LaunchAndWatch();
    const std::pair<const char*, const char*> links[] = {{"screen-profile", "ProfileScreen"},
                                                         {"screen-past-game", "PastGamesScreen"},
                                                         {"screen-leaderboard:ignored", "LeaderboardScreen"},
                                                         {"screen-edit-profile", "SettingsScreen"},
                                                         {"pop-secret-game", "EnterCodePanel"}};
    std::string last;
    for (const auto& [name, window] : links) {
        Receive(name);
        WaitForWindow(window);
        if (Windows::IsOpen("PastGamesScreen")) Snapshot("PastGamesScreen");
        // The exchange yields the window of the round before and remembers the present one, so
        // each link is checked to have closed its predecessor.
        EXPECT_FALSE(Windows::IsOpen(std::exchange(last, window)));
    }

    // A window that has yet to open is called off too.
    Receive("screen-profile");
    // No frame runs between the two links, so the profile is still waiting to open when this one
    // arrives.
    Receive("screen-main");
    RunFor(1);
    EXPECT_FALSE(Windows::IsOpen(last) || Windows::IsOpen("ProfileScreen"));

    Receive("screen-shop");
    EXPECT_EQ(LobbyScreen::Find()->TabIndex(), LobbyScreen::kStoreTab);
    Receive("arcade-tournament");
    EXPECT_EQ(LobbyScreen::Find()->TabIndex(), LobbyScreen::kTournamentsTab);
    Receive("pop-invite-friend");
    EXPECT_EQ(shared.size(), 1);
}

TEST_F(DeepLinksTest, OnlyKnownNamesCompleteAndOnlyLinksAreReleased) {
    LaunchToLobby();
    struct Case {
        const char* link;
        bool completes, isReleased;
    };
    for (const auto& [link, completes, isReleased] :
         {Case{"x://pop-app-review", true, true}, Case{"x://screen-main", true, true}, Case{"x://what", false, true},
          Case{"screen-shop", false, false}, Case{"x:", false, false}, Case{"x:/", false, false}}) {
        bool completed = false;
        DeepLinkScreenManager::I().ForceLink(link, [&] { completed = true; });
        EXPECT_EQ(completed, completes) << link;
        EXPECT_EQ(ZeltoDeepLinkUtils::I().Link().empty(), isReleased) << link;
    }
}

TEST_F(DeepLinksTest, ALinkAtTheLaunchOrDuringARunWaitsForTheLobby) {
    ServeTinyGame(1);
    // Has to be set before the launch, since it stands for the link that started the app.
    Service<Activity>().SetLaunchLink("zelto://screen-profile");
    LaunchToLobby();
    WaitForWindow("ProfileScreen");

    OpenPlayScene(PlayTypes::Practice, "cloud-hopper-1");
    WaitForPlayButton();
    // The run is not interrupted: the second that follows gives the link time, and its window is
    // awaited only back in the lobby.
    Receive("screen-edit-profile");
    RunFor(1);
    TransitionManager::I().LoadMainScreen();
    WaitForLobby();
    WaitForWindow("SettingsScreen");
}

}  // namespace
}  // namespace zelto
