// The lobby's notices, and its choice of a pop-up.

#include "app/common/TransitionManager.h"
#include "app/common/links/DeepLinkScreenManager.h"
#include "app/common/tiles/NameTags.h"
#include "app/lobby/LobbyChecks.h"
#include "app/lobby/LobbyScreen.h"
#include "app/lobby/tiles/FeedTab.h"
#include "app/paid/EntryRoads.h"
#include "app/paid/PaidNotices.h"
#include "app/paid/ShopPurchase.h"
#include "app/rewards/winnings/PaypalConfirmScreen.h"
#include "app/rewards/winnings/WinNotificationButton.h"
#include "app/services/reporting/MixpanelWrapper.h"
#include "content/sound/AudioWrapper.h"
#include "foundation/Localization.h"
#include "platform/core/Format.h"
#include "platform/core/Strings.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/widgets/Label.h"
#include "server/PaidActions.h"
#include "server/ScoreOutbox.h"
#include "server/UserData.h"
#include "server/rest/ApiRequest.h"
#include "ui/windows/MessagePanel.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

constexpr double kCelebrationSeconds = 2;

/// Scores of earlier runs that could not be sent in time.
bool TellLostScores() {
    if (ScoreOutbox::I().TakeGivenUp() == 0) return false;
    MessagePanel::Show("lbl_score_lost", "dsc_score_lost");
    return true;
}

/// Scores that the server refused, such as one for which it holds no paid entry: their runs count for nothing. Each
/// reason is said once.
bool TellRefusedScores() {
    std::vector<std::string> why;
    for (const std::string& reason : ScoreOutbox::I().TakeRefused()) {
        std::string words = PaidNotices::RefusalInWords(reason);
        if (std::ranges::find(why, words) == why.end()) why.push_back(std::move(words));
    }
    if (why.empty()) return false;
    MessagePanel::Show("lbl_score_refused",
                       Format(Localization::GetString("dsc_score_refused"), Strings::Join(why, " ")));
    return true;
}

/// Paid actions of earlier runs whose outcome could not be learnt while the service still knew their ids.
bool TellGivenUpActions() {
    const std::vector<std::string> kinds = PaidActions::I().TakeGivenUp();
    if (std::ranges::all_of(kinds, ScoreOutbox::IsScoreRoad)) return false;  // Those are told as lost scores.
    MessagePanel::Show("lbl_payment_given_up", "dsc_payment_given_up");
    return true;
}

}  // namespace

void LobbyScreen::UpdateUI() {
    UpdateExtraLives();
    const bool linked = DeepLinkScreenManager::I().CheckDeepLink();
    privateGameBlock->SetActive(!UserData::I().CustomEnvironment().empty());
    LobbyChecks::RearmFiveGameBonus();
    if (linked || LobbyChecks::CheckFiveGameBonus()) return;
    OfferBonusOrNotice();
}

Task<> LobbyScreen::OfferBonusOrNotice() {
    const bool counted = LobbyChecks::CheckRateUsPopup();
    if (!counted && co_await LobbyChecks::CheckBonuses(*this)) co_return;
    // The lobby's own messages wait for a pass that opens no other window, and are kept while the lobby is not shown.
    // One at a time: the next waits for the next pass.
    if (!IsActiveAndEnabled() || TellRunEnd() || TellClosedEntries() || EntryRoads::TellLearntLate()) co_return;
    if (!TellLostScores() && !TellRefusedScores() && !TellGivenUpActions())
        ShopPurchase::TellLearntElsewhere(prizeAppearAnimation);
}

bool LobbyScreen::TellRunEnd() {
    const std::string notice = std::exchange(TransitionManager::I().runEndNotice, "");
    if (!notice.empty()) MessagePanel::Show("lbl_run_ended", notice);
    if (!notice.empty()) return true;
    const std::string failure = std::exchange(TransitionManager::I().leavingFailure, "");
    if (!failure.empty()) MessagePanel::ShowFailure(failure);
    return !failure.empty();
}

