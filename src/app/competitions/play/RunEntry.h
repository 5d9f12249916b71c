#pragma once

#include <string>

#include "platform/scene/Task.h"
#include "server/rest/HTTPAsyncResponse.h"

/// Entering the current run with the server, which takes its price. Each entry answers whether the run may start, and
/// books what was paid even if the play scene is gone by then.
namespace zelto::RunEntry {

/// Posts the record that the run's score will replace, and keeps its id in `UserData::currentScoreId`.
Task<bool> EnterCompetition(bool costsLife);
Task<bool> EnterTournament();
/// At the chosen bet tier.
Task<bool> EnterStage();

/// The id of the score record that was posted; empty unless the reply is that record.
std::string PostedScoreId(const HTTPReply& reply);
/// Books extra lives that the server has taken.
void SpendLives(int count);

}  // namespace zelto::RunEntry
