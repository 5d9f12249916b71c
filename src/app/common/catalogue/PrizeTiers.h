#pragma once

#include <vector>

#include "platform/core/Json.h"
#include "platform/core/Maths.h"

namespace zelto {

/// What one place of a leaderboard wins.
struct PlacePrize {
    float dollars = 0;
    /// The colour of the place's tier.
    Color color;
};

/// Spreads the "tiers" of a prize specification over the places, the first place first.
/// The places of the "percentage" tiers share what the others leave of `competitionPrize`.
std::vector<PlacePrize> PrizesByPlace(const Json& tiers, int competitionPrize);

}  // namespace zelto
