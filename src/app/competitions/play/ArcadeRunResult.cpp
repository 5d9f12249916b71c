#include "app/competitions/play/ArcadeRunResult.h"

#include "app/services/reporting/MixpanelWrapper.h"
#include "app/services/reporting/ZeltoABTweekUtils.h"
#include "platform/core/Log.h"
#include "server/backend/GamesparksConfigUpdater.h"
#include "server/backend/GamesparksManager.h"

namespace zelto {
namespace {

constexpr int kMostAttempts = 3;
constexpr int kPerkVersion = 0;

}  // namespace

Task<ArcadeRunResult> ArcadeRunResult::Send(Run run) {
    ArcadeRunResult result;
    for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
        Log::Info("Sending scores attempt: {}", attempt);
        const GSDataResponse response = co_await GamesparksManager::I().SendScoreM4(
            ZeltoABTweekUtils::GetMissionsVersionTweek(), kPerkVersion, run.stageRef, run.score, run.nbrOfCommon,
            run.nbrOfRare, run.nbrOfEpic, run.nbrOfLegendary);
        result.reply = Json::Parse(response.json);
        if (response.success) break;
        Log::Info("Sending scores attempt error: {}", response.errorsJson);
        MixpanelWrapper::I().SendScoresError(response.errorsJson);
    }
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
