#pragma once

#include "sandbox/backend/Player.h"

namespace sandbox {

/// The leaderboard of an arcade stage or a tournament. The highest score leads; of equal ones the earlier.
class Board {
public:
    /// `source` is the stage or tournament: its "wexorID" and "rivals" fill the board when it is first used, and its
    /// "leaderboardType" says whether a player's runs add up.
    Board(World& world, std::string name, const Json& source);

    /// Gives the player's rows on all boards the "userName" and "avatarUrl" of `profile`.
    static void ShowAs(Player& player, const Json& profile);

    /// Counts a run. Guests are not listed.
    void Record(const Player& player, int score);
    /// The place, from 1, that the player would hold if the run counted.
    int PlaceWith(const Player& player, int score) const;
    /// The ids of the players, best first.
    std::vector<std::string> Ranking() const;
    /// The reply to a leaderboard event.
    Json Show(const Player& viewer) const;

private:
    Query Rows() const;
    std::optional<Json> RowOf(const Player& player) const;
    int ScoreWith(const Player& player, int score) const;
    void PutRow(const std::string& playerId, const Json& userName, const Json& avatarUrl, int score);

    World& world;
    std::string name;
    bool cumulative;
};

}  // namespace sandbox
