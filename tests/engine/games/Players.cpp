/*
 * Plays the sample games by script: a player sees the scene once a frame and answers with a place
 * to hold the mouse, or with nothing for a released button. Climb and Dodge judge by the present
 * scene alone. The others keep a frame counter inside their closure, so their timing holds only if
 * they are called exactly once a frame.
 */
#include "engine/games/Players.h"

#include <map>

#include "engine/core/WBaseBehavior.h"
#include "engine/core/WBaseEnviromentManager.h"
#include "engine/core/WSceneObject.h"

namespace zelto {
namespace {

using Game = WBaseEnviromentManager;
using Pointer = std::optional<Vec2>;

// The object must exist, as the result of the lookup is used unchecked.
Vec2 PlaceOf(Game& game, std::string_view name) {
    return game.GetObject(name)->GetNode().LocalPosition();
}

/// Of the objects in play whose names start with one of `kinds`.
std::vector<Vec2> Places(Game& game, std::initializer_list<std::string_view> kinds) {
    std::vector<Vec2> places;
    for (WSceneObject* object : game.SceneObjects()) {
        const Vec2 place = object->GetNode().LocalPosition();
        // Objects hidden or more than 10 to the side count as out of play.
        if (std::abs(place.x) > 10 || object->Base().GetBool("Hidden")) continue;
        const std::string& name = object->Base().GetText("Name");
        if (std::ranges::any_of(kinds, [&](std::string_view kind) { return name.starts_with(kind); }))
            places.push_back(place);
    }
    return places;
}

std::vector<Vec2> Collectibles(Game& game) {
    return Places(game, {"Common", "Rare", "Epic", "Legendary"});
}

/// Heads for the highest cloud that this jump can reach.
Pointer Climb(Game& game) {
    const Vec2 hopper = PlaceOf(game, "Hopper");
    const float rise = std::max(game.GetObject("Hopper")->AsSceneObject()->Velocity().y, 0.0f);
    // The height still to be gained is v * v / 2g, less a margin of 0.3: at a rise of 5 that is 25
    // / 19.62 - 0.3, about 0.97. A falling hopper has a rise of 0 and reaches nothing above it.
    const float reach = hopper.y + rise * rise / (2 * 9.81f) - 0.3f;
    Vec2 best(0, -10);
    for (const Vec2 cloud : Places(game, {"Cloud"})) {
        if (cloud.y < reach && cloud.y > best.y) best = cloud;
    }
    for (const Vec2 prize : Collectibles(game)) {
        if (rise > 2.5f && prize.y > hopper.y && prize.y < reach + 0.5f) best = prize;
    }
    return Vec2(best.x, PlaceOf(game, "View").y);
}

/// Stays under whatever is lowest, a little to one side and then the other.
ScriptedPlayer Paddler() {
    return [frame = 0](Game& game) mutable -> Pointer {
        Vec2 lowest(0, 10);
        for (const Vec2 ball : Places(game, {"Ball"})) lowest = ball.y < lowest.y ? ball : lowest;
        for (const Vec2 prize : Collectibles(game)) {
            // Goes for a prize near the paddle's height only while the lowest ball is still above
            // -1.2.
            if (prize.y < -1.8f && prize.y > -2.5f && lowest.y > -1.2f) lowest = prize;
        }
        return Vec2(std::clamp(lowest.x + 0.3f * std::sin(++frame * 0.05f), -1.7f, 1.7f), -2);
    };
}

/// Takes the lane with the least danger and the most to gain.
Pointer Dodge(Game& game) {
    const Vec2 rocket = PlaceOf(game, "Rocket");
    const auto hazards = Places(game, {"Boulder", "Rock", "Stone", "Comet", "Saucer"}), prizes = Collectibles(game);
    const auto nearness = [&](const std::vector<Vec2>& things, float x, float width) {
        float sum = 0;
        for (const Vec2 thing : things) {
            const float ahead = thing.y - rocket.y;
            // The prefix "Rock" matches "Rocket" as well, so the rocket must be kept from fleeing
            // itself. Things less than 0.6 behind still count.
            if (thing != rocket && ahead > -0.6f)
                sum += std::max(0.0f, width - std::abs(thing.x - x)) / (0.5f + ahead * ahead);
        }
        return sum;
    };
    std::map<float, float> lanes;
    for (float x = -1.5f; x < 1.6f; x += 0.25f) {
        // The second term looks halfway between rocket and lane, for hazards met on the way
        // across.
        const float danger = 8 * nearness(hazards, x, 0.75f) + 4 * nearness(hazards, (x + rocket.x) / 2, 0.6f);
        // The cost is the key, so the map's first entry is the best lane. The small last term
        // keeps the rocket from crossing over for little gain.
        lanes[danger - 2 * nearness(prizes, x, 0.6f) + 0.05f * std::abs(x - rocket.x)] = x;
    }
    return Vec2(lanes.begin()->second, -2.4f);
}

/// Shoots every two seconds, with a few pulls in turn.
ScriptedPlayer Slinger() {
    return [frame = 0](Game& game) mutable -> Pointer {
        constexpr Vec2 kPulls[] = {{-0.95f, -0.25f}, {-0.8f, -0.35f}, {-1.1f, -0.2f}, {-0.7f, -0.45f}, {-0.9f, -0.4f}};
        // Counts 50 to 59 hold the pull and 60 lets go. The next hold, from 110, takes the second
        // pull, since 110 / 60 is 1.
        if (++frame % 60 < 50) return std::nullopt;
        return PlaceOf(game, "Sling") + kPulls[frame / 60 % std::size(kPulls)];
    };
}

/// Finds a number in two thirds of a second.
ScriptedPlayer Tapper() {
    return [frame = 0](Game& game) mutable -> Pointer {
        // The button is down for one frame in 20, so each tap is released before the next.
        if (++frame % 20 != 0) return std::nullopt;
        for (int number = 1; number <= 16; ++number) {
            const std::string tile = fmt::format("Tile {}", number);
            if (!game.GetObject(tile)->AsSceneObject()->Base().GetBool("Hidden")) return PlaceOf(game, tile);
        }
        return std::nullopt;
    };
}

}  // namespace

ScriptedPlayer PlayerOf(std::string_view gameId) {
    // The map is built anew in each call, so a player's frame counter starts at 0. An unknown id
    // makes at() throw.
    const std::map<std::string_view, ScriptedPlayer> players = {{"cloud-hopper", Climb},
                                                                {"brick-storm", Paddler()},
                                                                {"star-drift", Dodge},
                                                                {"tower-topple", Slinger()},
                                                                {"quick-tap", Tapper()}};
    return players.at(gameId);
}

}  // namespace zelto
