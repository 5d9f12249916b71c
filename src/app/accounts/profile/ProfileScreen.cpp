/*
 * Adds the payment e-mail and the extra lives to the name that `ProfileView` shows, and closes its
 * own window from the close button.
 */
#include "app/accounts/profile/ProfileScreen.h"

#include "content/sound/AudioWrapper.h"
#include "platform/core/Format.h"
#include "platform/widgets/Label.h"
#include "server/UserData.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

void OnButtonCloseClicked() {
    AudioWrapper::I().PlaySfx("back");
    Windows::Close(WindowNames::kProfileScreen);
}

}  // namespace

void ProfileScreen::Describe(Fields<ProfileScreen>& layout) {
    layout.Include<ProfileView>();
    layout.Required("emailText", &ProfileScreen::emailText);
    layout.Required("extraLivesText", &ProfileScreen::extraLivesText);
    layout.Handler("OnButtonCloseClicked", OnButtonCloseClicked);
}

void ProfileScreen::ShowUser() {
    // The base sets the name and also decides when this runs, so the two labels here are refreshed
    // at the same moments as the name.
    ProfileView::ShowUser();
    const auto& user = UserData::I().CurrentUser();
    emailText->SetText(user.payment_email);
    extraLivesText->SetText(ToText(user.extraLives));
}

}  // namespace zelto
