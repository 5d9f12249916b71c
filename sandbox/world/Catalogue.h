#pragma once

#include "sandbox/world/World.h"

namespace sandbox {

/// The game record of a tile of data/world.json, listed from `start` to `end`; not stored.
Json TileRecord(const World& world, const std::string& id, const Json& tile, Time start, Time end);
/// Shows `game` in the place of `tile`, on the tab of the tile's environment.
void Place(World& world, const Json& tile, const Json& game);

/// Stores what follows from the data files alone: the sample games and their assets, the frames, the lasting tiles.
void PublishCatalogue(World& world);

}  // namespace sandbox
