/*
 * Handles the buttons of three small windows around verifying: confirming a skip, being kept from
 * a competition, and a refused virtual number. The first and the last hold an action that is taken
 * out before it runs, so it runs at most once, and their window closes after it. The competition
 * window holds none and goes straight to `AltLoginScreen::VerifyNow`.
 */
#include "app/accounts/signin/VerificationPanels.h"

#include "app/accounts/signin/LoginScreen.h"
#include "content/sound/AudioWrapper.h"
#include "platform/layout/Fields.h"
#include "server/UserData.h"
#include "ui/windows/Windows.h"

namespace zelto {

void SkipVerifyConfirmationPanel::Describe(Fields<SkipVerifyConfirmationPanel>& layout) {
    layout.Handler("OnSkipClicked", &SkipVerifyConfirmationPanel::OnSkipClicked);
    layout.Handler("OnButtonVerifyClicked", &SkipVerifyConfirmationPanel::OnButtonVerifyClicked);
}

void SkipVerifyConfirmationPanel::Ask(std::function<void()> onSkip) {
    const char* name = WindowNames::kSkipVerifyConfirmationPanel;
    // The action is set before the window opens, so it is there at the first press, and it
    // replaces one left from an earlier question.
    Windows::Get<SkipVerifyConfirmationPanel>(name)->skipVerifyConfirm = std::move(onSkip);
    Windows::OpenModal(name);
}

void SkipVerifyConfirmationPanel::OnEnable() {
    MixpanelWrapper::I().OnV2SkipVerifyConfirmationDisplayed(UserData::I().UserID(), "");
}

void SkipVerifyConfirmationPanel::OnSkipClicked() {
    if (const auto action = std::exchange(skipVerifyConfirm, {})) action();
    Windows::Close(WindowNames::kSkipVerifyConfirmationPanel);
}

void SkipVerifyConfirmationPanel::OnButtonVerifyClicked() {
    AudioWrapper::I().PlaySfx("lead-tab");
    // Choosing to verify drops the skip action and all that it captured.
    skipVerifyConfirm = {};
    Windows::Close(WindowNames::kSkipVerifyConfirmationPanel);
}

void VerifyToCompetePanel::Describe(Fields<VerifyToCompetePanel>& layout) {
    layout.Handler("OnButtonConfirmDeviceClick", &VerifyToCompetePanel::OnButtonConfirmDeviceClick);
    layout.Handler("OnButtonContinueClick", &VerifyToCompetePanel::OnButtonContinueClick);
}

void VerifyToCompetePanel::OnEnable() {
    AudioWrapper::I().PlaySfx("pop-bonus");
}

void VerifyToCompetePanel::OnButtonConfirmDeviceClick() {
    AudioWrapper::I().PlaySfx("confirm");
    Windows::Close(WindowNames::kVerifyToCompetePanel);
    AltLoginScreen::VerifyNow();
}

void VerifyToCompetePanel::OnButtonContinueClick() {
    AudioWrapper::I().PlaySfx("lead-tab");
    Windows::Close(WindowNames::kVerifyToCompetePanel);
}

void VirtualNumberError::Describe(Fields<VirtualNumberError>& layout) {
    layout.Handler("OnButtonTryAgainClicked", &VirtualNumberError::OnButtonTryAgainClicked);
}

void VirtualNumberError::OnButtonTryAgainClicked() {
    // With no action set, the button just closes the window.
    if (const auto action = std::exchange(onTryAgain, {})) action();
    Windows::Close(WindowNames::kVirtualNumberError);
}

}  // namespace zelto
