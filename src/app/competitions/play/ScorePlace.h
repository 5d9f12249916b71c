#pragma once

#include <array>

namespace zelto {

/// From this place on, a run is a contender for the prizes.
inline constexpr int kContenderPlace = 80;

/// The share of players, in steps of 10 % from 0 to 90, that `score` matches or beats. `positions` are the scores at
/// the nine deciles; nine zeros stand for an empty board, on which anything leads.
int CalculatePlace(std::array<int, 9> positions, float score, bool lowestWins);

}  // namespace zelto
