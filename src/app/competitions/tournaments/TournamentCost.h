#pragma once

#include <string>

#include "platform/core/Json.h"

/// What an official run of a tournament costs: its "cost", an array of "currency" and "amount".
namespace zelto::TournamentCost {

bool UserHaveCurrency(const std::string& currencyName, int needCount);
/// Whether the player holds every part of the cost.
bool CanPay(const Json& tournament);
/// False for what is shown without an amount: souvenirs, prizes, boxes and the stage unlock.
bool IsCounted(const std::string& currency);

}  // namespace zelto::TournamentCost
