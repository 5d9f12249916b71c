/*
 * Counts down to the end of the competition while the player is asked for a rating. The remaining
 * time is worked out once on enabling and then lowered by a second per beat, while the header
 * itself decides when the competition is over. A rating is reported, stored for the game and
 * followed by leaving the scene.
 */
#include "app/competitions/play/NowWhatScreen.h"

#include "app/competitions/play/CurrentRun.h"
#include "app/competitions/play/RatingPanel.h"
#include "app/flow/PlaySceneManager.h"
#include "app/flow/TransitionManager.h"
#include "app/services/reporting/MixpanelWrapper.h"
#include "foundation/Localization.h"
#include "foundation/TextUtils.h"
#include "platform/layout/Fields.h"
#include "platform/scene/Time.h"
#include "platform/widgets/Label.h"
#include "server/UserData.h"

namespace zelto {

void NowWhatScreen::Describe(Fields<NowWhatScreen>& layout) {
    layout.Required("timeText", &NowWhatScreen::timeText);
    layout.Required("ratingPanel", &NowWhatScreen::ratingPanel);
    layout.Handler("SendReviewEvent", &NowWhatScreen::SendReviewEvent);
}

void NowWhatScreen::OnEnable() {
    const ZeltoBuilder::ApiDataWexorHeader& game = CurrentRun::Game().header;
    ratingPanel->Init(UserData::I().GetUserRating(game.url));
    remainTime = game.competitionEndOn - DateTime::UtcNow();
    // Already takes the first second off: with 90 seconds left, the text starts at 89.
    UpdateTimer();
    IETimeCounter();
}

void NowWhatScreen::UpdateTimer() {
    // Stops at zero, so the text never turns negative if the countdown runs out before the header
    // says that the competition has ended.
    remainTime = std::max(remainTime - TimeSpan::FromSeconds(1), TimeSpan());
    timeText->SetText(TextUtils::ToClockText(remainTime, Localization::GetString("lbl_time_remaining")));
}

Routine NowWhatScreen::IETimeCounter() {
    double beat = Time::ExactRealNow();
    // Waits one beat before the first check, so even a competition that is already over shows its
    // time for a moment.
    do {
        co_await NextBeat(beat, 1);
        UpdateTimer();
    } while (!CurrentRun::Game().header.HasEnded());
    TransitionManager::I().LoadStartLoaderScreen();
}

void NowWhatScreen::SendReviewEvent(int rating) {
    UserData& user = UserData::I();
    MixpanelWrapper::I().StarsReview(user.UserID(), CurrentRun::GameName(), user.PlatformSignIn(), rating);
    user.SetUserRating(CurrentRun::Game().header.url, rating);
    PlaySceneManager::I().TransitFromGame();
}

}  // namespace zelto
