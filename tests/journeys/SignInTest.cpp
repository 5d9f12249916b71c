/*
 * Drives both sign-in windows, LogInScreen and AltLogInScreen, through number, code and profile
 * against a sandbox server whose requests can be made to fail. The tests tap and type as a player
 * would, then compare what the app shows with the server's records and request counts. A fault has
 * to be injected before the tap that sends its request, and a code can be read from the server
 * only after the number was sent. Counts run on through a test, so an expected number includes the
 * earlier steps.
 */
#include "app/accounts/signin/LoginScreen.h"
#include "app/accounts/signin/VerificationPanels.h"
#include "app/common/AlternativeLoginManager.h"
#include "platform/core/Preferences.h"
#include "platform/core/Settings.h"
#include "platform/widgets/InputField.h"
#include "server/UserData.h"
#include "server/rest/ApiConsts.h"
#include "support/FailingFileCreation.h"
#include "support/FullDisk.h"
#include "support/Reports.h"
#include "support/app/SignInJourneyTest.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

using sandbox::Fault;
namespace ApiConsts = ZeltoBuilder::ApiConsts;

class SignInTest : public SignInJourneyTest {
protected:
    /// Makes `player`, and answers their national number.
    std::string ReturningNumber() {
        player = server.CreateUser("ann");
        // Drops the leading "+1", which the number field does without: "+15550104242" would give
        // "5550104242".
        return player.phone.substr(2);
    }

    /// Leaves the sign-in of start-up for the first flow's window.
    LoginScreen& FirstFlow() {
        LaunchToSignIn();
        Windows::CloseAtOnce("AltLogInScreen");
        return *Windows::Get<LoginScreen>("LogInScreen");
    }

    /// The guest of this run buys 50 tokens and is given level 2 and 250 tickets; answers the guest's id.
    std::string AdvanceGuest() {
        ui.Tap("TabBar/btn_tab_store");
        ui.Tap("50 TOKENS");
        ui.Tap("btn_payment_buy");
        Settle();
        const std::vector<Json> players = server.Documents("players").Items();
        // Takes the first stored player marked as a guest, so a test should have made just one by
        // the time it calls this.
        const auto guest = std::ranges::find_if(players, [](const Json& stored) { return stored["guest"].AsBool(); });
        if (guest == players.end()) throw std::runtime_error("no guest");
        const std::string id = (*guest)["_id"].AsString();
        // The guest had 60 before the purchase, and 60 + 50 = 110. A verified account that shows
        // 110 has therefore taken over the guest's wallet, and one that shows 60 has not.
        EXPECT_EQ((*guest)["userInfos"]["currencyInfos"]["soft_currency_1"].AsInt(), 110);
        // Written straight into the server's record, past the app, so these values can reach an
        // account only if the server carries them over.
        server.Patch("players", id,
                     R"({"userInfos": {"currencyInfos": {"soft_currency_2": 250}, "xpInfos": {"level": 2}}})");
        return id;
    }

    /// Has the code checked, and the check carried out only after the app gave up waiting for its answer.
    void CheckCodeTooLate(const std::string& phone, const std::string& code) {
        // A short timeout lets the app give up soon, while the late fault still has the server do
        // the check afterwards.
        Service<Settings>().Set("requestTimeout", 5);
        server.Inject({.pattern = "PUT /verification", .kind = Fault::Kind::Late});
        EnterCode(code);
        Dismiss("dsc_no_connection");
        server.ClearFaults();
        // The verification gets its id when the check is carried out. Without this wait, the
        // caller's next try could overtake the late check and the case would not be tested.
        WaitUntil([&] { return !server.Document("verifications", phone)["id"].AsString().empty(); },
                  "the late check carried out");
    }

    void SettledSnapshot(const std::string& name) {
        RunFor(0.5);
        Snapshot(name);
    }
};

