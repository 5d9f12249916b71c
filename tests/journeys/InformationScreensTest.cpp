/*
 * Opens the menu, the explaining slides and video, the rating window and the sharing notice, and
 * checks what each leaves behind: windows closed, addresses opened, settings stored. Most tests
 * launch to the lobby, open one window by name and let simulated time pass with RunFor. The timed
 * checks depend on how long that has run.
 */
#include "app/services/info/HowItWorksVideo.h"
#include "foundation/Localization.h"
#include "platform/core/Files.h"
#include "platform/device/AddressOpener.h"
#include "platform/device/Desktop.h"
#include "platform/device/ShareSheet.h"
#include "platform/video/VideoPlayer.h"
#include "platform/video/VideoWriter.h"
#include "server/UserData.h"
#include "support/Reports.h"
#include "support/app/JourneyTest.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

using InformationScreensTest = JourneyTest;
using ::testing::HasSubstr;

/// Puts only `program`, a shell script, on the search path while it lives.
class OnlyProgram {
public:
    // The old path is saved before it is replaced, so PATH must be set when this is created. The
    // script still runs, because its first line gives the shell by its full address.
    OnlyProgram(const std::filesystem::path& folder, const std::string& name, const std::string& script)
        : oldPath(std::getenv("PATH")) {
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(Files::WriteText(folder / name, "#!/bin/sh\n" + script + "\n"));
        std::filesystem::permissions(folder / name, std::filesystem::perms::owner_all);
        setenv("PATH", folder.c_str(), 1);
    }
    // Restoring works for one object at a time or for strictly nested ones. The test below ends
    // the first object's scope before it creates the second.
    ~OnlyProgram() { setenv("PATH", oldPath.c_str(), 1); }

private:
    std::string oldPath;
};

TEST_F(InformationScreensTest, AnAddressThatTheDesktopCannotOpenIsExplained) {
    LaunchToLobby();
    // Replaces the desktop service with a plain Desktop, so that taps really start the program
    // found on the search path.
    Provide(std::make_unique<Desktop>());
    Windows::Open("MenuScreen");
    ui.Settle();
    {
        // What a desktop without a browser does: it starts, and finds nothing to open the address with.
        const OnlyProgram opener(TempFolder() / "bin", "xdg-open", "exit 3");
        ui.Tap("MenuScreen/lbl_terms");
        WaitForWindow("MessagePanel");
    }
    EXPECT_TRUE(ui.Shows(Localization::GetString("dsc_link_not_opened")));
    Snapshot("MessagePanel-link");
    ui.Tap("MessagePanel/btn_ok");
    ui.Settle();

    // The folder holds a program, but not the one that opens addresses. Here starting it fails,
    // whereas above it started and reported failure with 3.
    const OnlyProgram nothing(TempFolder() / "empty", "other", "exit 0");
    ui.Tap("MenuScreen/lbl_contact_support");
    WaitForWindow("MessagePanel");
    // Without a mail program, the player can still write to the address.
    EXPECT_THAT(ui.Text("MessagePanel"), HasSubstr("Write to us at support@example.com."));
    Snapshot("MessagePanel-mail");
}

TEST_F(InformationScreensTest, TheMenuSwitchesTheSoundAndLeadsOn) {
    LaunchToLobby();
    std::vector<std::string> opened;
    Service<AddressOpener>().opened.Subscribe(this, [&](const std::string& address) { opened.push_back(address); });
    Windows::Open("MenuScreen");
    ui.Settle();
    Snapshot("MenuScreen");
    EXPECT_TRUE(ui.ShowsPart("Version 2.2.28 (472)"));
    EXPECT_FALSE(ui.Shows("Clear leaderboard"));

    EXPECT_TRUE(ui.Shows("MenuScreen/volume_up"));
    // The button is found by its label, which changes with the state, so the second tap must look
    // for "Sounds: Off".
    ui.Tap("MenuScreen/Sounds: On");
    EXPECT_TRUE(UserData::I().GetSoundsMute());
    EXPECT_TRUE(ui.Shows("MenuScreen/volume_off"));
    EXPECT_FALSE(ui.Shows("MenuScreen/volume_up"));
    RunFor(0.5);
    Snapshot("MenuScreen-sounds-off");
    ui.Tap("MenuScreen/Sounds: Off");
    EXPECT_FALSE(UserData::I().GetSoundsMute());
    EXPECT_TRUE(ui.Shows("MenuScreen/volume_up"));
    ui.Tap("MenuScreen/lbl_terms");
    ui.Tap("MenuScreen/lbl_contact_support");
    // The addresses appear in the order of the two taps, terms first.
    EXPECT_EQ(opened, (std::vector<std::string>{server.Url() + "/com-tos", "mailto:support@example.com"}));

    ui.Tap("MenuScreen/lbl_questions");
    WaitForWindow("FakeChatScreen");
    Snapshot("FakeChatScreen");
    ui.Tap("FakeChatScreen/Back");

    ui.Tap("MenuScreen/lbl_privacy_rules");
    WaitForWindow("RulesScreen");
    Snapshot("RulesScreen");
    ui.Tap("RulesScreen/Back");
    ui.Settle();
    EXPECT_FALSE(Windows::IsOpen("RulesScreen") || Windows::IsOpen("MenuScreen"));
}

