#include "app/accounts/profile/EnterRefferalCodePanel.h"

#include "app/lobby/LobbyScreen.h"
#include "content/sound/AudioWrapper.h"
#include "foundation/Localization.h"
#include "platform/core/Log.h"
#include "platform/widgets/InputField.h"
#include "server/rest/ApiRequest.h"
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
    const HTTPReply reply = co_await ZeltoBuilder::ApiRequest::SetReferralAsync(codeInputField->Text());
    if (reply) Log::Info("Referral code reply: {}", reply->DataAsText());
    spinner->SetActive(false);
    if (!Succeeded(reply)) co_return ShowTexts("dsc_refferal_error", "btn_refferal_code_error");
    Windows::Close(WindowNames::kEnterRefferalCodePanel);
    // The code has earned a life, which the lobby shows and celebrates.
    if (const Ref<LobbyScreen> lobby = LobbyScreen::Find()) lobby->UpdateExtraLives();
}

void EnterRefferalCodePanel::ShowTexts(const char* messageKey, const char* buttonKey) {
    messageLabel->SetText(Localization::GetString(messageKey));
    buttonLabel->SetText(Localization::GetString(buttonKey));
}

}  // namespace zelto
