/*
 * Takes the phone number, checks its form and submits it through the sign-in road that
 * `LoginScreen` holds. Success moves on to the code step. After any other outcome an error panel
 * is shown and this step stays, so the number can be corrected or sent again.
 */
#include "app/accounts/signin/ConfirmDeviceScreen.h"

#include "app/accounts/signin/LoginErrorPanel.h"
#include "app/accounts/signin/LoginScreen.h"
#include "content/sound/AudioWrapper.h"
#include "platform/layout/Fields.h"
#include "platform/widgets/InputField.h"
#include "ui/windows/InputFieldMask.h"

namespace zelto {
namespace {

// In seconds.
constexpr double kFocusDelay = 0.2;

}  // namespace

void ConfirmDeviceScreen::Describe(Fields<ConfirmDeviceScreen>& layout) {
    layout.Required("loginScreen", &ConfirmDeviceScreen::loginScreen);
    layout.Required("phoneNumberInput", &ConfirmDeviceScreen::phoneNumberInput);
    layout.Optional("phoneNumberMask", &ConfirmDeviceScreen::phoneNumberMask);
    layout.Required("buttonClose", &ConfirmDeviceScreen::buttonClose);
    layout.Required("spinnerPanel", &ConfirmDeviceScreen::spinnerPanel);
    layout.Handler("OnButtonNextClicked", &ConfirmDeviceScreen::OnButtonNextClicked);
    layout.Handler("OnButtonCloseClicked", &ConfirmDeviceScreen::OnButtonCloseClicked);
}

void ConfirmDeviceScreen::SetActiveButtonClose(bool active) {
    buttonClose->SetActive(active);
}

void ConfirmDeviceScreen::ResetPhoneNumberInput() {
    phoneNumberInput->SetText("");
}

// Enabling starts this routine and does not wait for it; the field becomes active only after the
// delay.
Routine ConfirmDeviceScreen::FocusInput() {
    co_await RealSeconds(kFocusDelay);
    phoneNumberInput->ActivateInputField();
}

Task<> ConfirmDeviceScreen::OnButtonNextClicked() {
    AudioWrapper::I().PlaySfx("submit");
    const std::string number = NationalNumber();
    // A badly formed number ends the press after its sound, with no message and no request.
    if (!SignInRoad::PhoneNumberIsValid(number)) co_return;

    spinnerPanel->SetActive(true);
    // The two expected outcomes have their own branches, and the default covers every other one,
    // including any added later.
    switch (co_await loginScreen->Road().SubmitPhoneNumber(number)) {
        case SignInRoad::Outcome::Passed: loginScreen->ShowStep(LoginScreen::Step::VerifyCode); break;
        case SignInRoad::Outcome::TooManyAttempts:
            LoginErrorPanel::Show({.title = "lbl_too_many_attempts", .message1 = "dsc_too_many_tries"});
            break;
        default: LoginErrorPanel::ShowUnknownError();
    }
    // Reached after each outcome, since the branches break and do not return.
    spinnerPanel->SetActive(false);
}

void ConfirmDeviceScreen::OnButtonCloseClicked() {
    AudioWrapper::I().PlaySfx("back");
    loginScreen->ShowStep(LoginScreen::Step::GetStarted);
}

// Gives the text as the validity check and the request need it. With a mask, the mask's cleaning
// is applied first; without one, the typed text is used unchanged.
std::string ConfirmDeviceScreen::NationalNumber() const {
    return phoneNumberMask ? phoneNumberMask->GetCleanedText(phoneNumberInput->Text()) : phoneNumberInput->Text();
}

}  // namespace zelto
