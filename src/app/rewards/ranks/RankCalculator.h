#pragma once

#include <optional>
#include <string>

#include "platform/core/Event.h"
#include "platform/scene/Task.h"

/// A player's badge rank: a word that grows with the number of different competitions they took part in.
namespace zelto::RankCalculator {

inline constexpr const char* BRONZE_RANK = "bronze";
inline constexpr const char* SILVER_RANK = "silver";
inline constexpr const char* GOLD_RANK = "gold";
inline constexpr const char* DIAMOND_RANK = "diamond";
inline constexpr const char* MASTER_RANK = "master";
inline constexpr const char* GRANDMASTER_RANK = "grand_master";
inline constexpr const char* GOAT_RANK = "goat";

/// Raised by `ComputeRank`, with the player's href and the rank.
Event<const std::string&, const std::string&>& OnRankUpdated();

std::string ComputeRank(const std::string& userHref, int competitionsCompleted);

/// The number of different competitions among the player's newest scores; none when the request fails.
Task<std::optional<int>> GetUserCompetitionCompleted(std::string userHref);

/// Cached for the life of the process, and at most four are looked up at a time.
/// A failed lookup answers bronze, which is not cached.
Task<std::string> GetUserRankAsync(std::string userHref);

/// Stores a rank on the server and, whatever the reply, in the signed-in user's record.
Task<> SetUserRank(std::string userHref, std::string rank);
/// Counts the signed-in user's competitions afresh and stores the rank.
Task<> UpdateCurrentUserRank();

}  // namespace zelto::RankCalculator
