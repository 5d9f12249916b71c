/*
 * Routes the score of a finished run by its play type. Only an official run sends its score from
 * here, through `SendScores`, whose answer tells the score window whether to show that the score
 * is still waiting.
 */
#include "app/competitions/play/ScoreHandOff.h"

#include "app/common/AlternativeLoginManager.h"
#include "app/common/CurrentRun.h"
#include "app/competitions/play/GameScoreScreen.h"
#include "app/competitions/play/PlayManager.h"
#include "app/services/reporting/MixpanelWrapper.h"
#include "server/ScoreOutbox.h"
#include "server/UserData.h"
#include "ui/windows/Windows.h"

namespace zelto::ScoreHandOff {
namespace {

/// Turns the run's entry record into its score, and answers whether the outbox has to send it again later.
Task<bool> SendScores(float value) {
    UserData& user = UserData::I();
    const ZeltoBuilder::ApiDataWexorHeader& game = CurrentRun::Game().header;
    // Saved before anything is sent, so the player's score is kept even when sending fails or
    // there is no entry record.
    user.SaveUserScores(game.url, value);

    // The id and the name are copied before the wait, as a new run may replace the current entry
    // and game meanwhile.
    const std::string entry = user.currentScoreId;
    const std::string name = game.name;
    if (entry.empty()) {
        MixpanelWrapper::I().OnScoreSentFailure(value, name, "No entry record");
        // False, because without a record there is nothing for the outbox to send again.
        co_return false;
    }
    const GSDataResponse reply = co_await ScoreOutbox::I().SendEntryScore(entry, game.url, value);
    if (reply.success) {
        MixpanelWrapper::I().OnScoreSentSuccess(value, name);
    } else {
        MixpanelWrapper::I().OnScoreSentFailure(value, name, reply.errorsJson);
    }
    co_return ScoreOutbox::IsLeftWaiting(reply);
}

}  // namespace

void CallLeaderboardSending(float value) {
    MixpanelWrapper& analytics = MixpanelWrapper::I();
    const bool isCounted = !AlternativeLoginManager::I().IsAnUnverifiedUser();
    switch (CurrentRun::PlayType()) {
        case PlayTypes::Official: {
            analytics.OnIncrementTournamentGamesPlayed();
            const Task<bool> isLeftWaiting = SendScores(value);
            // The window opens without waiting for the reply. `FollowSending` comes afterwards,
            // because setting a score hides the waiting note that it may show.
            PlayManager::I().ShowScores(value);
            Windows::Get<GameScoreScreen>(WindowNames::kGameScoreScreen)->FollowSending(isLeftWaiting);
            return;
        }
        case PlayTypes::PastGame:
            if (isCounted) analytics.OnIncrementJust4FunGamesPlayed();
            return PlayManager::I().onPastGameGameOver.Raise();
        case PlayTypes::Practice:
        case PlayTypes::Arcade:
            // Unverified users see their scores but are left out of this count.
            if (isCounted) analytics.OnIncrementPracticeGamesPlayed();
            [[fallthrough]];
        case PlayTypes::ArcadeTournament_Practice:
        case PlayTypes::ArcadeTournament_Official: return PlayManager::I().ShowScores(value);
    }
    Log::Error("ERROR: TransitionManager.I.CurrentPlayType not managed");
}

}  // namespace zelto::ScoreHandOff
