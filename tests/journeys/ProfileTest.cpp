/*
 * Journeys through the profile tab and the windows it opens: settings, frames, score history,
 * referral codes, extra lives and the menu buttons. A test starts the app against a sandbox
 * server, drives the interface by widget name, and then compares what the screen shows with what
 * the server stored. Faults injected into the server drop, hold back or garble chosen requests,
 * matched by a piece of text, so that the order of injecting, tapping and clearing decides which
 * request suffers. The referral tests go furthest here: they check that a code whose reply was
 * lost gives each side one life and no more.
 */
#include "app/accounts/frames/UserFramesManager.h"
#include "app/lobby/LobbyScreen.h"
#include "app/paid/ReferralCode.h"
#include "app/rewards/bonuses/ActiveBonusesManager.h"
#include "content/sound/AudioWrapper.h"
#include "platform/core/Format.h"
#include "platform/core/Preferences.h"
#include "platform/core/Settings.h"
#include "platform/graphics/Screen.h"
#include "platform/input/Input.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "server/PaidActions.h"
#include "server/UserData.h"
#include "server/backend/GamesparksManager.h"
#include "support/Reports.h"
#include "support/app/ProfileJourneyTest.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

using sandbox::Fault;

class ProfileTest : public ProfileJourneyTest {
protected:
    // Fills both fields at one go and taps Save, without waiting for an outcome. The caller must
    // wait for what it expects next: a message to dismiss, or the settings closing.
    void Save(const std::string& name, const std::string& email) {
        ui.Get<InputField>("userNameText").SetText(name);
        ui.Get<InputField>("paymentEmailText").SetText(email);
        ui.Tap("SettingsScreen/Save");
    }

    // Counts the posts to the player's own record, by which the tests tell a change that was sent
    // from one that stopped in the app.
    int Changes() const { return server.Count("POST /api" + player.href); }
    // Reads the server's copy of the player and not the app's, so a frame that is merely drawn on
    // the screen does not pass for a saved one.
    std::string StoredFrame() const { return StoredPlayer()["active_frame"]["href"].AsString(); }
};

TEST_F(ProfileTest, NameEmailPictureAndFrameAreStillThereAfterARestart) {
    LaunchToProfile();
    // Taken before the edit, because after the relaunch the picture can only be told by its
    // address being another one.
    const std::string oldPicture = StoredPlayer()["image_url"].AsString();
    OpenBy("ProfileTab/Edit", "SettingsScreen");
    PickPicture("userAvatar", "fox");
    WaitForClosed("ImagePickerScreen");
    ui.Type("userNameText", "QuickSilver");
    EXPECT_EQ(ui.Text("nameRuleText"), "Names are kept in lower case: quicksilver");
    // Capitals on purpose: after the restart the profile is expected to show this address in lower
    // case, like the name.
    ui.Type("paymentEmailText", "Quick@Example.com");
    Snapshot("SettingsScreen");
    ui.Tap("SettingsScreen/Save");
    WaitForClosed("SettingsScreen");
    EXPECT_EQ(ui.Text("ProfileTab/nameText"), "quicksilver");

    OpenBy("ProfileTab/Frames", "ChangeFramePanel");
    EXPECT_TRUE(ui.Shows("noFrameItem/selectorImage"));
    ui.Tap("frame-crown");
    Snapshot("ChangeFramePanel");
    ui.Tap("ChangeFramePanel/Save");
    ui.WaitFor("ProfileTab/frame");
    EXPECT_EQ(StoredFrame(), "/assets/frame-crown");

    // The restart makes the checks below mean something: the name, email, picture and frame must
    // now come from what was saved, not from the widgets that were just edited.
    Relaunch();
    WaitForLobby();
    ui.Tap("TabBar/btn_tab_profile");
    ui.WaitFor("ProfileTab/frame");
    Settle();
    Snapshot("ProfileTab");
    EXPECT_NE(UserData::I().CurrentUser().imageUrl, oldPicture);
    OpenBy("ProfileCard/nameText", "ProfileScreen");
    EXPECT_EQ(ui.Text("ProfileScreen/nameText"), "quicksilver");
    EXPECT_EQ(ui.Text("ProfileScreen/emailText"), "quick@example.com");
    EXPECT_TRUE(ui.Shows("ProfileScreen/frame"));
    EXPECT_TRUE(ui.Shows("noHistoryText"));
    Snapshot("ProfileScreen-empty");
    ui.Tap("ProfileScreen/Back");

    // The way back: the stored frame is the one marked when the panel opens, and choosing the item
    // for no frame must clear it on the server and on the tab.
    OpenBy("ProfileTab/Frames", "ChangeFramePanel");
    EXPECT_TRUE(ui.Shows("frame-crown/selectorImage"));
    ui.Tap("noFrameItem");
    ui.Tap("ChangeFramePanel/Save");
    Settle();
    EXPECT_EQ(StoredFrame(), "");
    EXPECT_FALSE(ui.Shows("ProfileTab/frame"));
}