TEST_F(InformationScreensTest, TheSlidesEndWithTheWayOutAndBeginAfresh) {
    LaunchToLobby();
    Windows::Open("MenuScreen");
    ui.Tap("MenuScreen/lbl_how_it_works");
    // Three slides offer only the button to continue, and the fourth brings the one that closes.
    // Each pass waits 3.3 seconds before its picture is taken.
    for (const char* name : {"HowItWorksScreen", "HowItWorksScreen-compete", "HowItWorksScreen-win"}) {
        RunFor(3.3);
        Snapshot(name);
        EXPECT_FALSE(ui.Shows("HowItWorksScreen/buttonClose"));
        ui.Tap("HowItWorksScreen/buttonContinue");
    }
    RunFor(3);
    Snapshot("HowItWorksScreen-arcade");
    ui.Tap("HowItWorksScreen/buttonClose");
    ui.Settle();
    EXPECT_FALSE(Windows::IsOpen("HowItWorksScreen"));
    const auto isOfFirstSlide = [](const Json& report) { return Strings::Contains(report.Dump(), "FirstScreen"); };
    // Counted before the screen is opened again, since a second opening may report its first slide
    // too.
    EXPECT_EQ(std::ranges::count_if(Reports("analytics"), isOfFirstSlide), 1);

    Windows::Open("HowItWorksScreen");
    EXPECT_TRUE(ui.Shows("lbl_how_play"));
}

TEST_F(InformationScreensTest, AShortOrMissingClipDoesNotBlockTheWay) {
    LaunchToLobby();
    // A clip of a single tiny frame, meant to be over within the two seconds that each pass runs.
    VideoWriter writer(16, 16, 1);
    writer.AddFrame(*Texture::Create(16, 16));
    auto& player = Windows::Get<HowItWorksVideo>("HowItWorksVideo")->GetNode().AddComponent<VideoPlayer>();
    player.SetClip(VideoClip::Open(writer.Finish()));

    int closings = 0;
    // The short clip comes first. In the second pass the clip is taken away after the video is
    // shown, so playing starts with nothing to play.
    for (const bool isMissing : {false, true}) {
        HowItWorksVideo::Show(true, [&] { ++closings; });
        if (isMissing) {
            player.SetClip(nullptr);
            player.Play();
        }
        RunFor(2);
        ui.Tap("fullCloseButton");
        ui.Settle();
    }
    EXPECT_EQ(closings, 2);
    // Each showing must let go of the player's end signal, or a later end would call a window that
    // has already closed.
    EXPECT_FALSE(player.ended.HasSubscribers());
}

TEST_F(InformationScreensTest, ALaterPlayOfTheVideoClosesByItself) {
    LaunchToLobby();
    HowItWorksVideo::Show(false);
    // At 23 seconds the video can be closed by hand, and at 25 it must have gone without a tap.
    RunFor(23);
    EXPECT_TRUE(ui.CanTap("replayCloseButton"));
    RunFor(2);
    EXPECT_FALSE(Windows::IsOpen("HowItWorksVideo"));
}

TEST_F(InformationScreensTest, OnlyAgreeingCountsAsARating) {
    LaunchToLobby();
    // Closing is tried before agreeing, because the rating stays stored: in the other order the
    // flag would already be true.
    for (const auto& [button, isRated] : {std::pair{"RateUsScreen/Close", false}, {"btn_love_it", true}}) {
        Windows::OpenModal("RateUsScreen");
        ui.Settle();
        Snapshot("RateUsScreen");
        ui.Tap(button);
        ui.Settle();
        EXPECT_FALSE(Windows::IsOpen("RateUsScreen"));
        EXPECT_EQ(UserData::I().GetIsRated(), isRated);
    }
}

TEST_F(InformationScreensTest, SharingSaysForAMomentWhereTheTextWent) {
    LaunchToLobby();
    Service<ShareSheet>().Share({.text = "Join me"});
    RunFor(1);
    Snapshot("ClipboardNotice");
    EXPECT_TRUE(ui.Shows("Your invite code is copied"));
    // Three seconds after sharing, the notice has to be gone.
    RunFor(2);
    EXPECT_FALSE(ui.Shows("Your invite code is copied"));
}

}  // namespace
}  // namespace zelto
