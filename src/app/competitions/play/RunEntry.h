#pragma once

#include <string>

#include "platform/scene/Task.h"
#include "server/rest/HTTPAsyncResponse.h"

/// Entering the current run with the server, which takes its price. Each entry answers whether the run may start, and
/// books what was paid even if the play scene is gone by then.
///
/// The paid entries are never paid twice for one run: an entry whose reply never came is judged by what the server
/// holds after it, and until its outcome is known, the next press for the same run sends the same request again. When
/// no run may start they tell the player why: that the connection failed, or, for a tournament, which currency is
/// short. A stage that the server refuses says nothing, as its window offers the store.
namespace zelto::RunEntry {

/// Posts the record that the run's score will replace, and keeps its id in `UserData::currentScoreId`. When no readable
/// reply comes, the player's newest record of the game without a score is the entry, if the server holds one.
Task<bool> EnterCompetition(bool costsLife);
Task<bool> EnterTournament();
/// At the chosen bet tier.
Task<bool> EnterStage();

/// The id of the score record that was posted; empty unless the reply is that record.
std::string PostedScoreId(const HTTPReply& reply);
/// Books extra lives that the server has taken.
void SpendLives(int count);

}  // namespace zelto::RunEntry
