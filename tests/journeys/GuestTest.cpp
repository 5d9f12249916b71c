/*
 * Follows a guest from the first launch to the point where competing demands an account. The
 * constructor brings the app to the feed as a guest, CompeteAndSignUp taps a competition and
 * registers, and each test checks where that leads.
 */
#include "app/accounts/signin/LoginScreen.h"
#include "server/UserData.h"
#include "support/app/SignInJourneyTest.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

/// A player who is neither signed in nor has skipped the verification.
class GuestTest : public SignInJourneyTest {
protected:
    // The game is served before the launch and ends with 640 points, the value later looked for on
    // the server.
    GuestTest() {
        ServeTinyGame(640);
        LaunchToSignIn();
        Windows::CloseAtOnce("AltLogInScreen");
        Windows::Get<LoginScreen>("LogInScreen")->Show();
        ui.Tap("btn_play_as_guest");
        WaitForLobby();
        ui.Tap("TabBar/Compete");
    }

    void CompeteAndSignUp() {
        ui.Tap("competitionPlayButton");
        WaitForWindow("LogInScreen");
        Verify(kNewNumber);
        ui.WaitFor("userNameText");
        PickPicture("avatar", "owl");
        ui.Type("userNameText", "newcomer");
        ui.Tap("Finish");
    }
};

TEST_F(GuestTest, SigningUpFromATileLeadsOnToItsOfficialRun) {
    // Playing as a guest has not contacted the users' address yet.
    EXPECT_EQ(server.Count("/api/users/"), 0);
    CompeteAndSignUp();
    WaitForWindow("OfficialRunConfirmationScreen");
    ui.Tap("OfficialRunConfirmationScreen/btn_compete_now");
    PlayRun();
    WaitForWindow("GameScoreScreen");
    Settle();
    // Looks the score up by the new account's own address, so a run credited to anyone else would
    // not pass.
    const Json scores = server.Documents("scores", "user.href=" + UserOf(kNewNumber)["url"].AsString());
    EXPECT_EQ(scores[0]["value"].AsInt(), 640);
}

TEST_F(GuestTest, ANewProfileGetsNoSecondFreeRunOnTheSameDevice) {
    // The score is kept on the device before the account exists, so the free run counts as used
    // although the account is new.
    UserData::I().SaveUserScores("/wexors/cloud-hopper-1", 10);
    CompeteAndSignUp();
    Dismiss("dsc_already_played");
    EXPECT_FALSE(Windows::IsOpen("OfficialRunConfirmationScreen"));
}

}  // namespace
}  // namespace zelto