TEST_F(ProfileTest, ARefusedChangeKeepsTheSettingsOpen) {
    // Gives another account the address that is tried further down. Its name, "other", is tried as
    // well, so both clashes come from this one user.
    server.Patch("users", server.CreateUser("other").id, R"({"payment_email": "taken@example.com"})");
    LaunchToProfile();
    OpenBy("ProfileTab/Edit", "SettingsScreen");
    Save("ab", "");
    Dismiss("dsc_signup_short_username");
    // One address without an @, one with an emoji, and one that is too long: 246 letters and the 9
    // signs of "@mail.com" make 255.
    for (const std::string& email :
         {std::string("nowhere"), std::string("me\U0001F600@example.com"), std::string(246, 'a') + "@mail.com"}) {
        Save("player", email);
        Dismiss("dsc_signup_email_error");
    }
    // The short name and the three bad addresses were turned down without a request. This has to
    // be checked before the next saves, whose values are well formed and clash only with another
    // account.
    EXPECT_EQ(Changes(), 0);

    Save("other", "");
    Dismiss("dsc_username_error");
    Save("player", "taken@example.com");
    WaitForWindow("PaypalWarningScreen");
    Snapshot("PaypalWarningScreen");
    Dismiss("dsc_email_refused");
    // After a refusal the player must be able to correct the form and try again, so the button
    // works and the spinner is gone.
    EXPECT_TRUE(ui.CanTap("SettingsScreen/Save"));
    EXPECT_FALSE(ui.Shows("SettingsScreen/spinner"));
    EXPECT_EQ(UserData::I().lastUserName, "player");
}

// Three edits that come to nothing: a picture picked and then cancelled, a picker closed without a
// choice, and a name that differs only in case.
TEST_F(ProfileTest, ADiscardedPictureAndAChangeOfCaseAreNotSent) {
    LaunchToProfile();
    OpenBy("ProfileTab/Edit", "SettingsScreen");
    PickPicture("userAvatar", "fox");
    ui.Tap("SettingsScreen/Cancel");
    WaitForClosed("SettingsScreen");

    OpenBy("ProfileTab/Edit", "SettingsScreen");
    OpenBy("userAvatar", "ImagePickerScreen");
    Windows::CloseAtOnce("ImagePickerScreen");
    // Names are kept in lower case, so "PLAYER" is the "player" already stored. The settings close
    // as after a successful save, yet nothing is posted.
    Save("PLAYER", "");
    WaitForClosed("SettingsScreen");
    EXPECT_EQ(Changes(), 0);
    // The fox was picked but never saved, so its picture must not have been uploaded either.
    EXPECT_EQ(server.Count("POST /storage"), 0);
}

