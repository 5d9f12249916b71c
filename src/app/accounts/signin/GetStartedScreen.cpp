/*
 * Offers two ways on from the first step: the phone number step, or straight to the lobby as a
 * guest. Both go through `LoginScreen`, which also gives the flow named in the report.
 */
#include "app/accounts/signin/GetStartedScreen.h"

#include "app/accounts/signin/LoginScreen.h"
#include "content/sound/AudioWrapper.h"
#include "platform/layout/Fields.h"

namespace zelto {

void GetStartedScreen::Describe(Fields<GetStartedScreen>& layout) {
    layout.Required("loginScreen", &GetStartedScreen::loginScreen);
    layout.Handler("OnButtonGetStartedClicked", &GetStartedScreen::OnButtonGetStartedClicked);
    layout.Handler("OnButtonPlayAsGuestClicked", &GetStartedScreen::OnButtonPlayAsGuestClicked);
}

// The view is reported and the sound played at every enabling, not just the first.
void GetStartedScreen::OnEnable() {
    MixpanelWrapper::I().OnboardingGetStartedViewed(loginScreen->Flow());
    AudioWrapper::I().PlaySfx("load");
}

void GetStartedScreen::OnButtonGetStartedClicked() {
    AudioWrapper::I().PlaySfx("win-screen");
    loginScreen->ShowStep(LoginScreen::Step::ConfirmDevice);
}

void GetStartedScreen::OnButtonPlayAsGuestClicked() {
    loginScreen->LeaveForLobby();
}

}  // namespace zelto
