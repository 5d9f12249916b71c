/*
 * Takes the typed code, hands it to the road's `SubmitCode` and turns the `Outcome` into a
 * message, a change of step or the way into the game. The spinner is shown while the request runs,
 * and `ShowOutcome` is the one place where results are sorted. The second flow's screen builds on
 * the first's, adding the number in use and a way to skip, which goes through
 * `SkipVerifyConfirmationPanel` before it is recorded.
 */
#include "app/accounts/signin/VerifyCodeScreen.h"

#include "app/accounts/signin/LoginErrorPanel.h"
#include "app/accounts/signin/LoginScreen.h"
#include "app/accounts/signin/SinchWrapper.h"
#include "app/accounts/signin/VerificationPanels.h"
#include "app/common/AlternativeLoginManager.h"
#include "app/common/catalogue/CompetitonWexors.h"
#include "content/sound/AudioWrapper.h"
#include "foundation/Localization.h"
#include "platform/layout/Fields.h"
#include "platform/widgets/InputField.h"
#include "server/UserData.h"
#include "ui/windows/InputFieldMask.h"
#include "ui/windows/MessagePanel.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

constexpr double kFocusDelay = 1;

}  // namespace

void VerifyCodeScreen::Describe(Fields<VerifyCodeScreen>& layout) {
    layout.Required("loginScreen", &VerifyCodeScreen::loginScreen);
    layout.Required("verifyCodeInput", &VerifyCodeScreen::verifyCodeInput);
    layout.Optional("verifyCodeMask", &VerifyCodeScreen::verifyCodeMask);
    layout.Required("spinner", &VerifyCodeScreen::spinner);
    layout.Handler("OnButtonDoneClicked", &VerifyCodeScreen::OnButtonDoneClicked);
    layout.Handler("OnButtonResendCodeClicked", &VerifyCodeScreen::OnButtonResendCodeClicked);
    layout.Handler("OnButtonBackClicked", &VerifyCodeScreen::OnButtonBackClicked);
}

void VerifyCodeScreen::OnEnable() {
    verifyCodeInput->SetText("");  // A code of the last visit would be taken for the start of the next.
    FocusInput();
}

Routine VerifyCodeScreen::FocusInput() {
    co_await RealSeconds(kFocusDelay);
    verifyCodeInput->ActivateInputField();
}

Task<> VerifyCodeScreen::OnButtonDoneClicked() {
    AudioWrapper::I().PlaySfx("submit");
    const std::string text = verifyCodeInput->Text();
    // The mask is optional in the layout; without one the text is sent as it stands.
    const std::string code = verifyCodeMask ? verifyCodeMask->GetCleanedText(text) : text;
    // An empty code ends here, before the spinner and the request.
    if (code.empty()) co_return OnVerifyErrorReceived("dsc_verify_code_empty_error", false);

    spinner->SetActive(true);
    const SignInRoad::Outcome outcome = co_await loginScreen->Road().SubmitCode(code);
    spinner->SetActive(false);
    ShowOutcome(outcome);
}

void VerifyCodeScreen::OnButtonResendCodeClicked() {
    SinchWrapper::I().RequestVerifyCodeAsync(loginScreen->Road().PhoneNumber());
}

void VerifyCodeScreen::OnButtonBackClicked() {
    AudioWrapper::I().PlaySfx("back");
    // A submitted code may still be waiting for its reply, with the spinner on.
    spinner->SetActive(false);
    loginScreen->ShowStep(LoginScreen::Step::ConfirmDevice);
}