TEST_F(ProfileTest, TheFramePickerFollowsTheCatalogueWhileItIsOpen) {
    // Part of the catalogue request's address. It serves both to aim the faults and to count the
    // reads.
    constexpr char kCatalogue[] = "asset_type=frame";
    StoreSignedInPlayer();
    server.Patch("users", player.id, R"({"active_frame": {"href": "/assets/frame-gold"}})");
    LaunchToProfile();
    // The panel opens without its catalogue. Saving in that state must leave frame-gold stored, or
    // one lost reply would cost players their frame.
    server.Inject({.pattern = kCatalogue, .kind = Fault::Kind::Drop});
    OpenBy("ProfileTab/Frames", "ChangeFramePanel");
    ui.Tap("ChangeFramePanel/Save");
    Settle();
    EXPECT_EQ(StoredFrame(), "/assets/frame-gold");

    OpenBy("ProfileTab/Frames", "ChangeFramePanel");
    ui.Tap("frame-neon");
    // Three fates for one reload: the selected frame-neon disappears, frame-orbit gets a later
    // update time, and frame-gold stays as it was for comparison.
    server.Remove("assets", "_id=frame-neon");
    server.Patch("assets", "frame-orbit", R"({"updated_at": "2999-01-01T00:00:00.000000"})");
    // Both textures are fetched before the reload, so that the checks can tell a replaced texture
    // from one that was kept.
    const TexturePtr orbit = UserFramesManager::I().TextureOf("frame-orbit");
    const TexturePtr gold = UserFramesManager::I().TextureOf("frame-gold");
    // One second past the interval, so that a reload falls due while the panel is open.
    RunFor(UserFramesManager::UPDATE_TIMER + 1);
    EXPECT_FALSE(ui.Shows("frame-neon"));
    // The selected frame no longer exists, so the mark moves to the item for no frame. This is a
    // selection only, and the stored frame changes on Save.
    EXPECT_TRUE(ui.Shows("noFrameItem/selectorImage"));
    EXPECT_NE(UserFramesManager::I().TextureOf("frame-orbit"), orbit);
    EXPECT_EQ(UserFramesManager::I().TextureOf("frame-gold"), gold);

    // A reply that cannot be read must not empty the list that is already on show.
    server.Inject({.pattern = kCatalogue, .kind = Fault::Kind::Rubbish});
    UserFramesManager::I().LoadFrames();
    Settle();
    EXPECT_TRUE(ui.Shows("frame-gold"));

    ui.Tap("ChangeFramePanel/Cancel");
    // Counted after the panel is closed. The same wait that brought a reload above must bring none
    // now, since the catalogue is followed only while the picker is open.
    const int reloads = server.Count(kCatalogue);
    RunFor(UserFramesManager::UPDATE_TIMER + 1);
    EXPECT_EQ(server.Count(kCatalogue), reloads);
    // Cancel drops the selection that had fallen back to no frame, so the player still has
    // frame-gold.
    EXPECT_EQ(StoredFrame(), "/assets/frame-gold");
}

TEST_F(ProfileTest, TheHistoryIsShownAPageAtATimeLatestFirst) {
    LaunchToProfile();
    Json scores = Json::Array();
    // Fifteen games with two scores each, 30 in all, listed from the oldest to the newest, so the
    // screen has to group and reorder them itself.
    for (int day = 1; day <= 15; ++day) {
        const Json game = Json::Object({{"href", ToText(day)}, {"text", Format("Cup {0}", day)}});
        // The first game has a time that is no date. It must still be counted and get a row.
        const std::string time = day == 1 ? "never" : DateTime(2024, 1, day).ToString();
        // The prizes are 0 and the remainder of the day by 3. Over 15 days the remainders 1, 2, 0
        // come five times, 5 x 3 = 15, which is the "$15.00" expected below. The two scores share
        // a game, so 15 games are played and not 30.
        for (const int prize : {0, day % 3})
            scores.Add(Json::Object({{"wexor", game}, {"updated_at", time}, {"prize", prize}}));
    }
    UserData::I().gameHistoryJson = Json::Object({{"objects", scores}}).Dump();
    // A row holds two texts, hence the half.
    const auto rows = [&] { return ui.Texts("ProfileScreen/container").size() / 2; };

    OpenBy("ProfileCard/nameText", "ProfileScreen");
    Snapshot("ProfileScreen");
    EXPECT_EQ(ui.Text("ProfileScreen/gamesPlayedText"), "15");
    EXPECT_EQ(ui.Text("ProfileScreen/winningsText"), "$15.00");
    EXPECT_EQ(ui.Texts("ProfileScreen/container").front(), "Cup 15");
    // Each pass checks the rows and then asks for more: 7, a tap, 14, a tap. The second tap brings
    // only the one row left, 15 in all, and the button goes away.
    for (const std::size_t shown : {7, 14}) {
        EXPECT_EQ(rows(), shown);
        ui.Tap("loadMoreButton");
    }
    EXPECT_EQ(rows(), 15);
    EXPECT_FALSE(ui.Shows("loadMoreButton"));

    ui.Tap("ProfileScreen/Back");
    WaitForClosed("ProfileScreen");
    // Opening the screen anew starts from the first page again, whatever was unfolded before.
    OpenBy("ProfileCard/nameText", "ProfileScreen");
    EXPECT_EQ(rows(), 7);
}

