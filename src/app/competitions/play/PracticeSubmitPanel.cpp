/*
 * Offers to turn a practice score into an official one, keeps the quoted cost current and records
 * the result. Init passes the score to the confirmation window and decides whether the panel shows
 * at all. Enabling it starts a routine that redraws the cost, and a press leads either to the
 * store or to the confirmation window. A submission can be marked as made by two ways, the
 * confirmation window's result and the settling of a paid action. Both set practiceScoresSubmit,
 * from which the button is redrawn.
 */
#include "app/competitions/play/PracticeSubmitPanel.h"

#include "app/accounts/signin/AlternativeLoginManager.h"
#include "app/competitions/catalogue/CompetitonWexors.h"
#include "app/competitions/play/CurrentRun.h"
#include "app/competitions/play/EntryRoads.h"
#include "app/competitions/play/PracticeOfficialScoreScreen.h"
#include "app/competitions/play/RunEntry.h"
#include "app/services/reporting/AppsFlyerWrapper.h"
#include "app/services/reporting/MixpanelWrapper.h"
#include "content/sound/AudioWrapper.h"
#include "foundation/Localization.h"
#include "platform/core/Format.h"
#include "platform/layout/Fields.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "server/UserData.h"
#include "ui/windows/WindowNames.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

constexpr float kCostRefreshSeconds = 60;
constexpr double kLateHours = 12;

// All conditions must hold: a practice run, a user who is not unverified, and a tile that is
// neither of the two no-submit kinds.
bool CanSendPracticeScore() {
    const LobbyTileTypes tile = CurrentRun::TileType();
    return CurrentRun::Is(PlayTypes::Practice) && !AlternativeLoginManager::I().IsAnUnverifiedUser() &&
           tile != LobbyTileTypes::NormalNoSubmit && tile != LobbyTileTypes::SubOnlyNoSubmit;
}

bool HasRisingCost() {
    return CurrentRun::TileType() == LobbyTileTypes::FirstTime;
}

// Too few lives quote the shortfall first: cost 3 with 1 life gives 2 and 1. Cost 3 with 3 lives
// is enough, and gives 3 and 3.
std::string GetSecondMakePracticeScoresText(int cost, int lives) {
    return lives < cost ? Format(Localization::GetString("btn_use_my_practice_score2_not_enough"), cost - lives, lives)
                        : Format(Localization::GetString("btn_use_my_practice_score2"), cost, lives);
}

// The comparison is strict, so exactly 12 remaining hours already take the "under" wording.
std::string CostDescription(int cost) {
    const bool isEarly = CompetitonWexors::GetWexorRemainHours(CurrentRun::Game()) > kLateHours;
    return Format(Localization::GetString("btn_make_practice_score_desc"),
                  Localization::GetString(isEarly ? "lbl_hours_over" : "lbl_hours_under"),
                  CompetitonWexors::GetFirstTimeGameSubmitTime(cost), cost);
}

Ref<PracticeOfficialScoreScreen> Confirmation() {
    return Windows::Get<PracticeOfficialScoreScreen>(WindowNames::kPracticeOfficialScoreScreen);
}

}  // namespace

void PracticeSubmitPanel::Describe(Fields<PracticeSubmitPanel>& layout) {
    layout.Required("sendPracticeLikeoOfficialButton", &PracticeSubmitPanel::sendPracticeLikeoOfficialButton);
    layout.Required("makePracticeScoresButton1", &PracticeSubmitPanel::makePracticeScoresButton1);
    layout.Required("makePracticeScoresButton2", &PracticeSubmitPanel::makePracticeScoresButton2);
    layout.Required("practiceScoreCostDescription", &PracticeSubmitPanel::practiceScoreCostDescription);
    layout.Required("learnIncreaseSubmitCost", &PracticeSubmitPanel::learnIncreaseSubmitCost);
    layout.Handler("OnMakePracticeScoreClicked", &PracticeSubmitPanel::OnMakePracticeScoreClicked);
    layout.Handler("OnButtonLearnAboutInrecaseCostSubmitClicked",
                   &PracticeSubmitPanel::OnButtonLearnAboutInrecaseCostSubmitClicked);
}

// The score is stored before the panel is activated, because the cost display started by OnEnable
// uses it to ask about a pending submission.
void PracticeSubmitPanel::Init(float value) {
    score = value;
    Confirmation()->Init(value);
    SetActive(CanSendPracticeScore());
}

void PracticeSubmitPanel::OnEnable() {
    practiceScoresSubmit = false;
    // Taken afresh, so that lives spent while the panel was off do not look like a drop to
    // ShowCost.
    shownLives = UserData::I().CurrentUser().extraLives;
    PaidActions::I().onSettled.Resubscribe(this, &PracticeSubmitPanel::OnSettled);
    practiceScoreCostDescription->SetActive(HasRisingCost());
    learnIncreaseSubmitCost->SetActive(HasRisingCost());
    UpdateMakePracticeScoreText();
    IEUpdateMakePracticeScoreText();
}

