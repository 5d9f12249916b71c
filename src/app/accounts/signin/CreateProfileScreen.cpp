/*
 * Turns the typed name, picture and optional referral code into a finished profile. Finish copies
 * the fields into an `Entry` and takes one of two ways, depending on whether a picture is held;
 * both lead to `SubmitName`. From there an entry with a code passes through `SubmitReferral`, and
 * one without goes straight to `FinishCreateProfile`, which stores, publishes and reports the
 * profile and leaves the sign-in. A failure on the way stops the chain, and pressing Finish again
 * starts it from the top.
 */
#include "app/accounts/signin/CreateProfileScreen.h"

#include "app/accounts/avatars/AvatarUploader.h"
#include "app/accounts/avatars/ForceAvatarUploadPanel.h"
#include "app/accounts/signin/LoginErrorPanel.h"
#include "app/accounts/signin/LoginScreen.h"
#include "app/common/OwnProfile.h"
#include "app/paid/ReferralCode.h"
#include "app/services/reporting/AppsFlyerWrapper.h"
#include "content/sound/AudioWrapper.h"
#include "platform/core/Strings.h"
#include "platform/layout/Fields.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "server/UserData.h"
#include "server/rest/ApiRequest.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

namespace ApiRequest = ZeltoBuilder::ApiRequest;

// An empty code sends only the "False" mark; any other code is reported to both services and then
// marked "True".
void ReportReferral(const std::string& code) {
    const UserData& user = UserData::I();
    if (!code.empty()) {
        MixpanelWrapper::I().OnReferralUsed(user.UserID(), "", user.PlatformSignIn(), code);
        AppsFlyerWrapper::I().OnReferralUsed(user.UserID(), code);
    }
    MixpanelWrapper::I().OnIsReferred(code.empty() ? "False" : "True");
}

}  // namespace

void CreateProfileScreen::Describe(Fields<CreateProfileScreen>& layout) {
    layout.Required("loginScreen", &CreateProfileScreen::loginScreen);
    layout.Required("userNameText", &CreateProfileScreen::userNameText);
    layout.Optional("referralText", &CreateProfileScreen::referralText);
    layout.Required("avatar", &CreateProfileScreen::avatar);
    layout.Required("spinner", &CreateProfileScreen::spinner);
    layout.Required("nameRuleText", &CreateProfileScreen::nameRuleText);
    layout.Handler("OnNameChanged", &CreateProfileScreen::OnNameChanged);
    layout.Handler("SelectAvatar", &CreateProfileScreen::SelectAvatar);
    layout.Handler("OnButtonBackClicked", &CreateProfileScreen::OnButtonBackClicked);
    layout.Handler("OnButtonFinishClicked", &CreateProfileScreen::OnButtonFinishClicked);
}

void CreateProfileScreen::SelectAvatar() {
    AudioWrapper::I().PlaySfx("tap");
    avatar->Browse();
}

void CreateProfileScreen::OnNameChanged(const std::string& name) {
    nameRuleText->SetText(OwnProfile::NameRuleText(name));
}

void CreateProfileScreen::OnButtonBackClicked() {
    AudioWrapper::I().PlaySfx("back");
    loginScreen->ShowStep(LoginScreen::Step::VerifyCode);
}

void CreateProfileScreen::OnButtonFinishClicked() {
    AudioWrapper::I().PlaySfx("submit");
    if (!OwnProfile::IsValidName(userNameText->Text())) {
        // Both messages are the same key on purpose of the panel's rule: `LoginErrorPanel` hides a
        // second message equal to the first.
        return LoginErrorPanel::Show({.banner = LoginErrorPanel::Banner::Name,
                                      .message1 = "dsc_signup_short_username",
                                      .message2 = "dsc_signup_short_username",
                                      .commit = "btn_try_another_one"});
    }
    // The name was checked as typed; from here on only the lower-case copy is used. Without a
    // referral field the code is empty, which later steps take as no code.
    const Entry entry{Strings::ToLower(userNameText->Text()),
                      referralText ? Strings::ToLower(referralText->Text()) : ""};
    if (avatar->HoldsPicture()) {
        UploadAndSubmit(entry);
    } else {
        DemandAvatarAndSubmit(entry);
    }
}