TEST_F(ProfileTest, AReferralCodeIsAcceptedOnce) {
    const sandbox::Account inviter = server.CreateUser("inviter");
    LaunchToProfile();
    OpenBy("lbl_enter_referral", "EnterRefferalCodePanel");
    ui.Type("codeInputField", "inviter");
    Snapshot("EnterRefferalCodePanel");
    ui.Type("codeInputField", "nobody");
    ui.Tap("btn_refferal_code_ok");
    ui.WaitFor("btn_refferal_code_error");
    EXPECT_TRUE(ui.ShowsPart("No player has that code.")) << "the service's reason, in the player's words";
    Snapshot("EnterRefferalCodePanel-incorrect");
    // After an error the confirm button goes by another name, btn_refferal_code_error, and it is
    // the one to tap for the next try.
    ui.Type("codeInputField", "inviter");
    server.Inject({.pattern = "meta/referral_code", .kind = Fault::Kind::Drop});  // Healed by a look-up at once.
    ui.Tap("btn_refferal_code_error");
    WaitForClosed("EnterRefferalCodePanel");
    Settle();
    EXPECT_EQ(ui.Text("extraNotification"), "You got extra lives! You now have 6") << "The new life shows at once";

    OpenBy("lbl_enter_referral", "EnterRefferalCodePanel");
    ui.Tap("btn_refferal_code_ok");
    ui.WaitFor("EnterRefferalCodePanel/btn_ok");
    EXPECT_TRUE(ui.ShowsPart("You have used a code already."));
    EXPECT_FALSE(ui.Shows("btn_refferal_code_error")) << "no other code can be used";
    Snapshot("EnterRefferalCodePanel-refused");
    ui.Tap("EnterRefferalCodePanel/btn_ok");
    WaitForClosed("EnterRefferalCodePanel");
    // One request for the wrong code, two for the code taken, whose first was dropped, and one for
    // the refusal: 1 + 2 + 1 = 4.
    EXPECT_EQ(server.Count("meta/referral_code"), 4) << "the wrong code, the one taken and the one refused";
    for (const std::string& id : {player.id, inviter.id}) EXPECT_EQ(server.Balance(id, "hard_currency_2"), 6);
}

