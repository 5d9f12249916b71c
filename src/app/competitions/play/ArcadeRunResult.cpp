/*
 * Sends a stage score through the outbox and holds the reply's player state back until
 * ApplyPlayerState is called, using the config's revision number to tell whether a newer state has
 * come in between.
 */
#include "app/competitions/play/ArcadeRunResult.h"

#include "app/services/reporting/ZeltoABTweekUtils.h"
#include "server/ScoreOutbox.h"
#include "server/backend/GamesparksConfigUpdater.h"
#include "server/backend/GamesparksManager.h"

namespace zelto {

Task<ArcadeRunResult> ArcadeRunResult::Send(Run run) {
    const GSDataResponse response = co_await ScoreOutbox::I().SendStageScore({
        .stageRef = run.stageRef,
        .score = run.score,
        .nbrOfCommon = run.nbrOfCommon,
        .nbrOfRare = run.nbrOfRare,
        .nbrOfEpic = run.nbrOfEpic,
        .nbrOfLegendary = run.nbrOfLegendary,
        .missionVersion = ZeltoABTweekUtils::GetMissionsVersionTweek(),
        .entryId = run.entryId,
    });
    ArcadeRunResult result;
    result.reply = Json::Parse(response.json);
    result.order = response.order;
    result.isWaiting = ScoreOutbox::IsLeftWaiting(response);
    result.isUnknown = !response.answered;
    // Read once the answer is here, so a state that arrived during the sending does not count as
    // newer.
    result.stateRevision = GamesparksConfigUpdater::I().PlayerStateRevision();
    co_return result;
}

bool ArcadeRunResult::IsSuperseded() const {
    const auto* config = GamesparksConfigUpdater::IfInited();
    return !config || config->PlayerStateRevision() != stateRevision;
}

void ArcadeRunResult::ApplyPlayerState() {
    // The flag is set whatever the other checks say, so a superseded reply is spent too.
    if (std::exchange(isApplied, true) || IsSuperseded() || !GamesparksManager::Inited()) return;
    GamesparksManager::I().TryUpdateUserInfosFromResponse(reply.Dump(), order);
    // Without this the result would count as superseded by its own state.
    stateRevision = GamesparksConfigUpdater::I().PlayerStateRevision();
}

}  // namespace zelto
