/*
 * Runs the sign-in window: it picks the window of the flow in use, shows one of five step screens,
 * and decides where the player goes on leaving. `Show`, `ShowOnlyConfirm` and `StartOver` end in
 * `OpenAt`, which sets the step and then opens the window. The way out depends on the flow and on
 * whether `onConfirm` is set.
 */
#include "app/accounts/signin/LoginScreen.h"

#include "app/accounts/signin/ConfirmDeviceScreen.h"
#include "app/common/AlternativeLoginManager.h"
#include "platform/layout/Fields.h"
#include "server/UserData.h"
#include "ui/windows/Windows.h"

namespace zelto {

void LoginScreen::Describe(Fields<LoginScreen>& layout) {
    layout.Required("getStartedScreen", &LoginScreen::getStartedScreen);
    layout.Required("confirmDeviceScreen", &LoginScreen::confirmDeviceScreen);
    layout.Required("verifyCodeScreen", &LoginScreen::verifyCodeScreen);
    layout.Required("createProfileScreen", &LoginScreen::createProfileScreen);
    layout.Required("maxNbrValAttempsReached", &LoginScreen::maxNbrValAttempsReached);
    layout.Optional("closeButton", &LoginScreen::closeButton);
    // The layout knows this action as "GiveUp", so that name must stay even if the method's
    // changes.
    layout.Handler("GiveUp", &LoginScreen::Close);
}

LoginScreen& LoginScreen::OfActiveFlow() {
    const bool isAlternative = AlternativeLoginManager::I().IsUsingAltFlow();
    return *Windows::Get<LoginScreen>(isAlternative ? WindowNames::kAltLogInScreen : WindowNames::kLogInScreen);
}

void LoginScreen::Show() {
    confirmDeviceScreen->SetActiveButtonClose(true);
    if (closeButton) closeButton->SetActive(false);
    OpenAt(SignInRoad::HasTooManyRefusals() ? Step::AttemptsReached : Step::GetStarted);
}

// The two close controls swap roles here and in `Show`; each sets both, so nothing is left over
// from the other mode.
void LoginScreen::ShowOnlyConfirm() {
    confirmDeviceScreen->SetActiveButtonClose(false);
    if (closeButton) closeButton->SetActive(true);
    OpenAt(Step::ConfirmDevice);
}

void LoginScreen::Close() {
    // A copy, since the action may set another.
    if (const auto action = onConfirm) action(false);
    if (Flow() == SignInFlow::V2) return LeaveForLobby();
    Windows::Close(WindowName());
}

// The array must keep the order of `Step`: `CreateProfile` is 3 and picks the fourth screen.
void LoginScreen::ShowStep(Step step) {
    const std::array<Node*, 5> screens{&*getStartedScreen, &confirmDeviceScreen->GetNode(), &*verifyCodeScreen,
                                       &*createProfileScreen, &*maxNbrValAttempsReached};
    for (Node* screen : screens) screen->SetActive(false);
    screens[static_cast<int>(step)]->SetActive(true);
}

void LoginScreen::StartOver() {
    confirmDeviceScreen->ResetPhoneNumberInput();
    Show();
}

void LoginScreen::LeaveForLobby() {
    Windows::Close(WindowName());
    Windows::Open(WindowNames::kLobbyScreen);
}

void LoginScreen::LeaveWithNewProfile() {
    if (!onConfirm) return LeaveForLobby();
    Windows::Close(WindowName());
    // The action is emptied before it runs, so it cannot run twice and may set a new one.
    std::exchange(onConfirm, {})(true);
}

const char* LoginScreen::WindowName() const {
    return Flow() == SignInFlow::First ? WindowNames::kLogInScreen : WindowNames::kAltLogInScreen;
}

void LoginScreen::OpenAt(Step step) {
    MixpanelWrapper::I().OnSignupPage(UserData::I().UserID(), "", Flow());
    ShowStep(step);
    Windows::Open(WindowName());
}

void AltLoginScreen::Describe(Fields<AltLoginScreen>& layout) {
    layout.Include<LoginScreen>();
}

void AltLoginScreen::VerifyNow() {
    Windows::Get<AltLoginScreen>(WindowNames::kAltLogInScreen)->ShowOnlyConfirm();
    Windows::Close(WindowNames::kLobbyScreen);
}

}  // namespace zelto
