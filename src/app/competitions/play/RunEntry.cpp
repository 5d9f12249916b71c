#include "app/competitions/play/RunEntry.h"

#include "app/competitions/play/CurrentRun.h"
#include "app/flow/TransitionManager.h"
#include "app/services/reporting/MixpanelWrapper.h"
#include "app/services/reporting/ZeltoABTweekUtils.h"
#include "server/UserData.h"
#include "server/backend/BackendClient.h"
#include "server/backend/GamesparksCurrencyHelper.h"
#include "server/backend/GamesparksManager.h"
#include "server/rest/ApiRequest.h"

namespace zelto::RunEntry {
namespace {

/// The value of an entry record; leaderboards pass over it.
constexpr float kNoScoreYet = -1;

}  // namespace

Task<bool> EnterCompetition(bool costsLife) {
    UserData& user = UserData::I();
    const ZeltoBuilder::ApiDataWexorHeader game = CurrentRun::Game().header;
    user.currentScoreId.clear();

    const HTTPReply reply =
        co_await ZeltoBuilder::ApiRequest::SendLeaderboardScore(kNoScoreYet, user.UserHref(), game).SendAsync();
    const std::string entry = PostedScoreId(reply);
    if (entry.empty()) co_return false;

    user.currentScoreId = entry;
    if (!user.HasUserScores(game.url)) user.SaveUserScores(game.url, kNoScoreYet);
    if (costsLife) SpendLives(1);
    co_return true;
}

Task<bool> EnterTournament() {
    const std::string tournamentRef = TransitionManager::I().CurrentTournamnet()["tournamentRef"].AsString();
    const GSDataResponse reply = co_await GamesparksManager::I().PlayTournament(
        tournamentRef, ZeltoABTweekUtils::GetMissionsVersionTweek(), NewRequestId());
    co_return reply.success;
}

Task<bool> EnterStage() {
    const UserData& user = UserData::I();
    const Json stage = TransitionManager::I().CurrentStage();
    const std::string stageRef = stage["stageRef"].AsString();
    const int betTier = user.currentBetTier;

    const GSDataResponse reply = co_await GamesparksManager::I().PlayArcadeGameM4(
        ZeltoABTweekUtils::GetStagesVersionTweek(), stageRef, betTier, NewRequestId());
    if (!reply.success || !Json::Parse(reply.json)["success"].AsBool()) co_return false;

    const Json cost = stage["costType"];
    const std::string currency = GamesparksCurrencyHelper::GetCurrencyNameFromCode(cost["currency"].AsString());
    MixpanelWrapper::I().OnGameStartCurrencySpend(user.UserID(), user.PlatformSignIn(), currency,
                                                  cost["amount"].AsInt(), stageRef, stage["wexorID"].AsString(),
                                                  betTier);
    MixpanelWrapper::I().OnIncrementTotalCurrencySpent(currency, cost["amount"].AsFloat());
    co_return true;
}

std::string PostedScoreId(const HTTPReply& reply) {
    return Succeeded(reply) ? reply->DataAsJson()["_id"].AsString() : "";
}

void SpendLives(int count) {
    UserData::I().CurrentUser().DecreaseLives(count);
    MixpanelWrapper::I().OnIncrementTotalCurrencySpent("el", static_cast<float>(count));
}

}  // namespace zelto::RunEntry