bool LobbyScreen::TellClosedEntries() {
    if (EntryRoads::DropClosed() == 0) return false;
    MessagePanel::Show("lbl_entry_closed", "dsc_entry_closed");
    return true;
}

Task<> LobbyScreen::UpdateExtraLives() {
    UserData& user = UserData::I();
    const int previous = user.LastEL();
    CheckCompetitionPlayButtonsStatus();
    ShowExtraLives(previous);

    co_await user.LoadExtraLives();
    if (!IsActiveAndEnabled()) co_return;
    const int lives = user.CurrentUser().extraLives;
    ShowExtraLives(lives);
    GetFeedTab().CheckCompetitionPlayButtonsStatus();
    CheckUserExtraLifes(previous);
    user.SetLastEL(lives);
}

void LobbyScreen::ShowExtraLives(int count) {
    for (const Ref<Label>& text : extraLivesText) text->SetText(ToText(std::max(count, 0)));
}

Task<> LobbyScreen::CheckUserExtraLifes(int previous) {
    UserData& user = UserData::I();
    const int lives = user.CurrentUser().extraLives;
    // Only a gain is celebrated. A gain that the count shown already holds, such as the lives of a new player, is one
    // when it is flagged; a count that went down never is.
    const bool isGain = lives > previous || (user.needShowBoomNotification && lives == previous);
    user.needShowBoomNotification = false;
    if (!user.IsLogin() || !isGain) co_return;
    // One message at a time: a gain learnt while a message is up, such as the "no connection" of the referral code
    // or of the purchase that brought it, waits until that has gone or given way to the outcome. A purchase tried
    // again is still to be told, by its panel or by what went through.
    co_await Until([] {
        return !Windows::IsOpen(WindowNames::kMessagePanel) && !Windows::IsOpen(WindowNames::kFailedPaymentPanel) &&
               !ShopPurchase::IsUnderWay();
    });
    AudioWrapper::I().PlaySfx("boom");
    extraNotification->SetActive(true);
    extraLifeFX->Play();
    co_await Seconds(kCelebrationSeconds);
    extraLifeFX->Stop();
}

Task<> LobbyScreen::CheckUserWins() {
    UserData& user = UserData::I();
    const HTTPReply reply = co_await ZeltoBuilder::ApiRequest::GetUserWinsAsync(user.UserHref(), true);
    if (!Succeeded(reply)) co_return;
    const Json score = LobbyChecks::NewestRecentScore(reply->DataAsJson()["objects"]);
    const std::string id = score["_id"].AsString();
    if (score["prize"].AsFloat() <= 0 || user.WinNotifAlreadyShowed(id)) co_return;

    const std::string lastPrize = Format("{0:F2}", score["prize"].AsFloat());
    const std::string lastPrizeWexorName = score["wexor"]["text"].AsString();
    Windows::Get<PaypalConfirmScreen>(WindowNames::kPaypalConfirmScreen)->Init(score, user.CurrentUser().payment_email);
    winText->SetText(Format(Localization::GetString("dsc_win_notice"),
                            Localization::GetMoneyString(score["prize"].AsFloat()),
                            NameTags::DisplayName(lastPrizeWexorName)));
    SetActiveWinButton(true, id);
    MixpanelWrapper::I().OnOpenWinBanner(lastPrize, lastPrizeWexorName, score["wexor"]["href"].AsString());
}

void LobbyScreen::SetActiveWinButton(bool value, const std::string& id) {
    if (!id.empty()) userWinButton->id = id;
    if (value) AudioWrapper::I().PlaySfx("win-screen");
    userWinButton->SetActive(value);
}

void LobbyScreen::OnButtonCloseExtraNotif() {
    AudioWrapper::I().PlaySfx("tap");
    extraNotification->SetActive(false);
}

void LobbyScreen::OnButtonCloseWinNotif() {
    AudioWrapper::I().PlaySfx("tap");
    UserData::I().SetNotifShowedStatus(userWinButton->id);
    SetActiveWinButton(false);
}

void LobbyScreen::OnButtonClaimPrizeClicked() {
    Windows::Open(WindowNames::kPaypalConfirmScreen);
}

}  // namespace zelto