TEST_F(ProfileTest, AReferralCodeUsedLateIsDoneAndWithoutAConnectionThePlayerIsToldSo) {
    AllowError("response with errors");
    // A short timeout, so that the app soon gives up on the reply that is held back below.
    Service<Settings>().Set("requestTimeout", 5);
    const sandbox::Account inviter = server.CreateUser("inviter");
    LaunchToProfile();
    OpenBy("lbl_enter_referral", "EnterRefferalCodePanel");
    ui.Type("codeInputField", "inviter");
    server.Inject({.pattern = "meta/referral_code", .times = Fault::kAlways, .status = 503});
    ui.Tap("btn_refferal_code_ok");
    WaitForWindow("MessagePanel");
    EXPECT_TRUE(ui.Shows("MessagePanel/lbl_unknown_referral_code"));
    EXPECT_TRUE(ui.Shows("MessagePanel/dsc_no_connection"));
    Snapshot("EnterRefferalCodePanel-no-connection");
    ui.Tap("MessagePanel/btn_ok");
    ui.Settle();

    server.ClearFaults();
    // The server carries this request out only after the app has stopped waiting. To the player it
    // looks like a failure, though the code does get used.
    server.Inject({.pattern = "meta/referral_code", .kind = Fault::Kind::Late});
    ui.Tap("btn_refferal_code_error");
    WaitForWindow("MessagePanel");
    ui.Tap("MessagePanel/btn_ok");
    ui.Settle();
    server.ClearFaults();  // The code was used after all.
    Settle();
    EXPECT_TRUE(ui.Shows("dsc_refferal_code")) << "it is not said to have failed";
    // The repeat of a code that has already worked must end as a success and add nothing: both
    // players hold 6 lives afterwards, not 7.
    ui.Tap("btn_refferal_code_error");
    WaitForClosed("EnterRefferalCodePanel");
    Settle();
    EXPECT_EQ(ui.Text("extraNotification"), "You got extra lives! You now have 6");
    for (const std::string& id : {player.id, inviter.id}) EXPECT_EQ(server.Balance(id, "hard_currency_2"), 6);
    EXPECT_EQ(server.Count("meta/referral_code"), 5) << "three quick tries, the late one and its repeat";
}

TEST_F(ProfileTest, AReadOfThePlayerThatBeganBeforeACodeWasSentDoesNotSettleIt) {
    AllowError("response with errors");
    Service<Settings>().Set("requestTimeout", 5);
    const sandbox::Account inviter = server.CreateUser("inviter");
    LaunchToProfile();
    // A code was used on another device, which this one has not read yet. A read of the player is on its way, and
    // every later one fails.
    server.Patch("users", player.id, R"({"referral_used": true})");
    // The method and the question mark narrow the match to reads of this player's record, so posts
    // to it pass untouched.
    const std::string read = "GET /api" + player.href + "?";
    server.Inject({.pattern = read, .kind = Fault::Kind::Hang});
    // This is the read that hangs. It has to start between the two injections: before the first it
    // would be answered, and after the second it could fail like the later ones.
    UserData::I().LoadExtraLives();
    server.Inject({.pattern = read, .times = Fault::kAlways});
    OpenBy("lbl_enter_referral", "EnterRefferalCodePanel");
    ui.Type("codeInputField", "inviter");
    // No try of the code gets through, so its outcome stays unknown and the action stays pending.
    server.Inject({.pattern = "meta/referral_code", .kind = Fault::Kind::Drop, .times = Fault::kAlways});
    ui.Tap("btn_refferal_code_ok");
    WaitForWindow("MessagePanel");
    EXPECT_TRUE(ui.Shows("MessagePanel/dsc_no_connection"));
    ui.Tap("MessagePanel/btn_ok");
    ui.Settle();

    server.ClearFaults();  // The read answers that a code is used: not this one, which it began before.
    WaitUntil([] { return UserData::I().CurrentUser().referralUsed; }, "the read");
    EXPECT_TRUE(PaidActions::I().IsPending(ReferralCode::kRoad, [](const Json&) { return true; }));
    EXPECT_TRUE(ui.Shows("EnterRefferalCodePanel")) << "not closed as if the code had been taken";
    ui.Tap("btn_refferal_code_error");  // Its id again, which the service refuses.
    ui.WaitFor("EnterRefferalCodePanel/btn_ok");
    EXPECT_TRUE(ui.ShowsPart("You have used a code already."));
    // Both still hold the 5 lives they began with: the flag was set directly on the server, and
    // the code itself was refused.
    for (const std::string& id : {player.id, inviter.id}) EXPECT_EQ(server.Balance(id, "hard_currency_2"), 5);
}