// The entry is taken by value because the coroutine outlives the call that started it, and a
// reference to the caller's local would dangle after the first wait.
Task<> CreateProfileScreen::UploadAndSubmit(Entry entry) {
    spinner->SetActive(true);
    if (co_await avatar->ConfirmUploadAvatar()) {
        co_await SubmitName(entry);
    } else {
        LoginErrorPanel::ShowUnknownError();
    }
    // `SubmitName` is awaited above, so the spinner covers the whole chain and goes off after
    // success and failure alike.
    spinner->SetActive(false);
}

void CreateProfileScreen::DemandAvatarAndSubmit(const Entry& entry) {
    const char* panel = WindowNames::kForceAvatarUploadPanel;
    MixpanelWrapper::I().OnForceAvatarUploadPanelDisplayed(UserData::I().UserID(), loginScreen->Flow());
    Windows::OpenModal(panel);
    // The callback runs after this method has returned, so it holds its own copy of the entry.
    // `WhileAlive` ties it to this screen, whose `this` it uses.
    Windows::Get<ForceAvatarUploadPanel>(panel)->onUpload = WhileAlive(this, [this, panel, entry] {
        Windows::Close(panel);
        SubmitName(entry);
    });
}

Task<> CreateProfileScreen::SubmitName(Entry entry) {
    const HTTPReply reply = co_await ApiRequest::ChangeHandleAsync(entry.userName, "");
    // No reply at all ends the chain here without a panel; the message below is for a reply that
    // refuses the name.
    if (!reply) co_return;
    if (!reply->IsSuccess()) {
        co_return LoginErrorPanel::Show({.message1 = "dsc_username_error", .commit = "btn_use_another_one"});
    }
    // The name is accepted before the code is tried, so a refused name never uses up a code.
    co_await (entry.referralCode.empty() ? FinishCreateProfile(entry) : SubmitReferral(entry));
}

Task<> CreateProfileScreen::SubmitReferral(Entry entry) {
    const PaidResult result = co_await ReferralCode::Use(entry.referralCode);
    if (result.IsDone()) co_return co_await FinishCreateProfile(entry);
    // Finish sends the name again, and the same code, whose outcome is then looked up.
    if (result.outcome == PaidOutcome::NoAnswer) {
        const bool isLeft = PaidActions::I().Leave(ReferralCode::kRoad, ReferralCode::ActionOf(entry.referralCode));
        // The second line is empty, and so hidden by the panel, when `Leave` returned true.
        co_return LoginErrorPanel::Show(
            {.message1 = "dsc_no_connection", .message2 = isLeft ? "" : "dsc_leave_not_kept"});
    }

    // A code used earlier does not hold up the profile. The entry goes on without its code, so the
    // report says "False".
    if (result.reason == ReferralCode::kAlreadyUsed) co_return co_await FinishCreateProfile({entry.userName, ""});
    // An incorrect code keeps this step open for another try; any other refusal returns to the
    // first step. The error panel is shown in both cases.
    if (result.reason != ReferralCode::kIncorrect) loginScreen->ShowStep(LoginScreen::Step::GetStarted);
    LoginErrorPanel::ShowUnknownError();
}

Task<> CreateProfileScreen::FinishCreateProfile(Entry entry) {
    MixpanelWrapper::I().OnHandleChanged(entry.userName);
    // In a flow without the field nothing is reported, not even "False".
    if (referralText) ReportReferral(entry.referralCode);
    // Set before `Publish`, in the same order as in `SettingsScreen::Save`.
    UserData::I().lastUserName = entry.userName;

    co_await OwnProfile::Publish();
    MixpanelWrapper::I().OnProfileCreated(UserData::I().UserID(), entry.userName, loginScreen->Flow());
    // Comes last, since the report above still needs the flow from `loginScreen`.
    loginScreen->LeaveWithNewProfile();
}

}  // namespace zelto
