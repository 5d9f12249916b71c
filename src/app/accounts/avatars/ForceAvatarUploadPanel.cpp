/*
 * Runs the window that makes the player upload an avatar. The button opens the picker through the
 * `AvatarUploader`, whose `picked` event starts the upload without a further click. A success
 * either hands over to `onUpload` or publishes the profile and closes the window.
 */
#include "app/accounts/avatars/ForceAvatarUploadPanel.h"

#include "app/accounts/avatars/AvatarUploader.h"
#include "app/common/OwnProfile.h"
#include "content/sound/AudioWrapper.h"
#include "platform/layout/Fields.h"
#include "platform/widgets/Button.h"
#include "ui/windows/MessagePanel.h"
#include "ui/windows/Windows.h"

namespace zelto {

void ForceAvatarUploadPanel::Describe(Fields<ForceAvatarUploadPanel>& layout) {
    layout.Required("avatar", &ForceAvatarUploadPanel::avatar);
    layout.Required("uploadAvatar", &ForceAvatarUploadPanel::uploadAvatar);
    layout.Required("spinner", &ForceAvatarUploadPanel::spinner);
    layout.Handler("OnButtonUploadClicked", &ForceAvatarUploadPanel::OnButtonUploadClicked);
}

void ForceAvatarUploadPanel::OnCreate() {
    avatar->picked.Subscribe(this, &ForceAvatarUploadPanel::Upload);
}

void ForceAvatarUploadPanel::OnEnable() {
    AudioWrapper::I().PlaySfx("error");
}

void ForceAvatarUploadPanel::OnButtonUploadClicked() {
    AudioWrapper::I().PlaySfx("restart");
    avatar->Browse();
}

Task<> ForceAvatarUploadPanel::Upload() {
    SetBusy(true);
    if (!co_await avatar->ConfirmUploadAvatar()) {
        MessagePanel::ShowFailure("dsc_avatar_error");
    } else if (onUpload) {
        // The exchange empties the member before the call, so the callback runs once, and it runs
        // from a temporary that does not depend on the member any more.
        std::exchange(onUpload, {})();
    } else {
        co_await OwnProfile::Publish();
        Windows::Close(WindowNames::kForceAvatarUploadPanel);
    }
    // All three branches come here, so after a failure the button works again for another try.
    SetBusy(false);
}

void ForceAvatarUploadPanel::SetBusy(bool busy) {
    spinner->SetActive(busy);
    uploadAvatar->SetInteractable(!busy);
}

}  // namespace zelto