TEST_F(SignInTest, ANewPlayerGoesFromTheVideoToTheLobbyAndStaysSignedIn) {
    Launch();
    WaitForWindow("HowItWorksVideo");
    RunFor(5.5);
    Snapshot("HowItWorksVideo-playing");
    RunFor(14.5);
    // At 20 into the video (5.5 + 14.5) there is no way to close it yet; 1.5 later the closing
    // button can be tapped.
    EXPECT_FALSE(ui.Shows("TopBar"));
    EXPECT_TRUE(ui.Shows("rawImage"));
    EXPECT_FALSE(ui.Shows("fullCloseButton"));
    EXPECT_FALSE(ui.Shows("replayCloseButton"));
    RunFor(1.5);
    Snapshot("HowItWorksVideo");
    ui.Tap("Let's play");

    WaitForWindow("AltLogInScreen");
    RunFor(2);
    Snapshot("AltLogInScreen");
    ui.Tap("Get started");
    RunFor(0.3);
    ui.Type(kNewNumber);  // The field has taken the focus.
    Snapshot("AltLogInScreen-phone");
    ui.PressKey(KeyCode::Return);
    WaitForText("Enter the code we sent to +15550104242");
    RunFor(1.1);
    ui.Type(server.SmsCode("+15550104242"));
    Snapshot("AltLogInScreen-code");
    ui.Tap("Done");

    ui.WaitFor("userNameText");
    ui.Type("userNameText", "Fox_Trot");
    PickPicture("avatar", "fox");
    SettledSnapshot("AltLogInScreen-profile");
    ui.Tap("Finish");
    WaitForLobby();
    EXPECT_FALSE(Windows::IsOpen("AltLogInScreen"));

    const Json user = UserOf(kNewNumber);
    // The name was typed as "Fox_Trot"; the handle is stored in lower case.
    EXPECT_EQ(user["handle"].AsString(), "fox_trot");
    EXPECT_TRUE(user["image_url"].AsString().starts_with(ApiConsts::AwsUrl()));
    Settle();
    // Settling first gives a straggling request time to be counted. This flow sends no such event,
    // while the first flow sends one.
    EXPECT_EQ(server.Count("CompleteRegistration"), 0);

    Relaunch();
    WaitForLobby();
    // No sign-in step comes between the relaunch and the lobby, so the name comes from the sign-in
    // that was kept.
    EXPECT_EQ(UserData::I().lastUserName, "fox_trot");
    EXPECT_FALSE(Windows::IsOpen("ForceAvatarUploadPanel"));
}

TEST_F(SignInTest, APlayerSkipsVerificationAndVerifiesLater) {
    const std::string number = ReturningNumber();
    LaunchToSignIn();
    ui.Tap("Get started");
    EnterNumber(number);
    ui.Tap("Skip for now");
    SettledSnapshot("SkipVerifyConfirmationPanel");
    ui.Tap("Verify now");
    // Asking to skip is not yet skipping: the player becomes an unverified user only after
    // confirming with "Skip anyway".
    EXPECT_FALSE(AlternativeLoginManager::I().IsAnUnverifiedUser());
    ui.Tap("Skip for now");
    ui.Tap("Skip anyway");
    WaitForLobby();

    Relaunch();
    WaitForLobby();
    EXPECT_TRUE(AlternativeLoginManager::I().IsAnUnverifiedUser());
    // Gives the guest a wallet that differs from the account's, so that the balance after
    // verifying tells which of the two survived.
    AdvanceGuest();
    ui.Tap("TabBar/Profile");
    SettledSnapshot("VerifyToCompetePanel");
    ui.Tap("VerifyToCompetePanel/Verify now");
    WaitForWindow("AltLogInScreen");
    EXPECT_FALSE(Windows::IsOpen("LobbyScreen"));
    // This window took the lobby's place, and its first step offers no way back.
    EXPECT_FALSE(ui.Shows("AltLogInScreen/Back"));

    Verify(number);
    WaitForLobby();
    EXPECT_EQ(UserData::I().UserHref(), player.href);
    EXPECT_FALSE(AlternativeLoginManager::I().IsVerificationSkipped());
    // An existing account wins over the guest's game: 60 stays 60, neither replaced by the guest's
    // 110 nor added to it.
    EXPECT_EQ(server.Balance(player.id, "soft_currency_1"), 60) << "the account's own";
    ExpectWalletOfServer("after verifying");
}

