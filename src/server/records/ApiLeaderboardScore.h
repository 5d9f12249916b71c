#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Json.h"

namespace zelto::ZeltoBuilder {

/// One entry of a leaderboard.
struct ApiLeaderboardScore {
    std::string userName;
    std::string userHref;
    float value = 0;
    bool hidden = false;
    DateTime updated_at = DateTime::UtcNow();

    /// None when the entry's time is unreadable.
    static std::optional<ApiLeaderboardScore> Create(const Json& jsonData);
    /// The entries of a collection reply; none when one of them is unreadable.
    static std::optional<std::vector<ApiLeaderboardScore>> Create(const std::string& jsonString);

    /// Orderings for `std::stable_sort`: true when `x` comes before `y`. Of equal values the earlier comes first,
    /// and not-a-number is lower than every number.
    static bool CopmareScoresAsc(const ApiLeaderboardScore& x, const ApiLeaderboardScore& y);
    static bool CopmareScoresDesc(const ApiLeaderboardScore& x, const ApiLeaderboardScore& y);
};

}  // namespace zelto::ZeltoBuilder
