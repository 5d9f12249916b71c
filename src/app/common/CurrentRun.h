#pragma once

#include <string>

#include "foundation/LobbyTileTypes.h"
#include "foundation/PlayTypes.h"
#include "server/records/ApiDataWexor.h"

/// What the windows of the play scene ask about the run in hand.
namespace zelto::CurrentRun {

PlayTypes PlayType();
inline bool Is(PlayTypes type) {
    return PlayType() == type;
}
/// A stage or a tournament, as opposed to a competition.
bool IsOnArcadeTrack();
/// The kind of the tile that it was started from.
LobbyTileTypes TileType();

/// Throws before the game is in hand.
const ZeltoBuilder::ApiDataWexor& Game();
/// With its tags, as analytics identifies the game.
inline const std::string& GameName() {
    return Game().header.name;
}

/// The extra lives that the score windows ask for submitting a practice score as official.
int GetCorrectSubmitCost();

// Analytics
void ReportOfficialRun();
void ReportLivesUsed(int count);

}  // namespace zelto::CurrentRun
