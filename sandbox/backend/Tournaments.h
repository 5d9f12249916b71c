#pragma once

#include "sandbox/backend/Player.h"

namespace sandbox {

/// Opens the first round of every tournament that has none yet, and puts up the banners.
void SeedTournaments(World& world);
/// Opens a next round for each that has ended, and pays the tiers of those whose grace is over.
void TurnTournaments(World& world);

Json GetTournamentsAndBanners(Player& player, const Json& attributes);
Json GetTournamentLeaderboard(Player& player, const Json& attributes);
Json PlayTournament(Player& player, const Json& attributes);
Json SendTournamentScore(Player& player, const Json& attributes);
Json SendPracticeScore(Player& player, const Json& attributes);

}  // namespace sandbox
