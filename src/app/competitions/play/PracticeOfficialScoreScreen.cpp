/*
 * Asks the player to confirm spending lives on a practice score, sends the submission and tells
 * how it went. Each opening enables both buttons and quotes the current cost. Confirming disables
 * them, weighs the lives against the cost, awaits the paid request, raises onResult, and only then
 * shows the success window and closes this one. An outcome learnt late takes a separate callback,
 * which tells the player but raises nothing. Init must supply the score before a press, since that
 * value is what gets sent.
 */
#include "app/competitions/play/PracticeOfficialScoreScreen.h"

#include "app/common/CurrentRun.h"
#include "app/common/catalogue/CompetitonWexors.h"
#include "app/competitions/play/SuccessSubmitScore.h"
#include "app/paid/PaidNotices.h"
#include "app/paid/RunEntry.h"
#include "content/sound/AudioWrapper.h"
#include "foundation/Localization.h"
#include "platform/core/Format.h"
#include "platform/layout/Fields.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "server/UserData.h"
#include "ui/windows/MessagePanel.h"
#include "ui/windows/WindowNames.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

/// As analytics reports a failure: the service's reason, or "NA" when the outcome is not known.
std::string ErrorOf(const PaidResult& result) {
    switch (result.outcome) {
        case PaidOutcome::Done: return "";
        case PaidOutcome::Refused: return result.reason;
        case PaidOutcome::NoAnswer: return "NA";
        case PaidOutcome::NotKept: return "not kept";
    }
    return "";
}

}  // namespace

void PracticeOfficialScoreScreen::Describe(Fields<PracticeOfficialScoreScreen>& layout) {
    layout.Required("buttonConfirm", &PracticeOfficialScoreScreen::buttonConfirm);
    layout.Required("buttonCancel", &PracticeOfficialScoreScreen::buttonCancel);
    layout.Required("descriptionText", &PracticeOfficialScoreScreen::descriptionText);
    layout.Handler("OnButtonConfirmClicked", &PracticeOfficialScoreScreen::OnButtonConfirmClicked);
    layout.Handler("OnButtonCancelClicked", &PracticeOfficialScoreScreen::OnButtonCancelClicked);
}

// Confirm and cancel both leave the buttons disabled when they close the window. A reopening
// therefore has to run OnEnable again, or neither button would take a press.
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

Task<> PracticeOfficialScoreScreen::OnButtonConfirmClicked() {
    AudioWrapper::I().PlaySfx("submit");
    SetButtonsInteractable(false);

    // Read once at the press, so that the check and the submission use the same cost.
    const int cost = CompetitonWexors::GetPracticeGameSubmitCost(CurrentRun::Game());
    // With a cost of 3 and 2 lives, a fresh score closes the window here without raising onResult,
    // while a pending one goes on to be sent.
    if (!RunEntry::IsSubmissionPending(value) && UserData::I().CurrentUser().extraLives < cost)
        co_return Windows::Close(WindowNames::kPracticeOfficialScoreScreen);
    const auto onLearnt = WhileAlive(this, [this](const PaidResult& late) {
        if (late.IsDone()) return TellSubmitted(false);
        MessagePanel::ShowFailure(PaidNotices::RefusalInWords(late.reason));
    });
    const PaidResult result = co_await RunEntry::SubmitPracticeScore(value, cost, onLearnt);
    // Listeners get a success with an empty error, a refusal with its reason, or a missing answer
    // as "NA".
    onResult.Raise(result.IsDone(), ErrorOf(result));
    if (result.IsDone()) TellSubmitted(result.isEarlier);
    Windows::Close(WindowNames::kPracticeOfficialScoreScreen);
}

// Both branches hand on onClosePopUp, so the owner's next step follows whichever of the two
// messages is shown.
void PracticeOfficialScoreScreen::TellSubmitted(bool isEarlier) {
    if (isEarlier) return MessagePanel::ShowNews("lbl_score_submitted", "dsc_earlier_submission", onClosePopUp);
    Windows::Get<SuccessSubmitScore>(WindowNames::kSuccessSubmitScore)->onClose = onClosePopUp;
    Windows::OpenModal(WindowNames::kSuccessSubmitScore);
}

void PracticeOfficialScoreScreen::OnButtonCancelClicked() {
    AudioWrapper::I().PlaySfx("lead-tab");
    SetButtonsInteractable(false);
    Windows::Close(WindowNames::kPracticeOfficialScoreScreen);
}

}  // namespace zelto
