/*
 * Walks a new player through the profile form that follows the verified phone number: the name
 * rules, choosing a picture, its cropping and upload, and what happens when a request fails or the
 * player quits. The fixture writes a folder of test pictures, launches, and stops at the form.
 * Tests then compare the user's record on the server with the uploads, whose colours tell which
 * part of a picture was kept and which way up.
 */
#include <chrono>

#include "app/common/OwnProfile.h"
#include "foundation/Texture2DExtensions.h"
#include "platform/core/Files.h"
#include "platform/device/ImagePicker.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "server/UserData.h"
#include "support/app/SignInJourneyTest.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

using sandbox::Fault;

constexpr Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

class CreateProfileTest : public SignInJourneyTest {
protected:
    CreateProfileTest() {
        // Blue at the sides; the square in the middle is green above red.
        const TexturePtr wide = Texture::Create(90, 30, kBlue);
        for (int y = 0; y < 30; ++y) {
            // The middle square of a 90 by 30 picture spans the columns 30 to 59. Green and red
            // reach two columns further on both sides, so that blending at the edge while scaling
            // brings in no blue, yet a crop that is clearly off does.
            for (int x = 28; x < 62; ++x) wide->Set(x, y, y < 15 ? kRed : kGreen);
        }
        // Lies in a subfolder and has its ending in capitals, so the picker has to search deeper
        // folders and ignore case to offer it.
        Files::WriteText(pictures / "trip/wide.PNG", wide->EncodePng());
        Files::WriteText(pictures / "broken.jpg", "no picture");
        Files::WriteText(pictures / "notes.txt", "private");
        Service<Settings>().Set("picturesFolder", pictures.string());

        LaunchToSignIn();
        ui.Tap("Get started");
        Verify(kNewNumber);
        ui.WaitFor("userNameText");
    }

    void Finish(const std::string& name) {
        ui.Type("userNameText", name);
        ui.Tap("Finish");
    }

    /// The newest upload that the user's record names in `member`.
    TexturePtr Stored(const std::string& member) {
        const std::string address = UserOf(kNewNumber)[member].AsString();
        for (const sandbox::Request& upload : server.Requests("POST /storage")) {
            // The record holds a full address and the upload only its key, so the two are matched
            // by the address's end.
            if (address.ends_with(upload.Field("key"))) return Texture::Decode(upload.Field("file"));
        }
        throw std::runtime_error("Nothing was uploaded to " + address);
    }

    const std::filesystem::path pictures = TempFolder() / "Pictures";
};

TEST(OwnProfileTest, ANameHasThreeToThirtyPlainCharacters) {
    for (const std::string& name : {std::string("abc"), {"ABC_d-e.f"}, std::string(30, '7')}) {
        EXPECT_TRUE(OwnProfile::IsValidName(name)) << name;
    }
    // These lie just outside the rule: 2 and 31 characters, a space, a plus sign, a line break at
    // the end and a letter beyond ASCII.
    for (const std::string& name : {std::string("ab"), {"a b c"}, {"a+b"}, {"abc\n"}, {"zoë"}, std::string(31, '7')}) {
        EXPECT_FALSE(OwnProfile::IsValidName(name)) << name;
    }
}

TEST_F(CreateProfileTest, OnlyANameThatTheServerAcceptedIsKept) {
    PickPicture("avatar", "panda");
    Finish("no");
    WaitForWindow("LoginErrorPanel");
    Snapshot("LoginErrorPanel-name");
    Dismiss("dsc_signup_short_username", "btn_try_another_one");
    // A name that is too short is turned down before any upload is prepared.
    EXPECT_EQ(server.Count("signed_policies"), 0);
    Finish("pixelpilot");
    Dismiss("dsc_username_error", "btn_use_another_one");

    server.Inject({.pattern = "/api/scores", .times = Fault::kAlways});  // The user cannot be reloaded.
    ui.Type("userNameText", "Bamboo");
    EXPECT_EQ(ui.Text("nameRuleText"), "Names are kept in lower case: bamboo");
    Snapshot("CreateProfileScreen-capitals");
    ui.Type("userNameText", "bamboo");
    EXPECT_TRUE(ui.Shows("dsc_name_rule"));
    Finish("Bamboo");
    // Changed after Finish while the requests may still be under way: what is kept must be the
    // name that was sent, not what the field says at the end.
    ui.Get<InputField>("userNameText").SetText("edited");
    WaitUntil([] { return !Windows::IsOpen("AltLogInScreen"); }, "the sign-in to close");
    EXPECT_EQ(UserData::I().lastUserName, "bamboo");
    EXPECT_EQ(UserOf(kNewNumber)["handle"].AsString(), "bamboo");
}

