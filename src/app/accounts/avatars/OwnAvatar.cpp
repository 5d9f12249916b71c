/*
 * Shows the player's avatar and frame on a disc, with a spinner while they load. Enabling the
 * piece, a change of sign-in status and a change of the active frame each restart the one
 * `loading` task, and the old run is stopped first so that it cannot finish over the new one. A
 * preview suspends all this until the next enabling.
 */
#include "app/accounts/avatars/OwnAvatar.h"

#include "app/accounts/avatars/AvatarDisc.h"
#include "app/accounts/avatars/AvatarManager.h"
#include "app/accounts/frames/UserFramesManager.h"
#include "server/UserData.h"

namespace zelto {

void OwnAvatar::Describe(Fields<OwnAvatar>& layout) {
    layout.Part("disc", &OwnAvatar::disc);
    layout.Part("spinner", &OwnAvatar::spinner);
}

void OwnAvatar::PreviewFrame(const TexturePtr& picture) {
    // A frame still on its way would otherwise replace the preview. The stopped load no longer
    // hides its spinner, so the next line does.
    loading.Stop();
    spinner->SetActive(false);
    isPreviewing = true;
    // Forgotten so that the first load after the preview fetches the player's own frame again.
    shownFrame.reset();
    disc->SetFrame(Sprite::Create(picture));
}

void OwnAvatar::OnCreate() {
    UserData::I().onUserAuthenticationStatusChanged.Subscribe(this, [this](bool) { Refresh(); });
    UserFramesManager::I().onActiveFrameChanged.Subscribe(this, &OwnAvatar::Refresh);
}

void OwnAvatar::OnEnable() {
    isPreviewing = false;
    Refresh();
}

void OwnAvatar::Refresh() {
    // A change that comes while the piece is disabled is made up for by the refresh in `OnEnable`.
    if (!IsActiveAndEnabled() || isPreviewing) return;
    loading.Stop();
    loading = Load();
}

Task<> OwnAvatar::Load() {
    const ZeltoBuilder::ApiDataUser user = UserData::I().CurrentUser();
    disc->SetName(UserData::I().lastUserName);
    disc->SetAvatar(user.imageUrl);
    spinner->SetActive(true);
    // A frame already shown stays on the disc, so a refresh for another reason does not blank it.
    if (shownFrame != user.active_frame) {
        shownFrame.reset();
        disc->SetFrame(nullptr);
        const TexturePtr frame = co_await UserFramesManager::I().LoadFrameByHref(user.active_frame);
        disc->SetFrame(Sprite::Create(frame));
        // Recorded only for a picture that came; after a failure the next load tries again.
        if (frame) shownFrame = user.active_frame;
    }
    co_await AvatarManager::LoadAvatar(user.imageUrl);  // The same load that the disc waits for.
    spinner->SetActive(false);
}

}  // namespace zelto