// The counterpart of verifying a known number: here no account exists yet, so the guest's tokens,
// tickets and level move into the new one and the guest's record goes away.
TEST_F(SignInTest, AGuestWhoVerifiesANewNumberKeepsTheGameSoFar) {
    LaunchToSignIn();
    ui.Tap("Get started");
    EnterNumber(kNewNumber);
    ui.Tap("Skip for now");
    ui.Tap("Skip anyway");
    WaitForLobby();
    const std::string guestId = AdvanceGuest();

    // The phone step has a way back to the lobby.
    ui.Tap("btn_unverified_notice");
    WaitForWindow("AltLogInScreen");
    SettledSnapshot("AltLogInScreen-verify");
    ui.Tap("AltLogInScreen/Close");
    WaitForLobby();
    EXPECT_TRUE(AlternativeLoginManager::I().IsAnUnverifiedUser());

    ui.Tap("btn_unverified_notice");
    WaitForWindow("AltLogInScreen");
    Verify(kNewNumber);
    ui.WaitFor("userNameText");
    ui.Type("userNameText", "keeper");
    PickPicture("avatar", "owl");
    ui.Tap("Finish");
    WaitForLobby();
    // The account comes into being during this sign-in, so its id can be looked up only now. The
    // balance checks below go by it.
    player.id = UserOf(kNewNumber)["_id"].AsString();
    EXPECT_EQ(server.Balance(player.id, "soft_currency_1"), 110);
    EXPECT_EQ(server.Balance(player.id, "soft_currency_2"), 250);
    EXPECT_EQ(Json::Parse(server.Get("players", player.id))["userInfos"]["xpInfos"]["level"].AsInt(), 2);
    // The server answers the text "null" for a record that does not exist.
    EXPECT_EQ(server.Get("players", guestId), "null");
    ExpectWalletOfServer("after verifying");
}

TEST_F(SignInTest, ASuspendedPlayerGetsTheNoticeAtTheSignInAndAtEveryStart) {
    const std::string number = ReturningNumber();
    // Set before the launch, so that the very first sign-in already meets the suspension.
    server.Patch("users", player.id, R"({"state": "limited"})");
    LaunchToSignIn();
    ui.Tap("Get started");
    Verify(number);
    WaitForWindow("SuspendWarningPanel");
    EXPECT_FALSE(Windows::IsOpen("LobbyScreen"));
    EXPECT_FALSE(ui.CanTap("Done"));

    Relaunch();
    WaitForWindow("SuspendWarningPanel");
    Snapshot("SuspendWarningPanel");
    // Counted once the notice is up. During the wait the app goes through its start again by
    // itself and comes back to the notice; exactly one more request shows that it neither gave up
    // nor asked in a quick loop.
    const int passes = server.Count("/api/client_version");
    RunFor(31);
    WaitForWindow("SuspendWarningPanel");
    EXPECT_EQ(server.Count("/api/client_version"), passes + 1);
}

TEST_F(SignInTest, ABadNumberOrCodeLeavesThePlayerWhereTheyCanMendIt) {
    LaunchToSignIn();
    ui.Tap("Get started");
    ui.Tap("Send code");
    // An empty number is stopped in the app, before a request goes out.
    EXPECT_EQ(server.Count("phone_number="), 0);

    server.Inject({.pattern = "phone_number=", .kind = Fault::Kind::Drop});
    ui.Type("phoneNumberInput", kNewNumber);
    ui.Tap("Send code");
    Dismiss("lbl_unknow_confirm_error");
    EnterNumber(kNewNumber);

    ui.Tap("Done");
    Dismiss("dsc_verify_code_empty_error");
    // Picks a code that is sure to be wrong: "9876", or "6789" when the server happened to send
    // "9876".
    const std::string wrongCode = server.SmsCode("+15550104242") == "9876" ? "6789" : "9876";
    // Five digits are typed and the field keeps four, so "98765" becomes "9876".
    EnterCode(wrongCode + "5");
    EXPECT_EQ(ui.Get<InputField>("verifyCodeInput").Text(), wrongCode);
    Dismiss("lbl_invalid_verify_code");
    // The analytics reports must not carry the typed code. It is searched for in quotes, because
    // four bare digits could be part of another number.
    for (const Json& report : Reports("analytics"))
        EXPECT_EQ(report.Dump().find('"' + wrongCode + '"'), std::string::npos);

    // The field starts empty again, and a code that starts with 0 goes out as it was typed.
    ui.Tap("Back");
    EnterNumber(kNewNumber);
    EXPECT_EQ(ui.Get<InputField>("verifyCodeInput").Text(), "");
    ui.Tap("Send a new code");
    Settle();
    // One for the number sent after the dropped request, one after going back, and one for "Send a
    // new code". The dropped request failed at the number's lookup, before a code was asked for.
    EXPECT_EQ(server.Count("POST /verification"), 3);
    server.Patch("verifications", "+15550104242", R"({"code": "0421"})");
    // One dropped answer is not shown to the player. The button stays locked while the app waits,
    // and it then sends the request again without a tap, which is why the profile step still
    // comes.
    server.Inject({.pattern = "login/sms", .kind = Fault::Kind::Drop});
    EnterCode("0421");
    RunFor(2.5);
    EXPECT_FALSE(ui.CanTap("Done"));
    EXPECT_EQ(server.Count("login/sms"), 1);
    ui.WaitFor("userNameText");
    // The code travels as a string. As a number, 0421 would lose its zero and be refused.
    EXPECT_EQ(LastRequest("PUT /verification").body, R"({"method":"sms","sms":{"code":"0421"}})");
}

