/*
 * Gives a tile type its name as text, and a value without a name its number.
 */
#include "foundation/LobbyTileTypes.h"

namespace zelto {

std::string NameOf(LobbyTileTypes type) {
    switch (type) {
        case LobbyTileTypes::Normal: return "Normal";
        case LobbyTileTypes::SubOnly: return "SubOnly";
        case LobbyTileTypes::Promo: return "Promo";
        case LobbyTileTypes::FirstTime: return "FirstTime";
        case LobbyTileTypes::Just4Fun: return "Just4Fun";
        case LobbyTileTypes::NormalNoSubmit: return "NormalNoSubmit";
        case LobbyTileTypes::Banner: return "Banner";
        case LobbyTileTypes::InternalStore: return "InternalStore";
        case LobbyTileTypes::SubOnlyNoSubmit: return "SubOnlyNoSubmit";
    }
    // Reached by values such as 7, which gives "7". Box needs no case, since it equals
    // SubOnlyNoSubmit and a second label for 11 would not compile.
    return std::to_string(static_cast<int>(type));
}

}  // namespace zelto
