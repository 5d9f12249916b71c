#pragma once

#include <string>

#include "app/competitions/leaderboards/ArcadeBoard.h"

namespace zelto {

/// A tournament's board: the places with their prize tiers, and the player's own entry.
class ArcadeTournamentLeaderboardScreen final : public ArcadeBoard {
public:
    static void Describe(Fields<ArcadeTournamentLeaderboardScreen>& layout);

    /// Opens the window with the data of a `GamesparksManager::GetTournamentLeaderboard` reply, unless that is empty.
    /// `tiers` is the tournament's "tiers" array.
    void ShowArcadeLeaderboard(std::string ref, std::string name, const std::string& jsString, Json tiers);
    void OnButtonBackClicked();
    void OnButtonPrizeTiersClicked();

private:
    Ref<ArcadeLeaderboardItem> playerItem;

    std::string tournamentRef;
    std::string gameName;
    Json tiersJson;
};

}  // namespace zelto