TEST_F(SignInTest, ALostConnectionAtTheCodeKeepsThePlayerThere) {
    const std::string number = ReturningNumber();
    LaunchToSignIn();
    ui.Tap("Get started");
    EnterNumber(number);
    const std::string code = server.SmsCode(player.phone);
    // The sign-in is dropped twice because the app repeats it once by itself; a single drop would
    // pass unnoticed and no message would appear. The check of the code is dropped once, which is
    // enough for the message.
    for (const Fault& fault : {Fault{.pattern = "PUT /verification", .kind = Fault::Kind::Drop},
                               Fault{.pattern = "login/sms", .kind = Fault::Kind::Drop, .times = 2}}) {
        SCOPED_TRACE(fault.pattern);
        server.Inject(fault);
        EnterCode(code);
        Dismiss("dsc_no_connection");
        EXPECT_TRUE(ui.CanTap("Done"));
        EXPECT_EQ(ui.Get<InputField>("verifyCodeInput").Text(), code);
    }
    // The service accepts a code once: the verification that it made of it carries the next try.
    ui.Tap("Done");
    WaitForLobby();
    // The first check was dropped and the second went through before the sign-in failed. The last
    // tap reuses that verification, so there is no third check; a code that was already used would
    // be refused.
    EXPECT_EQ(server.Count("PUT /verification"), 2);
    EXPECT_EQ(UserData::I().UserHref(), player.href);
}

TEST_F(SignInTest, ACodeCheckedTooLateForTheAppSignsInWhenSentAgain) {
    const std::string number = ReturningNumber();
    LaunchToSignIn();
    ui.Tap("Get started");
    EnterNumber(number);
    const std::string code = server.SmsCode(player.phone);
    CheckCodeTooLate(player.phone, code);
    EXPECT_EQ(ui.Get<InputField>("verifyCodeInput").Text(), code);

    ui.Tap("Done");
    WaitForLobby();
    EXPECT_EQ(UserData::I().UserHref(), player.href);
    EXPECT_EQ(server.Documents("users", "phone_number=%2B1" + number).Size(), 1);
    // The first check reached the server although the app had stopped waiting, and the second tap
    // sent it again. The server took the repeat, and it led to one sign-in and one user, not a
    // second account.
    EXPECT_EQ(server.Count("PUT /verification"), 2);
    EXPECT_EQ(server.Count("login/sms"), 1);
}

// Unlike a repeat within the same run, the first code must not work after a restart, because a
// newer one has replaced it.
TEST_F(SignInTest, AfterARestartACodeCheckedTooLateGivesWayToANewCode) {
    LaunchToSignIn();
    ui.Tap("Get started");
    EnterNumber(kNewNumber);
    const std::string phone = std::string("+1") + kNewNumber;
    const std::string firstCode = server.SmsCode(phone);
    CheckCodeTooLate(phone, firstCode);

    // The app keeps no sign-in across a restart: it begins again, and the number gets a new code.
    Relaunch();
    WaitForWindow("AltLogInScreen");
    ui.Tap("Get started");
    EnterNumber(kNewNumber);
    // Makes sure that the new code differs from the first: "1234", or "4321" if the first was
    // "1234". By chance they could be equal, and the old code would then be accepted. The doubled
    // braces are how fmt writes a single one.
    server.Patch("verifications", phone, fmt::format(R"({{"code": "{}"}})", firstCode == "1234" ? "4321" : "1234"));
    EnterCode(firstCode);
    Dismiss("lbl_invalid_verify_code");
    EnterCode(server.SmsCode(phone));
    ui.WaitFor("userNameText");
    // The check that came too late must not leave a second user behind for the number.
    EXPECT_EQ(server.Documents("users", "phone_number=%2B1" + std::string(kNewNumber)).Size(), 1);
    EXPECT_EQ(UserData::I().UserID(), UserOf(kNewNumber)["_id"].AsString());
}

