/*
 * Shows the player's name and handles the buttons common to the profile screen and the profile
 * tab. While enabled, the view listens for the settings window's closing, so that a changed name
 * appears without the view being reopened.
 */
#include "app/accounts/profile/ProfileView.h"

#include "app/accounts/profile/SettingsScreen.h"
#include "app/rewards/bonuses/ExtraLifeScreen.h"
#include "app/services/reporting/MixpanelWrapper.h"
#include "content/sound/AudioWrapper.h"
#include "platform/device/AddressOpener.h"
#include "platform/widgets/Label.h"
#include "server/UserData.h"
#include "server/rest/ApiConsts.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

namespace ApiConsts = ZeltoBuilder::ApiConsts;

void OnButtonExtraLivesClicked() {
    AudioWrapper::I().PlaySfx("button");
    // The tab uses this handler too, so the press may come while the profile screen is not open.
    Windows::Close(WindowNames::kProfileScreen);
    ExtraLifeScreen::Open(ExtraLifeScreen::Source::ProfileScreen);
}

void OnButtonEditClicked() {
    AudioWrapper::I().PlaySfx("tap");
    Windows::Close(WindowNames::kProfileScreen);
    Windows::Open(WindowNames::kSettingsScreen);
}

}  // namespace

void ProfileView::Describe(Fields<ProfileView>& layout) {
    layout.Required("nameText", &ProfileView::nameText);
    layout.Handler("OnButtonExtraLivesClicked", OnButtonExtraLivesClicked);
    layout.Handler("OnButtonEditClicked", OnButtonEditClicked);
    layout.Handler(
        "OnButtonMenuClicked", +[] { Windows::Open(WindowNames::kMenuScreen); });
    layout.Handler(
        "OnButtonEnterCodeClicked", +[] { Windows::OpenModal(WindowNames::kEnterCodePanel); });
    layout.Handler(
        "OnButtonRedditClicked", +[] { Service<AddressOpener>().Open(ApiConsts::CommunityUrl()); });
    layout.Handler(
        "OnButtonTwitterClicked", +[] { Service<AddressOpener>().Open(ApiConsts::SocialUrl()); });
}

void ProfileView::OnEnable() {
    MixpanelWrapper::I().OnProfileViewed(UserData::I().UserID(), UserData::I().PlatformSignIn());
    ShowUser();
    // Looked up again at each enabling and kept, so that `OnDisable` unsubscribes from the same
    // object. If none is found, the name is refreshed only by enabling.
    settings = Windows::Get<SettingsScreen>(WindowNames::kSettingsScreen);
    // `ShowUser` is virtual, and a call through this member pointer still reaches the override in
    // a derived class.
    if (settings) settings->onClose.Subscribe(this, &ProfileView::ShowUser);
}

void ProfileView::ShowUser() {
    nameText->SetText(UserData::I().lastUserName);
}

void ProfileView::OnDisable() {
    // Pairs with the subscription in `OnEnable`. Without it, each new enabling would subscribe
    // once more, and a disabled view would still be called.
    if (settings) settings->onClose.Unsubscribe(this);
}

}  // namespace zelto