void VerifyCodeScreen::ShowOutcome(SignInRoad::Outcome outcome) {
    using enum SignInRoad::Outcome;
    // Wrapped in `WhileAlive` because it holds `this` and runs later, when the error window is
    // answered.
    const auto goBack = WhileAlive(this, [this] { GoBackToConfirmDeviceScreen(); });
    switch (outcome) {
        case Passed: return OnVerifySuccessEnd();
        case WrongCode: return OnVerifyErrorReceived("lbl_invalid_verify_code", false);
        case NotVerified: return OnVerifyErrorReceived("lbl_unknow_verify_error", true);
        case Failed: return OnVerifyErrorReceived("lbl_unknow_confirm_error", true);
        case Unreachable: return OnVerifyErrorReceived("dsc_no_connection", false);
        case TooManyAttempts: return MessagePanel::Show("lbl_too_many_attempts", "dsc_too_many_tries");
        case PhoneCheckFailed: return LoginErrorPanel::ShowUnknownError(goBack);
        // The road has already counted this refusal. After the third, pressing OK leads through
        // `StartOver` to the notice of too many attempts, not to the first step.
        case PhoneRefused:
            return LoginErrorPanel::Show({.title = "lbl_title_phone_verification_not_ok",
                                          .message1 = UserData::I().isNewUser ? "lbl_phone_verif_not_ok_new_user"
                                                                              : "lbl_phone_verif_not_ok_existing_user",
                                          .onOKClick = goBack});
    }
}

// With false the player stays on this screen and can try a code again; with true the sign-in goes
// back to its first step, and the message appears over it.
void VerifyCodeScreen::OnVerifyErrorReceived(const char* errorKey, bool closeVerifyScreen) {
    if (closeVerifyScreen) loginScreen->ShowStep(LoginScreen::Step::GetStarted);
    MessagePanel::ShowFailure(errorKey);
}

// `StartOver` opens the first step, or the notice after too many refusals, and not the phone step
// directly.
void VerifyCodeScreen::GoBackToConfirmDeviceScreen() {
    verifyCodeInput->SetText("");
    loginScreen->StartOver();
}

void VerifyCodeScreen::OnVerifySuccessEnd() {
    UserData& user = UserData::I();
    // A suspended player gets the warning instead of the lobby, and nothing is loaded or reported.
    if (user.CurrentUser().IsSuspended()) return Windows::OpenModal(WindowNames::kSuspendWarningPanel);

    CompetitonWexors::I().LoadWinnings();
    CompetitonWexors::I().LoadGameHistory();
    loginScreen->Road().ReportArrival();
    if (!user.isNewUser) return loginScreen->LeaveForLobby();

    // Cleared only after `ReportArrival` and the test above have read it. From here on the player
    // counts as a returning one.
    user.isNewUser = false;
    user.needShowBoomNotification = true;
    loginScreen->ShowStep(LoginScreen::Step::CreateProfile);
}

void AltVerifyCodeScreen::Describe(Fields<AltVerifyCodeScreen>& layout) {
    layout.Include<VerifyCodeScreen>();
    layout.Required("phoneNumberUsed", &AltVerifyCodeScreen::phoneNumberUsed);
    layout.Handler("OnButtonSkipClicked", &AltVerifyCodeScreen::OnButtonSkipClicked);
}

void AltVerifyCodeScreen::OnEnable() {
    phoneNumberUsed->SetText(Localization::GetString("dsc_enter_code") + " " + loginScreen->Road().PhoneNumber());
    VerifyCodeScreen::OnEnable();
}

// The skip is taken back at the press, whatever the outcome of the code. The rest is the first
// flow's, whose task is passed on.
Task<> AltVerifyCodeScreen::OnButtonDoneClicked() {
    AlternativeLoginManager::I().SetVerificationSkipped(false);
    return VerifyCodeScreen::OnButtonDoneClicked();
}

void AltVerifyCodeScreen::OnButtonSkipClicked() {
    AudioWrapper::I().PlaySfx("submit");
    SkipVerifyConfirmationPanel::Ask(WhileAlive(this, [this] { OnSkipConfirmed(); }));
}

// Runs from the confirmation window's skip button, which closes that window after this has moved
// the player to the lobby.
void AltVerifyCodeScreen::OnSkipConfirmed() {
    MixpanelWrapper::I().OnV2SkipForNowTapped(UserData::I().UserID(), "");
    AlternativeLoginManager::I().SetVerificationSkipped(true);
    loginScreen->LeaveForLobby();
}

}  // namespace zelto