TEST_F(SignInTest, ARefusalOfMoreTriesIsToldAsSuch) {
    LaunchToSignIn();
    ui.Tap("Get started");
    const Fault refusal{.status = 429, .body = R"({"errorCode": 42900, "message": "too many attempts"})"};
    // Both refusals are set up in advance. Their patterns differ, so the first strikes when the
    // number is sent and the second waits for the code.
    for (const char* pattern : {"phone_number=", "PUT /verification"}) {
        Fault fault = refusal;
        fault.pattern = pattern;
        server.Inject(fault);
    }
    ui.Type("phoneNumberInput", kNewNumber);
    ui.Tap("Send code");
    Dismiss("dsc_too_many_tries");
    EnterNumber(kNewNumber);
    EnterCode(server.SmsCode("+15550104242"));
    Dismiss("dsc_too_many_tries");
    EXPECT_TRUE(ui.CanTap("Done"));
}

// The cases follow the sign-in from the check of the code to the last authentication. After each
// message "Get started" must be there to tap again, so a failure at any of these steps has to
// return to the beginning.
TEST_F(SignInTest, AFailingServerLeadsBackToTheFirstStep) {
    struct Case {
        Fault fault;
        const char* message;
        // Whether the user counts as logged in after the failure. That is so once the failing
        // request comes after the sign-in and the phone check.
        bool holdsToken;
    };
    // Two of the sign-in faults strike twice, to outlast the app's own repeat. Rubbish needs only
    // one, as an unreadable answer is reported at once.
    const Case cases[] = {
        {{.pattern = "PUT /verification", .status = 503}, "lbl_unknow_verify_error", false},
        {{.pattern = "login/sms", .times = 2, .status = 400, .body = R"({"error": "User not verified"})"},
         "lbl_unknow_verify_error",
         false},
        {{.pattern = "login/sms", .times = 2}, "lbl_unknow_confirm_error", false},
        {{.pattern = "login/sms", .kind = Fault::Kind::Rubbish}, "lbl_unknow_confirm_error", false},
        {{.pattern = "payfone_auth"}, "lbl_unknow_confirm_error", false},
        {{.pattern = "test_authentication"}, "lbl_unknow_confirm_error", true},
        {{.pattern = "/backend/authenticate"}, "lbl_unknow_confirm_error", true},
    };
    // Leaves out the first letter, so that it fits the word with a capital as well as without.
    AllowError("uthenticat");
    const std::string number = ReturningNumber();
    FirstFlow().Show();
    for (const auto& [fault, message, holdsToken] : cases) {
        SCOPED_TRACE(fault.pattern);
        server.Inject(fault);
        ui.Tap("Get started");
        Verify(number);
        Dismiss(message);
        EXPECT_EQ(UserData::I().IsLogin(), holdsToken);
    }
    // With no fault left, the same window must still lead to the lobby, whatever the failures
    // before it left behind.
    ui.Tap("Get started");
    Verify(number);
    WaitForLobby();
}

TEST_F(SignInTest, ThreeRefusedPhonesEndTheSignInUntilOneIsConfirmed) {
    const std::string number = ReturningNumber();
    LaunchToSignIn();
    // The refusal stands in the body, so it must count the same whether it comes with status 200
    // or 400. The third one reaches the limit.
    for (const int status : {200, 400, 200}) {
        AnswerNext("payfone_auth", R"({"status": "voip"})", status);
        ui.Tap("Get started");
        Verify(number);
        WaitForWindow("LoginErrorPanel");
        Snapshot("LoginErrorPanel");
        Dismiss("lbl_phone_verif_not_ok_existing_user");
        // A refused phone must not leave a token behind, or the next start could take the player
        // for signed in.
        EXPECT_FALSE(Service<Preferences>().HasKey("userToken"));
    }
    EXPECT_TRUE(ui.Shows("lbl_too_many_attempts"));
    EXPECT_FALSE(ui.Shows("Get started"));
    Snapshot("AltLogInScreen-attempts");

    // This way in stays open after the limit and brings the number step back. The confirmed phone
    // then clears the count of refusals.
    AltLoginScreen::VerifyNow();
    EXPECT_FALSE(ui.Shows("lbl_too_many_attempts"));
    Verify(number);
    WaitForLobby();
    EXPECT_FALSE(SignInRoad::HasTooManyRefusals());
}

