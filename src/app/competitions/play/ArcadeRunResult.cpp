#include "app/competitions/play/ArcadeRunResult.h"

#include "app/competitions/play/ScoreSubmission.h"
#include "app/services/reporting/ZeltoABTweekUtils.h"
#include "server/backend/BackendClient.h"
#include "server/backend/GamesparksConfigUpdater.h"
#include "server/backend/GamesparksManager.h"

namespace zelto {
namespace {

constexpr int kPerkVersion = 0;

}  // namespace

Task<ArcadeRunResult> ArcadeRunResult::Send(Run run) {
    const GSDataResponse response = co_await SubmitScore([run, requestId = NewRequestId()] {
        return GamesparksManager::I().SendScoreM4(ZeltoABTweekUtils::GetMissionsVersionTweek(), kPerkVersion,
                                                  run.stageRef, run.score, run.nbrOfCommon, run.nbrOfRare,
                                                  run.nbrOfEpic, run.nbrOfLegendary, requestId);
    });
    ArcadeRunResult result;
    result.reply = Json::Parse(response.json);
    result.stateRevision = GamesparksConfigUpdater::I().PlayerStateRevision();
    co_return result;
}

bool ArcadeRunResult::IsSuperseded() const {
    const auto* config = GamesparksConfigUpdater::IfInited();
    return !config || config->PlayerStateRevision() != stateRevision;
}

void ArcadeRunResult::ApplyPlayerState() {
    if (std::exchange(isApplied, true) || IsSuperseded() || !GamesparksManager::Inited()) return;
    GamesparksManager::I().TryUpdateUserInfosFromResponse(reply.Dump());
    stateRevision = GamesparksConfigUpdater::I().PlayerStateRevision();
}

}  // namespace zelto
