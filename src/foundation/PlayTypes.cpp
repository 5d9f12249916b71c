/*
 * Turns a play type into its name with a switch that has no default, so compilers can warn of an
 * enumerator without a case.
 */
#include "foundation/PlayTypes.h"

namespace zelto {

std::string NameOf(PlayTypes type) {
    switch (type) {
        case PlayTypes::Practice: return "Practice";
        case PlayTypes::Official: return "Official";
        case PlayTypes::PastGame: return "PastGame";
        case PlayTypes::Arcade: return "Arcade";
        case PlayTypes::ArcadeTournament_Practice: return "ArcadeTournament_Practice";
        case PlayTypes::ArcadeTournament_Official: return "ArcadeTournament_Official";
    }
    // A value outside the enumerators, such as a cast 9, gives "9".
    return std::to_string(static_cast<int>(type));
}

}  // namespace zelto