TEST_F(SignInTest, TheTesterAndGuestsNeedNoTextMessage) {
    LaunchToSignIn();
    ui.Tap("Get started");
    EnterNumber(ApiConsts::TestUserPhone().substr(2));
    // Makes the tester's first sign-in fail, to show that this path reports its errors like the
    // others.
    server.Inject({.pattern = "meta/login"});
    EnterCode("1");
    Dismiss("lbl_unknow_confirm_error");

    ui.Tap("Get started");
    EnterNumber(std::to_string(ApiConsts::GuestPhones()[1]));
    EnterCode("1");
    // The tester gets in with "1", but a guest phone needs the configured guest code.
    Dismiss("lbl_invalid_verify_code");
    EnterCode(std::to_string(*ApiConsts::GuestVerifyCode()));
    ui.WaitFor("userNameText");

    // Starts over from the profile step, so the tester can follow the guest without a relaunch.
    AltLoginScreen::VerifyNow();
    EnterNumber(ApiConsts::TestUserPhone().substr(2));
    EnterCode("1");
    ui.WaitFor("userNameText");
    EXPECT_EQ(UserData::I().lastUserName, ApiConsts::TestUserName());
    // Matches both the sending and the checking of a code, so neither went to the server for these
    // numbers.
    EXPECT_EQ(server.Count("/verification"), 0);
    EXPECT_EQ(server.Count("payfone_auth"), 0);
}

TEST_F(SignInTest, TheFirstFlowTakesAReferralAndAnswersItsCaller) {
    std::vector<bool> answers;
    LoginScreen& screen = FirstFlow();
    // Collects the answers in order. Closing the window gives false and finishing the profile
    // gives true, which makes {false, true} at the end.
    screen.onConfirm = [&](bool confirmed) { answers.push_back(confirmed); };
    screen.Show();
    RunFor(2);
    Snapshot("LogInScreen");
    ui.Tap("LogInScreen/Close");
    ui.Settle();

    screen.ShowOnlyConfirm();
    EnterNumber(kNewNumber);
    SettledSnapshot("LogInScreen-code");
    EnterCode(server.SmsCode("+15550104242"));
    ui.WaitFor("userNameText");
    Settle();
    EXPECT_EQ(server.Count("CompleteRegistration"), 1);

    PickPicture("avatar", "owl");
    ui.Type("userNameText", "newcomer");
    ui.Type("referralText", "nobody");
    SettledSnapshot("LogInScreen-profile");
    ui.Tap("Finish");
    Dismiss("lbl_unknow_confirm_error");
    ui.Type("referralText", "PixelPilot");
    // Taken before the valid code is first sent, so that a life given by one of the failing tries
    // would show up too.
    const int inviterLives = server.Balance("r1", "hard_currency_2");
    // Three failures in a row are needed before the app tells of the lost connection, since it
    // repeats this request by itself.
    server.Inject({.pattern = "referral_code", .times = 3, .status = 503});
    ui.Tap("Finish");
    Dismiss("dsc_no_connection");
    {
        // The device fills up meanwhile: that the player walked away from the code again is kept all the same.
        AllowError("Cannot");
        const FailingFileCreation noInodes;
        const FullDisk full;
        server.Inject({.pattern = "referral_code", .times = 3, .status = 503});
        ui.Tap("Finish");
        // Waits without dismissing, so that the other notice can be looked for while this one is
        // still up.
        ui.WaitFor("dsc_no_connection");
        EXPECT_FALSE(ui.Shows("dsc_leave_not_kept"));
        Dismiss("dsc_no_connection");
    }
    ui.Tap("Finish");
    WaitUntil([] { return !Windows::IsOpen("LogInScreen"); }, "the sign-in to close");
    EXPECT_EQ(server.Balance("r1", "hard_currency_2"), inviterLives + 1) << "the code gave its life once";
    // Typed as "PixelPilot" and sent in lower case, like the user name.
    EXPECT_EQ(LastRequest("referral_code").Field("referral_code"), "pixelpilot");
    EXPECT_EQ(answers, (std::vector{false, true}));
    // This flow reports to its caller and leaves it to them where to go next.
    EXPECT_FALSE(Windows::IsOpen("LobbyScreen"));
}

TEST_F(SignInTest, TheVirtualNumberNoticeRunsItsActionOnce) {
    LaunchToSignIn();
    int tries = 0;
    // Set once, before the loop. The first round uses the action up, so the second closes the
    // notice without running it and the count stays at 1.
    Windows::Get<VirtualNumberError>("VirtualNumberError")->onTryAgain = [&] { ++tries; };
    for (int round = 0; round < 2; ++round) {
        Windows::OpenModal("VirtualNumberError");
        SettledSnapshot("VirtualNumberError");
        Dismiss("dsc_virtual_number", "btn_try_another_one");
    }
    EXPECT_EQ(tries, 1);
}

}  // namespace
}  // namespace zelto