TEST_F(ProfileTest, AReferralCodeLeftOpenWhenTheAppWasEndedIsLearntOfAtTheNextStart) {
    AllowError("response with errors");
    Service<Settings>().Set("requestTimeout", 5);
    const sandbox::Account inviter = server.CreateUser("inviter");
    LaunchToProfile();
    OpenBy("lbl_enter_referral", "EnterRefferalCodePanel");
    ui.Type("codeInputField", "inviter");
    server.Inject({.pattern = "meta/referral_code", .kind = Fault::Kind::Late});
    ui.Tap("btn_refferal_code_ok");
    WaitForWindow("MessagePanel");

    // The app ends with the message still open, so the player has not acknowledged the failure.
    // The faults are cleared only afterwards, so the first run of the app never learns the
    // outcome.
    Relaunch();
    server.ClearFaults();
    WaitForLobby();
    Settle();
    EXPECT_EQ(server.Count("meta/referral_code"), 2) << "start-up sent its id again, and was answered as a repeat";
    for (const std::string& id : {player.id, inviter.id}) EXPECT_EQ(server.Balance(id, "hard_currency_2"), 6);
    EXPECT_EQ(ui.Text("extraLivesText"), "6");
}

TEST_F(ProfileTest, TheExtraLivesWindowShowsTheLivesAndTheLastBonusAndLeadsToTheStore) {
    LaunchToProfile();
    // Changed on the server alone, so the app has to read the lives again before the window can
    // show 4.
    server.SetBalance(player.id, "hard_currency_2", 4);
    UserData::I().LoadExtraLives();
    Settle();
    OpenBy("ProfileCard/nameText", "ProfileScreen");
    OpenBy("ProfileScreen/ExtraLives", "ExtraScreen");
    EXPECT_FALSE(Windows::IsOpen(WindowNames::kProfileScreen));
    EXPECT_EQ(AudioWrapper::I().LastSfx(), "life-screen");
    const std::vector<Json> views = TrackedEvents("Extra Life Screen Viewed");
    // An assertion that ends the test, because the next lines index the first event and would read
    // past an empty list.
    ASSERT_EQ(views.size(), 1);
    EXPECT_EQ(views[0]["Source"].AsString(), "ProfileScreen");
    EXPECT_EQ(views[0]["UserID"].AsString(), UserData::I().UserID());
    EXPECT_EQ(ui.Text("extraLivesText"), "4");
    EXPECT_TRUE(ui.Shows("noBonusText"));
    Snapshot("ExtraScreen-empty");
    ui.Tap("ExtraScreen/Close");
    WaitForClosed("ExtraScreen");

    // The lobby has read a bonus since, and told of it.
    AnswerNext("/api/bonuses", R"({"objects": [{"last_referred": "2021-01-02T03:04:05.12"}]})");
    ActiveBonusesManager::I().LoadBonuses();
    Settle();
    OpenBy("ProfileTab/ExtraLives", "ExtraScreen");
    // The count covers the whole test: one view from the profile screen and one from the tab.
    EXPECT_EQ(TrackedEvents("Extra Life Screen Viewed").size(), 2);
    EXPECT_FALSE(ui.Shows("noBonusText"));
    EXPECT_EQ(ui.Texts("bonusContainer"), (std::vector<std::string>{"A life for a friend who joined", "+1 life"}));
    EXPECT_FLOAT_EQ(ui.Get<Image>("bonusContainer/progressFill").FillAmount(), 1);
    Snapshot("ExtraScreen");

    ui.Tap("ExtraScreen/Share");
    EXPECT_EQ(AudioWrapper::I().LastSfx(), "share");
    // The shared text ends up on the clipboard and must carry the player's handle, which is also
    // reported as the referral code.
    EXPECT_THAT(Input::I().Clipboard(), testing::HasSubstr(UserData::I().CurrentUser().handle));
    const std::vector<Json> shares = TrackedEvents("ReferralShared");
    ASSERT_EQ(shares.size(), 1);
    EXPECT_EQ(shares[0]["InviteType"].AsString(), "ExtraLife");
    EXPECT_EQ(shares[0]["ReferralCode"].AsString(), UserData::I().CurrentUser().handle);
    ASSERT_EQ(Reports("attribution", "Track").size(), 1);
    EXPECT_EQ(Reports("attribution", "Track")[0]["name"].AsString(), "af_refershared");

    ui.Tap("ExtraScreen/Store");
    WaitForClosed("ExtraScreen");
    EXPECT_EQ(LobbyScreen::Find()->TabIndex(), LobbyScreen::kStoreTab);
}

