#pragma once

#include <string>

namespace zelto {

/// How a run is played. It chooses the pre-play window, the score window and the lobby tab that opens afterwards.
enum class PlayTypes {
    Practice = 0,
    Official = 1,  ///< The score goes to the competition's leaderboard.
    PastGame = 2,  ///< A past game from the for-fun tile; no score is sent.
    Arcade = 3,
    ArcadeTournament_Practice = 4,
    ArcadeTournament_Official = 5,
};

/// The enumerator's name, as analytics reports it.
std::string NameOf(PlayTypes type);

}  // namespace zelto
