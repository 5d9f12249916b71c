/*
 * Fills the fields from the user's data at each opening and keeps those values, so that Save can
 * tell which ones were edited. Save checks the edits, uploads a newly picked picture, sends the
 * changed name or e-mail, publishes the profile and closes the window. Closing disables the
 * component, which raises `onClose` for the profile views. The picture preview loads on its own as
 * a task that a new opening or a newly picked picture stops.
 */
#include "app/accounts/profile/SettingsScreen.h"

#include "app/accounts/OwnProfile.h"
#include "app/accounts/avatars/AvatarManager.h"
#include "app/accounts/avatars/AvatarUploader.h"
#include "app/services/reporting/MixpanelWrapper.h"
#include "content/sound/AudioWrapper.h"
#include "foundation/Localization.h"
#include "platform/core/Format.h"
#include "platform/core/Strings.h"
#include "platform/widgets/InputField.h"
#include "server/ConnectionProxy.h"
#include "server/UserData.h"
#include "server/rest/ApiConsts.h"
#include "ui/windows/MessagePanel.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

namespace ApiConsts = ZeltoBuilder::ApiConsts;

void Close() {
    Windows::Close(WindowNames::kSettingsScreen);
}

void OnButtonCloseClicked() {
    AudioWrapper::I().PlaySfx("back");
    Close();
}

}  // namespace

void SettingsScreen::Describe(Fields<SettingsScreen>& layout) {
    layout.Required("userAvatar", &SettingsScreen::userAvatar);
    layout.Required("userNameText", &SettingsScreen::userNameText);
    layout.Required("nameRuleText", &SettingsScreen::nameRuleText);
    layout.Handler("OnNameChanged", &SettingsScreen::OnNameChanged);
    layout.Required("paymentEmailText", &SettingsScreen::paymentEmailText);
    layout.Required("spinner", &SettingsScreen::spinner);
    layout.Required("noticeText", &SettingsScreen::noticeText);
    layout.Required("versionText", &SettingsScreen::versionText);
    layout.Handler("OnButtonEditAvatarClicked", &SettingsScreen::OnButtonEditAvatarClicked);
    layout.Handler("OnButtonSaveClicked", &SettingsScreen::OnButtonSaveClicked);
    layout.Handler("OnButtonCloseClicked", OnButtonCloseClicked);
    layout.Handler("OnButtonCancelClicked", Close);
}

void SettingsScreen::OnCreate() {
    // Subscribed at creation, not in `OnEnable`, which runs at every opening and would add a
    // further subscription each time.
    userAvatar->picked.Subscribe(this, &SettingsScreen::OnAvatarPicked);
}

void SettingsScreen::OnNameChanged(const std::string& name) {
    nameRuleText->SetText(OwnProfile::NameRuleText(name));
}

void SettingsScreen::OnEnable() {
    noticeText->SetText(Format("© {0} {1}", DateTime::Now().Year(), ApiConsts::MakerName()));
    versionText->SetText(Format(Localization::GetString("lbl_version"), ApiConsts::ApiVersionString()));
    UserData& user = UserData::I();
    MixpanelWrapper::I().OnEditProfileViewed(user.UserID(), user.PlatformSignIn());

    // These three form the baseline that Save compares with, so they must be reset together at
    // each opening. Edits dropped by closing are overwritten here.
    isAvatarUpdated = false;
    lastUserName = user.lastUserName;
    lastPaymentEmail = user.CurrentUser().payment_email;
    userNameText->SetText(lastUserName);
    paymentEmailText->SetText(lastPaymentEmail);
    // A load from an earlier opening may still be running and could put its picture over the new
    // one.
    previewLoad.Stop();
    previewLoad = TryUpdateAvatarPreview();
}

Task<> SettingsScreen::TryUpdateAvatarPreview() {
    // Clears the picture first, so the one from an earlier opening is not seen while the current
    // one loads.
    userAvatar->UpdateAvatarImage(nullptr);
    spinner->SetActive(true);
    const TexturePtr picture = co_await AvatarManager::LoadAvatar(UserData::I().CurrentUser().imageUrl);
    userAvatar->UpdateAvatarImage(Sprite::Create(picture));
    spinner->SetActive(false);
}

void SettingsScreen::OnAvatarPicked() {
    isAvatarUpdated = true;
    previewLoad.Stop();  // The old picture, coming late, would replace the new.
    // The stopped task no longer reaches its own line that hides the spinner.
    spinner->SetActive(false);
}

void SettingsScreen::OnButtonEditAvatarClicked() {
    AudioWrapper::I().PlaySfx("tap");
    userAvatar->Browse();
}

Task<> SettingsScreen::OnButtonSaveClicked() {
    AudioWrapper::I().PlaySfx("save-profile");
    const std::string currName = Strings::ToLower(userNameText->Text());
    const std::string currEmail = Strings::ToLower(paymentEmailText->Text());
    // The problem is found before the spinner shows or anything is sent.
    if (const char* problem = FindProblem(currName, currEmail)) co_return MessagePanel::ShowFailure(problem);
    // With no edits there is nothing to send, so Save acts like Cancel.
    if (currName == lastUserName && currEmail == lastPaymentEmail && !isAvatarUpdated) co_return Close();

    spinner->SetActive(true);
    co_await Save(currName, currEmail);
    // `Save` comes back here after a failure as well, so the spinner does not stay on over the
    // kept edits.
    spinner->SetActive(false);
}

// Only edited values are checked, so an existing name that fails the rules does not block a change
// of e-mail. The first problem found is the only one told, with the connection ahead of the
// others.
const char* SettingsScreen::FindProblem(const std::string& currName, const std::string& currEmail) const {
    if (!ConnectionProxy::I().Connected()) return "dsc_no_connection";
    if (currName != lastUserName && !OwnProfile::IsValidName(currName)) return "dsc_signup_short_username";
    if (currEmail != lastPaymentEmail && !OwnProfile::IsValidEmail(currEmail)) return "dsc_signup_email_error";
    return nullptr;
}

Task<> SettingsScreen::Save(std::string currName, std::string currEmail) {
    // An empty string marks a value as unchanged. Turning "ann" into "anna" with the same e-mail
    // gives "anna" and "", and a new picture alone gives two empty strings.
    const std::string newName = currName == lastUserName ? "" : currName;
    const std::string newEmail = currEmail == lastPaymentEmail ? "" : currEmail;
    // The picture goes first, so if its upload fails, neither name nor e-mail has been sent.
    if (isAvatarUpdated && !co_await userAvatar->ConfirmUploadAvatar()) {
        co_return MessagePanel::ShowFailure("dsc_avatar_error");
    }
    // A refusal leaves the window open with the edits in place.
    if (!co_await OwnProfile::ChangeHandleOrEmail(newName, newEmail)) co_return;

    if (!newEmail.empty()) MixpanelWrapper::I().OnPaymentEmailChanged(newEmail);
    if (!newName.empty()) MixpanelWrapper::I().OnHandleChanged(newName);
    // Must come before `Close`, because closing raises `onClose` and `ProfileView` then reads this
    // name for its label.
    UserData::I().lastUserName = currName;
    co_await OwnProfile::Publish();
    Close();
}

}  // namespace zelto
