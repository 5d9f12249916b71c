#include "sandbox/games/SampleGames.h"

#include <stdexcept>

namespace sandbox {
namespace {

std::string EmptyProject() {
    return R"({"Starting Scene": "Main", "Scenes": [{"Scene Name": "Main"}]})";
}

}  // namespace

const std::vector<SampleGame>& SampleGames() {
    static const std::vector<SampleGame> games = {
        {.id = "cloud-hopper",
         .name = "Cloud Hopper",
         .description = "Bounce from cloud to cloud, all the way up.",
         .instructions = "Jump from cloud to cloud. The higher you climb, the more you score.",
         .ranking = Ranking::HighestScore,
         .weakScore = 150,
         .strongScore = 2400,
         .cover = "cover-cloud-hopper.png",
         .project = EmptyProject},
        {.id = "brick-storm",
         .name = "Brick Storm",
         .description = "One ball, one paddle and a wall that has to go.",
         .instructions = "Drag the paddle to keep the ball in play. Every brick counts.",
         .ranking = Ranking::HighestScore,
         .weakScore = 100,
         .strongScore = 1800,
         .cover = "cover-brick-storm.png",
         .project = EmptyProject},
        {.id = "star-drift",
         .name = "Star Drift",
         .description = "Thread your rocket through the asteroid belt.",
         .instructions = "Steer clear of the rocks and pick up the stars.",
         .ranking = Ranking::HighestScore,
         .weakScore = 100,
         .strongScore = 2000,
         .cover = "cover-star-drift.png",
         .project = EmptyProject},
        {.id = "tower-topple",
         .name = "Tower Topple",
         .description = "Swing, smash and watch it all come down.",
         .instructions = "Pull back the ball and let go. Knock down all you can.",
         .ranking = Ranking::HighestScore,
         .weakScore = 100,
         .strongScore = 1500,
         .cover = "cover-tower-topple.png",
         .project = EmptyProject},
        {.id = "quick-tap",
         .name = "Quick Tap",
         .description = "You against the clock. The lowest time wins.",
         .instructions = "Tap every target as fast as you can.",
         .ranking = Ranking::LowestTime,
         .weakScore = 58,
         .strongScore = 14,
         .cover = "cover-quick-tap.png",
         .project = EmptyProject},
    };
    return games;
}

const SampleGame& FindSampleGame(const std::string& id) {
    for (const SampleGame& game : SampleGames()) {
        if (game.id == id) return game;
    }
    throw std::out_of_range("no sample game is called " + id);
}

}  // namespace sandbox
