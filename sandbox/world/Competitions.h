#pragma once

#include "sandbox/world/World.h"

namespace sandbox {

/// The value of an entry whose run has not reported yet.
inline constexpr int kNoScoreYet = -1;

/// A score record of now, with a new id; not stored.
Json NewScore(World& world, const Json& user, const Json& game, int value, bool fromPractice);
/// Each player's best score above 0 (its "_id", "user" and "value"), best first; of equal ones the earlier.
std::vector<Json> Standings(World& world, const Json& game);

/// Opens the first round of every series that has none yet, some with a settled round before it.
void SeedCompetitions(World& world);
/// Opens a next round for each that has ended, and pays the prizes of those whose grace is over.
void TurnCompetitions(World& world);

}  // namespace sandbox
