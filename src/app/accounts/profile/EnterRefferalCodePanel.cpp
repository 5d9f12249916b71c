#include "app/accounts/profile/EnterRefferalCodePanel.h"

#include "app/accounts/ReferralCode.h"
#include "content/sound/AudioWrapper.h"
#include "foundation/Localization.h"
#include "platform/widgets/InputField.h"
#include "ui/windows/MessagePanel.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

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
    ShowTexts("dsc_refferal_code", "btn_refferal_code_ok");
}

Task<> EnterRefferalCodePanel::OnButtonOkClicked() {
    spinner->SetActive(true);
    const PaidResult result = co_await ReferralCode::Use(codeInputField->Text());
    spinner->SetActive(false);
    if (result.IsDone()) co_return Windows::Close(WindowNames::kEnterRefferalCodePanel);
    if (result.outcome == PaidOutcome::Refused) co_return ShowTexts("dsc_refferal_error", "btn_refferal_code_error");
    // The code may have been used even so. The button tries again, and learns it.
    ShowTexts("dsc_refferal_code", "btn_refferal_code_error");
    MessagePanel::ShowFailure("dsc_no_connection");
}

void EnterRefferalCodePanel::ShowTexts(const char* messageKey, const char* buttonKey) {
    messageLabel->SetText(Localization::GetString(messageKey));
    buttonLabel->SetText(Localization::GetString(buttonKey));
}

}  // namespace zelto
