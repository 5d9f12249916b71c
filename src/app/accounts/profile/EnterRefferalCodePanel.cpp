/*
 * Lets the user enter a referral code and shows how its use turned out. Every known outcome,
 * prompt or late, goes through TellOutcome, which closes the panel or changes its texts. The
 * isSpent flag gives the OK button its second role: once the code is known to be used, a press
 * just closes the panel.
 */
#include "app/accounts/profile/EnterRefferalCodePanel.h"

#include "app/paid/PaidNotices.h"
#include "app/paid/ReferralCode.h"
#include "content/sound/AudioWrapper.h"
#include "foundation/Localization.h"
#include "platform/widgets/InputField.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

// A free function can be the handler here, as closing needs nothing from the panel's state.
void OnButtonCloseClicked() {
    AudioWrapper::I().PlaySfx("lead-tab");
    Windows::Close(WindowNames::kEnterRefferalCodePanel);
}

}  // namespace

void EnterRefferalCodePanel::Describe(Fields<EnterRefferalCodePanel>& layout) {
    layout.Required("codeInputField", &EnterRefferalCodePanel::codeInputField);
    layout.Required("spinner", &EnterRefferalCodePanel::spinner);
    layout.Required("messageLabel", &EnterRefferalCodePanel::messageLabel);
    layout.Required("buttonLabel", &EnterRefferalCodePanel::buttonLabel);
    layout.Handler("OnButtonOkClicked", &EnterRefferalCodePanel::OnButtonOkClicked);
    layout.Handler("OnButtonCloseClicked", OnButtonCloseClicked);
}

void EnterRefferalCodePanel::OnEnable() {
    AudioWrapper::I().PlaySfx("secret");
    // Reset on each opening, or after a used code the OK button would go on closing the panel
    // without trying a new one.
    isSpent = false;
    ShowTexts("dsc_refferal_code", "btn_refferal_code_ok");
}

Task<> EnterRefferalCodePanel::OnButtonOkClicked() {
    if (isSpent) co_return Windows::Close(WindowNames::kEnterRefferalCodePanel);
    spinner->SetActive(true);
    // Copied before the wait, so that the follow-up below asks about the code that was sent, even
    // if the field has been edited since.
    const std::string code = codeInputField->Text();
    const PaidResult result = co_await ReferralCode::Use(code);
    spinner->SetActive(false);
    if (result.outcome == PaidOutcome::NoAnswer) {
        // The code may have been used even so. The button tries again, and learns it; so may the connection's return
        // while "no connection" is up. However it is learnt, the panel follows.
        ShowTexts("dsc_refferal_code", "btn_refferal_code_error");
        // The late result takes the same path as a prompt one, so it too can close the panel or
        // change its texts.
        PaidNotices::WhenSettled(*this, ReferralCode::kRoad, ReferralCode::ActionOf(code),
                                 [this](const PaidResult& late) { TellOutcome(late); });
        co_return PaidNotices::TellUnknown("lbl_unknown_referral_code", ReferralCode::kRoad,
                                           ReferralCode::ActionOf(code));
    }
    TellOutcome(result);
}

void EnterRefferalCodePanel::TellOutcome(const PaidResult& result) {
    if (result.IsDone()) return Windows::Close(WindowNames::kEnterRefferalCodePanel);
    // Only a notice is given here; the panel stays open with its texts and isSpent unchanged.
    if (result.outcome == PaidOutcome::NotKept) return PaidNotices::TellNotKept();
    // Assigned on each refusal, so an incorrect code leaves it false and the next press sends the
    // field's text again.
    isSpent = result.reason == ReferralCode::kAlreadyUsed;
    if (isSpent) return ShowTexts("dsc_refferal_used", "btn_ok");
    ShowTexts(result.reason == ReferralCode::kIncorrect ? "dsc_refferal_incorrect" : "dsc_refferal_error",
              "btn_refferal_code_error");
}

void EnterRefferalCodePanel::ShowTexts(const char* messageKey, const char* buttonKey) {
    messageLabel->SetText(Localization::GetString(messageKey));
    buttonLabel->SetText(Localization::GetString(buttonKey));
}

}  // namespace zelto
