#pragma once

#include <string>

#include "platform/core/Json.h"

namespace zelto::ZeltoBuilder {

/// How a game's leaderboard counts and sorts.
struct ApiLeaderboardHeader {
    static constexpr const char* TYPE_SCORE = "score";
    static constexpr const char* TYPE_TIME = "time";
    static constexpr const char* SORT_ASC = "asc";
    static constexpr const char* SORT_DESC = "desc";

    std::string leaderboardType = TYPE_SCORE;
    std::string leaderboardSorting = SORT_ASC;
    std::string leaderboardPrefix = "Points";

    /// Reads a game object. A missing key gives an empty text, not the default, so such a game sorts descending.
    static ApiLeaderboardHeader Create(const Json& jsonData);

    void SaveHeader(std::string type, std::string sorting, std::string prefix);
    /// True when the lowest value wins.
    bool IsAscending() const { return leaderboardSorting == SORT_ASC; }

    bool operator==(const ApiLeaderboardHeader&) const = default;
};

}  // namespace zelto::ZeltoBuilder
