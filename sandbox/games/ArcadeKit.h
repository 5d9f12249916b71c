#pragma once

#include "sandbox/games/GameKit.h"

namespace sandbox::games {

/// The collectibles' models, all of the class "Collectibles".
inline constexpr std::string_view kCommon = "Common", kRare = "Rare", kEpic = "Epic", kLegendary = "Legendary";

/// A game for points against the clock, with the collectibles that the arcade counts.
class ArcadeKit : public GameKit {
public:
    ArcadeKit(const Setup& setup, int seconds);

    Phrase AddPoints(const Value& points) const { return score.Call("Add", points); }
    /// Adds points and shows them where the object `at` is.
    Actions Award(std::string_view at, const Value& points) const;
    /// Takes seconds off the clock.
    Actions Penalty(int seconds);
    /// A condition that holds once for every second of play.
    Phrase EachSecond() const { return ticked.Call("Equal", 1); }

    /// Lets that object pick up collectibles.
    void CollectWith(std::string_view collector);
    Actions PlaceCollectible(std::string_view model, Vec2 place) const;
    /// Makes collectibles fall, in metres a second, until they are out of sight.
    void DropCollectibles(const Value& speed);
    /// Brings out the next collectible where the object `at` is. Every run has the same order, with the best last.
    Actions DealCollectible(std::string_view at) const;

private:
    void AddDisplay(int seconds);
    void AddClock();
    void AddCollectibles();

    Phrase score = Number("Score");
    Phrase secondsLeft;
    Phrase ticked = Number("Ticked");
    Phrase toDeal = Number("To deal");
    Phrase dealer = AddMarker("Dealer");
};

}  // namespace sandbox::games
