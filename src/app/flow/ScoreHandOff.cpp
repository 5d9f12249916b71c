/*
 * Takes the score of a finished run and, by the run's play type, counts the game in analytics and
 * shows the player the outcome. Only an official run sends its score to the server, against the
 * entry record held in `UserData`. The reply comes later and clears that record, while the score
 * window opens without waiting for it.
 */
#include "app/flow/ScoreHandOff.h"

#include "app/accounts/signin/AlternativeLoginManager.h"
#include "app/competitions/play/CurrentRun.h"
#include "app/flow/PlayManager.h"
#include "app/services/reporting/MixpanelWrapper.h"
#include "server/UserData.h"
#include "server/rest/ApiRequest.h"

namespace zelto::ScoreHandOff {
namespace {

/// Turns the run's entry record into its score. The reply is dealt with even if the scene is gone by then.
void SendScores(float value) {
    UserData& user = UserData::I();
    const ZeltoBuilder::ApiDataWexorHeader& game = CurrentRun::Game().header;
    // Saved before the entry is checked, so the score is kept even when there is no record to send
    // it against.
    user.SaveUserScores(game.url, value);

    // A copy, because `currentScoreId` may hold another entry by the time the reply comes.
    const std::string entry = user.currentScoreId;
    if (entry.empty()) return MixpanelWrapper::I().OnScoreSentFailure(value, game.name, "No entry record");

    const auto onReply = [&user, value, entry, name = game.name](const HTTPReply& reply) {
        // A failed send leaves `currentScoreId` as it is.
        if (!Succeeded(reply)) return MixpanelWrapper::I().OnScoreSentFailure(value, name, ErrorText(reply));
        MixpanelWrapper::I().OnScoreSentSuccess(value, name);
        if (user.currentScoreId == entry) user.currentScoreId.clear();  // The next run may have been entered already.
    };
    ZeltoBuilder::ApiRequest::SendLeaderboardScorePATCH(value, user.UserHref(), game, entry)
        .OnReply(&user, onReply)
        .SendQueued();
}

}  // namespace

void CallLeaderboardSending(float value) {
    MixpanelWrapper& analytics = MixpanelWrapper::I();
    const bool isCounted = !AlternativeLoginManager::I().IsAnUnverifiedUser();
    switch (CurrentRun::PlayType()) {
        case PlayTypes::Official:
            analytics.OnIncrementTournamentGamesPlayed();
            SendScores(value);
            return PlayManager::I().ShowScores(value);
        case PlayTypes::PastGame:
            // Games of unverified users are left out of the practice and past-game counts, but not
            // out of the tournament count above.
            if (isCounted) analytics.OnIncrementJust4FunGamesPlayed();
            return PlayManager::I().onPastGameGameOver.Raise();
        case PlayTypes::Practice:
        case PlayTypes::Arcade:
            if (isCounted) analytics.OnIncrementPracticeGamesPlayed();
            [[fallthrough]];
        // Arcade tournament runs get the score window without being counted here.
        case PlayTypes::ArcadeTournament_Practice:
        case PlayTypes::ArcadeTournament_Official: return PlayManager::I().ShowScores(value);
    }
    Log::Error("ERROR: TransitionManager.I.CurrentPlayType not managed");
}

}  // namespace zelto::ScoreHandOff
