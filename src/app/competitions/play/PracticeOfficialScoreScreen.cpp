#include "app/competitions/play/PracticeOfficialScoreScreen.h"

#include "app/competitions/catalogue/CompetitonWexors.h"
#include "app/competitions/play/CurrentRun.h"
#include "app/competitions/play/RunEntry.h"
#include "app/competitions/play/SuccessSubmitScore.h"
#include "content/sound/AudioWrapper.h"
#include "foundation/Localization.h"
#include "platform/core/Format.h"
#include "platform/layout/Fields.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "server/UserData.h"
#include "server/rest/ApiRequest.h"
#include "ui/windows/WindowNames.h"
#include "ui/windows/Windows.h"

namespace zelto {

void PracticeOfficialScoreScreen::Describe(Fields<PracticeOfficialScoreScreen>& layout) {
    layout.Required("buttonConfirm", &PracticeOfficialScoreScreen::buttonConfirm);
    layout.Required("buttonCancel", &PracticeOfficialScoreScreen::buttonCancel);
    layout.Required("descriptionText", &PracticeOfficialScoreScreen::descriptionText);
    layout.Handler("OnButtonConfirmClicked", &PracticeOfficialScoreScreen::OnButtonConfirmClicked);
    layout.Handler("OnButtonCancelClicked", &PracticeOfficialScoreScreen::OnButtonCancelClicked);
}

void PracticeOfficialScoreScreen::OnCreate() {
    GetComponent<QXL_BaseWindow>()->reopened.Subscribe(this, &PracticeOfficialScoreScreen::OnEnable);
}

void PracticeOfficialScoreScreen::OnEnable() {
    AudioWrapper::I().PlaySfx("pop");
    SetButtonsInteractable(true);
    descriptionText->SetText(
        Format(Localization::GetString("dsc_use_my_practice_score1"), CurrentRun::GetCorrectSubmitCost()));
}

void PracticeOfficialScoreScreen::SetButtonsInteractable(bool interactable) {
    buttonConfirm->SetInteractable(interactable);
    buttonCancel->SetInteractable(interactable);
}

void PracticeOfficialScoreScreen::OnButtonConfirmClicked() {
    AudioWrapper::I().PlaySfx("submit");
    SetButtonsInteractable(false);

    UserData& user = UserData::I();
    const int cost = CompetitonWexors::GetPracticeGameSubmitCost(CurrentRun::Game());
    if (user.CurrentUser().extraLives < cost) return Windows::Close(WindowNames::kPracticeOfficialScoreScreen);

    const auto onReply = [cost, window = Ref(this)](const HTTPReply& reply) {
        const bool success = !RunEntry::PostedScoreId(reply).empty();
        if (success) RunEntry::SpendLives(cost);
        if (window) window->OnSubmitted(success, success ? "" : ErrorText(reply));
    };
    ZeltoBuilder::ApiRequest::SendLeaderboardScore(value, user.UserHref(), CurrentRun::Game().header, true)
        .OnReply(&user, onReply)
        .SendQueued();
}

void PracticeOfficialScoreScreen::OnSubmitted(bool success, const std::string& error) {
    onResult.Raise(success, error);
    if (success) {
        Windows::Get<SuccessSubmitScore>(WindowNames::kSuccessSubmitScore)->onClose = onClosePopUp;
        Windows::OpenModal(WindowNames::kSuccessSubmitScore);
    }
    Windows::Close(WindowNames::kPracticeOfficialScoreScreen);
}

void PracticeOfficialScoreScreen::OnButtonCancelClicked() {
    AudioWrapper::I().PlaySfx("lead-tab");
    SetButtonsInteractable(false);
    Windows::Close(WindowNames::kPracticeOfficialScoreScreen);
}

}  // namespace zelto
