#pragma once

#include <string>

namespace zelto {

/// The kind of a lobby or store tile, taken from a competition's first tag. It travels with a run.
/// The values 7 to 9 have no name: they stand for store tags that get no tile.
enum class LobbyTileTypes {
    Normal = 0,
    SubOnly = 1,
    Promo = 2,
    FirstTime = 3,       ///< Changes the cost of submitting a practice score as official.
    Just4Fun = 4,        ///< Plays past games.
    NormalNoSubmit = 5,  ///< Practice scores may not be submitted as official.
    Banner = 6,
    InternalStore = 10,    ///< Bought with in-game currency.
    SubOnlyNoSubmit = 11,  ///< What 11 means in the feed.
    Box = 11,              ///< What 11 means in the store: a mystery box.
};

/// The enumerator's name, as analytics reports it. Runs start from the feed, so 11 is "SubOnlyNoSubmit".
std::string NameOf(LobbyTileTypes type);

}  // namespace zelto