TEST_F(CreateProfileTest, WithoutAPictureThePanelDemandsOneAndTakesOnlyARealOne) {
    Finish("bamboo");
    WaitForWindow("ForceAvatarUploadPanel");
    Snapshot("ForceAvatarUploadPanel");
    PickPicture("uploadAvatar", "broken.jpg");
    Dismiss("dsc_avatar_error");
    EXPECT_EQ(server.Count("signed_policies"), 0);

    ui.Tap("uploadAvatar");
    WaitForWindow("ImagePickerScreen");
    const Image& thumbnail = ui.Get<Image>("wide.PNG/Thumbnail");
    WaitUntil([&] { return thumbnail.GetSprite() != nullptr; }, "the thumbnail", 3600);  // It is made in real time.
    Snapshot("ImagePickerScreen");
    EXPECT_FALSE(ui.Shows("notes.txt"));
    ui.Tap("wide.PNG");
    // Finish is not pressed again: the name entered before the panel appeared is used as soon as
    // there is a picture.
    WaitForLobby();
    EXPECT_FALSE(Windows::IsOpen("ForceAvatarUploadPanel"));
    EXPECT_EQ(UserOf(kNewNumber)["handle"].AsString(), "bamboo");
    for (const auto& [member, edge] : {std::pair{"image_url", 128}, {"original_image_url", 512}}) {
        const TexturePtr square = Stored(member);
        EXPECT_EQ(square->Size(), Vec2(edge));
        // Row 0 is the bottom one, so red here and green in the opposite corner prove that the
        // square was cut from the middle and stands upright.
        EXPECT_EQ(square->At(0, 0), kRed);
        EXPECT_EQ(square->At(edge - 1, edge - 1), kGreen);
    }
}

TEST_F(CreateProfileTest, AFailedUploadChangesNothingAndCanBeRepeated) {
    // Upside down, so the stored picture must be turned: its bottom corner is green at the end of
    // this test, where the upright picture has red.
    Service<ImagePicker>().selected.Raise(pictures / "trip/wide.PNG", ImageOrientation::Down);
    const std::string before = UserOf(kNewNumber).Dump();
    // The faults follow the course of one attempt. Two sizes are stored, so policies and uploads
    // come in pairs, and a `skip` of 1 lets the first pass and hits the second.
    const Fault faults[] = {
        {.pattern = "signed_policies", .kind = Fault::Kind::Rubbish, .body = R"({"objects": []})"},
        {.pattern = "signed_policies", .kind = Fault::Kind::Drop, .skip = 1},
        {.pattern = "POST /storage"},
        {.pattern = "POST /storage", .skip = 1},
        {.pattern = "POST /api/users"},
    };
    for (const Fault& fault : faults) {
        server.Inject(fault);
        Finish("bamboo");
        Dismiss("lbl_unknow_confirm_error");
        // Compared after each failure, so that a half-finished attempt cannot leave one new
        // picture address or a name in the record.
        EXPECT_EQ(UserOf(kNewNumber).Dump(), before) << fault.pattern;
    }
    Finish("bamboo");
    WaitForLobby();
    EXPECT_EQ(Stored("image_url")->At(0, 0), kGreen);
}

TEST_F(CreateProfileTest, APlayerWhoQuitHereIsAskedForAPictureInTheLobby) {
    Relaunch();
    WaitForWindow("ForceAvatarUploadPanel");
    PickPicture("uploadAvatar", "cat");
    WaitUntil([] { return !Windows::IsOpen("ForceAvatarUploadPanel"); }, "the panel to close");
    EXPECT_EQ(UserData::I().CurrentUser().imageUrl, UserOf(kNewNumber)["image_url"].AsString());
    // The smaller of the two stored sizes, as when the picture is chosen in the form.
    EXPECT_EQ(Stored("image_url")->Width(), 128);
}

TEST_F(CreateProfileTest, ClosingThePickerWaitsForNoThumbnail) {
    // Plain, so that it is quickly written; large, so that it takes a while to read.
    const std::string large = Texture::Create(4096, 4096, kBlue)->EncodePng();
    Files::WriteText(pictures / "large.png", large);
    using Clock = std::chrono::steady_clock;
    const Clock::time_point decodeStart = Clock::now();
    // Measures the same kind of work on this machine, so that the limit below grows and shrinks
    // with its speed.
    Texture2DExtensions::Crop(*Texture::Decode(large), 192, 192);
    const Clock::duration decoding = Clock::now() - decodeStart;

    ui.Tap("avatar");  // The newest picture comes first, and its thumbnail is begun at once.
    const Clock::time_point closeStart = Clock::now();
    Windows::CloseAtOnce("ImagePickerScreen");
    RunFrame();
    // Waiting for the thumbnail would take about as long as the whole decoding; a quarter leaves
    // room for the frame itself.
    EXPECT_LT(Clock::now() - closeStart, decoding / 4);
}

}  // namespace
}  // namespace zelto
