/*
 * Checks a typed code and either switches the app to that private game or opens a modal that names
 * the rejected code. The spinner doubles as the busy flag: while it is active, another tap on OK
 * starts no second check.
 */
#include "app/lobby/codes/EnterCodePanel.h"

#include "app/common/catalogue/CompetitonWexors.h"
#include "app/lobby/codes/PrivateGameElement.h"
#include "app/lobby/codes/UnknowCodePanel.h"
#include "app/services/reporting/MixpanelWrapper.h"
#include "content/sound/AudioWrapper.h"
#include "platform/core/Strings.h"
#include "platform/widgets/InputField.h"
#include "server/UserData.h"
#include "ui/windows/Windows.h"

namespace zelto {

void EnterCodePanel::Describe(Fields<EnterCodePanel>& layout) {
    layout.Required("codeInputField", &EnterCodePanel::codeInputField);
    layout.Required("spinner", &EnterCodePanel::spinner);
    layout.Handler("OnButtonOkClicked", &EnterCodePanel::OnButtonOkClicked);
    layout.Handler("OnButtonCloseClicked", &EnterCodePanel::OnButtonCloseClicked);
}

void EnterCodePanel::OnEnable() {
    AudioWrapper::I().PlaySfx("secret");
    MixpanelWrapper::I().OnSecretGamePopViewed(UserData::I().UserID(), UserData::I().PlatformSignIn());
}

Task<> EnterCodePanel::OnButtonOkClicked() {
    AudioWrapper::I().PlaySfx("confirm");
    // Lowered once here, so that the lookup, the report and the stored code share one spelling:
    // "ABC" is checked and stored as "abc".
    const std::string code = Strings::ToLower(codeInputField->Text());
    if (code.empty() || spinner->IsActive()) co_return;

    spinner->SetActive(true);
    const bool exists = co_await CompetitonWexors::PrivateGameExist(code);
    // Hidden before the answer is looked at, so a rejected code leaves the panel ready for another
    // try.
    spinner->SetActive(false);
    if (!exists) {
        Windows::Get<UnknowCodePanel>(WindowNames::kUnknowCodePanel)->Init(code);
        co_return Windows::OpenModal(WindowNames::kUnknowCodePanel);
    }
    // Reported before the switch, because SwitchTo starts the app again.
    MixpanelWrapper::I().OnSecretGame(code);
    PrivateGameElement::SwitchTo(code);
}

void EnterCodePanel::OnButtonCloseClicked() {
    AudioWrapper::I().PlaySfx("lead-tab");
    Windows::Close(WindowNames::kEnterCodePanel);
}

}  // namespace zelto
