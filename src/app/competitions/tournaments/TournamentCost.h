#pragma once

#include "platform/core/Json.h"

/// What an official run of a tournament costs: its "cost", an array of "currency" and "amount".
namespace zelto::TournamentCost {

/// Whether the player holds every part of the cost.
bool CanPay(const Json& tournament);

}  // namespace zelto::TournamentCost