// Once the score is submitted, the first line changes, the cost line disappears and the button
// takes no press. ShowCost may still set the hidden line's text, but it does not bring the line
// back.
void PracticeSubmitPanel::UpdateMakePracticeScoreText() {
    makePracticeScoresButton1->SetText(Localization::GetString(
        practiceScoresSubmit ? "btn_use_my_practice_score1_already" : "btn_use_my_practice_score1"));
    makePracticeScoresButton2->SetActive(!practiceScoresSubmit);
    sendPracticeLikeoOfficialButton->SetInteractable(!practiceScoresSubmit);
}

// The cost is shown at least once on every tile. On a first-time tile it is shown again every 60
// real seconds, whatever the game's time scale, and on others the loop ends after the first pass.
Routine PracticeSubmitPanel::IEUpdateMakePracticeScoreText() {
    for (ShowCost(); HasRisingCost(); ShowCost()) co_await RealSeconds(kCostRefreshSeconds);
}

void PracticeSubmitPanel::ShowCost() {
    const int cost = CurrentRun::GetCorrectSubmitCost();
    const int lives = UserData::I().CurrentUser().extraLives;
    // The exchange stands on the left of the && so that shownLives is updated even when nothing is
    // pending. If it held 5 and the player now has 3, the test is 3 < 5 and 3 is stored; the next
    // call compares 3 < 3, so one drop causes one lookup.
    if (lives < std::exchange(shownLives, lives) && RunEntry::IsSubmissionPending(score))
        PaidActions::I().ResolvePending();
    makePracticeScoresButton2->SetText(GetSecondMakePracticeScoresText(cost, lives));
    practiceScoreCostDescription->SetText(CostDescription(cost));
}

// Paid actions of other kinds and submissions of other scores arrive here too. Only a finished one
// whose action equals what this score would send marks the button, and a failure leaves the offer
// as it was.
void PracticeSubmitPanel::OnSettled(const std::string& kind, const Json& action, const PaidResult& result) {
    if (!result.IsDone() || kind != EntryRoads::kPracticeSubmission || action != RunEntry::PracticeSubmission(score))
        return;
    practiceScoresSubmit = true;
    UpdateMakePracticeScoreText();
}

void PracticeSubmitPanel::OnMakePracticeScoreClicked() {
    AudioWrapper::I().PlaySfx("confirm");
    // A submission that waits for its outcome has paid already, if it went through: it is sent again, not bought.
    if (!RunEntry::IsSubmissionPending(score) &&
        UserData::I().CurrentUser().extraLives < CurrentRun::GetCorrectSubmitCost())
        return Windows::Open(WindowNames::kStoreScreen);
    // Both handlers are in place before the window opens, so a result cannot come ahead of them.
    // The pop-up handler is static and needs no panel when the news is dismissed.
    Confirmation()->onResult.Resubscribe(this, &PracticeSubmitPanel::OnMakePracticeResult);
    Confirmation()->onClosePopUp = &PracticeSubmitPanel::OnMakePracticeClosePopUp;
    Windows::OpenModal(WindowNames::kPracticeOfficialScoreScreen);
}

void PracticeSubmitPanel::OnMakePracticeClosePopUp() {
    Windows::Open(WindowNames::kNowWhatScreen);
}

void PracticeSubmitPanel::OnButtonLearnAboutInrecaseCostSubmitClicked() {
    Windows::OpenModal(WindowNames::kIncreaseCostToSubmitScreen);
}

// A failure is only reported, and the panel keeps offering the submission. A success may come
// after OnSettled has already marked the score, and setting the flag again changes nothing on
// screen.
void PracticeSubmitPanel::OnMakePracticeResult(bool success, const std::string& error) {
    MixpanelWrapper& analytics = MixpanelWrapper::I();
    if (!success) return analytics.OnSendPractiseScoreToOfficialFailure(score, CurrentRun::GameName(), error);

    practiceScoresSubmit = true;
    UpdateMakePracticeScoreText();
    UserData::I().LoadExtraLives();
    AppsFlyerWrapper::I().OnSendPractiseScoreToOfficial(UserData::I().UserID(), CurrentRun::GameName());
    analytics.OnSendPractiseScoreToOfficial(score, CurrentRun::GameName());
    CurrentRun::ReportLivesUsed(CurrentRun::GetCorrectSubmitCost());
    analytics.OnIncrementSubmittedGamesPlayed();
}

}  // namespace zelto
