#pragma once

#include "app/lobby/tiles/TileTab.h"

namespace zelto {

/// The stages of the player's current mission.
class ArcadeTab final : public TileTab {
public:
    void ScrollToCurrentStage() {}

private:
    void BuildTiles() override {}
};

}  // namespace zelto
