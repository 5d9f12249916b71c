#pragma once

#include <string>

#include "platform/scene/Task.h"
#include "server/PaidActions.h"
#include "server/rest/HTTPAsyncResponse.h"

/// Entering the current run with the server, which takes its price. Each entry answers whether the run may start, and
/// books what was paid even if the play scene is gone by then.
///
/// The entries go by the roads of `EntryRoads`, so a run is paid once however often it is pressed for and across
/// restarts. None is paid while a score of the same competition, tournament or stage still waits to be sent, as the
/// new entry would take it. When no run may start the player is told why: that the last score is still on its way,
/// what the service said, or that there is no connection.
namespace zelto::RunEntry {

/// Keeps the id of the entry record that the run's score will replace in `UserData::currentScoreId`.
Task<bool> EnterCompetition(bool costsLife);
/// Keeps the entry that the run's score names in `UserData::currentEntryId`.
Task<bool> EnterTournament();
/// At the chosen bet tier. Keeps the entry as `EnterTournament` does, and its tier in `UserData::currentRunBetTier`.
Task<bool> EnterStage();
/// Posts a practice score as the official one, for `cost` extra lives, and tells the player when it was not taken.
Task<PaidResult> SubmitPracticeScore(float value, int cost);

/// The id of the score record that was posted; empty unless the reply is that record.
std::string PostedScoreId(const HTTPReply& reply);
/// Books extra lives that the server has taken.
void SpendLives(int count);

}  // namespace zelto::RunEntry