TEST_F(ProfileTest, InAWideWindowTheOwnPageKeepsToTheLobbysColumn) {
    LaunchToProfile();
    Screen::I().Resize(900, 700);
    // The layout follows the new size in the next frame, so one is run before the window opens.
    RunFrame();
    OpenBy("ProfileCard/nameText", "ProfileScreen");
    // Returns the left and right edges of a widget on the screen, packed in a vector: x is the
    // left edge and y the right one, not a height.
    const auto edges = [&](const std::string& name) {
        const auto& rect = ui.Get<RectTransform>(name);
        return Vec2(rect.LocalToScreen(rect.LocalRect().Min()).x, rect.LocalToScreen(rect.LocalRect().Max()).x);
    };
    EXPECT_NEAR(edges("ProfileScreen/Body").x, edges("LobbyScreen/Page").x, 1);
    EXPECT_NEAR(edges("ProfileScreen/Body").y, edges("LobbyScreen/Page").y, 1);
    Snapshot("ProfileScreen-wide");
}

TEST_F(ProfileTest, TheTabsButtonsLeadWhereTheySay) {
    // Set before the launch, so that the app starts in Russian. The longer words and a name of 30
    // signs put the layout to the test.
    Service<Preferences>().SetString("lang", "ru");
    StoreSignedInPlayer("a_name_of_exactly_thirty_signs");
    LaunchToProfile();
    Snapshot("ProfileTab-russian");
    // A long name gets smaller only so far, and is then cut short.
    const TextBlock& name = ui.Get<Label>("ProfileCard/nameText").Block();
    EXPECT_GE(name.FittedSize(), 48);
    EXPECT_TRUE(name.IsTruncated());
    EXPECT_FALSE(ui.Shows("testPanelButton"));
    // The button for the test panel is expected once the mode is on and the tab has been left and
    // opened again, hence the two taps. The table below relies on it for its last entry.
    GamesparksManager::I().testMode = true;
    ui.Tap("TabBar/btn_tab_store");
    ui.Tap("TabBar/btn_tab_profile");

    const std::pair<std::string, std::string> windows[] = {{"Menu", "MenuScreen"},
                                                           {"lbl_find_friends", "PlayersScreen"},
                                                           {"ExtraLives", "ExtraScreen"},
                                                           {"lbl_menu_code", "EnterCodePanel"},
                                                           {"lbl_how_it_works", "HowItWorksVideo"},
                                                           {"lbl_privacy_rules", "RulesScreen"},
                                                           {"testPanelButton", "TestGamesparksPanel"}};
    for (const auto& [button, window] : windows) {
        OpenBy("ProfileTab/" + button, window);
        // Closed without waiting, so that the next button of the tab can be reached.
        Windows::CloseAtOnce(window);
    }

    for (const char* button : {"lbl_terms", "lbl_contact_support", "btn_community", "btn_social", "Share"})
        ui.Tap(button);
    // Five buttons were tapped but four addresses opened: Share goes to the system's share sheet
    // and is checked on its own.
    EXPECT_EQ(opened, (std::vector<std::string>{server.Url() + "/com-tos", "mailto:support@example.com",
                                                server.Url() + "/community", server.Url() + "/social"}));
    EXPECT_EQ(shared.at(0).subject, "Zelto Referral");

    // Kept for comparison instead of spelling out the text, which depends on the language. The
    // switch must change its words and its icon along with the mute setting.
    const std::string soundsOn = ui.Text("ProfileTab/switchText");
    EXPECT_TRUE(ui.Shows("ProfileTab/volume_up"));
    ui.Tap("ProfileTab/SoundsSwitch");
    EXPECT_TRUE(UserData::I().GetSoundsMute());
    EXPECT_NE(ui.Text("ProfileTab/switchText"), soundsOn);
    EXPECT_TRUE(ui.Shows("ProfileTab/volume_off"));
    EXPECT_FALSE(ui.Shows("ProfileTab/volume_up"));
    OpenBy("ProfileCard/nameText", "ProfileScreen");
    Snapshot("ProfileScreen-russian");
}

}  // namespace
}  // namespace zelto
