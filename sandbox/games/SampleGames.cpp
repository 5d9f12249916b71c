#include "sandbox/games/SampleGames.h"

#include <stdexcept>

#include "sandbox/games/Projects.h"

namespace sandbox {
namespace {

/// The assets with those keys, and those that the kits use. An id is its key without the extension.
std::vector<GameAsset> Assets(std::vector<std::string> keys) {
    keys.insert(keys.end(),
                {"kit-banner.png", "kit-hint.png", "kit-ring.png", "kit-flash.png", "kit-points.png", "kit-clock.png",
                 "kit-stars.png", "pickup-common.png", "pickup-rare.png", "pickup-epic.png", "pickup-legendary.png"});
    std::vector<GameAsset> assets;
    for (const std::string& key : keys) {
        const char* type = key.ends_with(".png") ? "image" : key.ends_with(".gif") ? "gif" : "sound";
        assets.push_back({key.substr(0, key.rfind('.')), type, key});
    }
    return assets;
}

}  // namespace

const std::vector<SampleGame>& SampleGames() {
    static const std::vector<SampleGame> games = {
        {.id = "cloud-hopper",
         .name = "Cloud Hopper",
         .description = "Bounce from cloud to cloud, all the way up.",
         .instructions = "Hold and slide to steer from cloud to cloud. The higher you climb, the more you score.",
         .ranking = Ranking::HighestScore,
         .weakScore = 250,
         .strongScore = 2500,
         // 20 points a metre of climb: the top cloud stands 108.3 m above the first rung and its hop rises 1.8 m,
         // and a throw back into view lifts the climber at most a quarter of a metre higher, once in every 2 s of
         // the 45. That is at most 116 m, or 2320 points, and the 33 collectibles on the course are 1725 more.
         .bestScore = 4500,
         .cover = "cover-cloud-hopper.png",
         .project = games::CloudHopper,
         .assets = Assets({"hopper-hero.gif", "hopper-sky.png", "hopper-sun.png", "hopper-hills.png",
                           "hopper-cloud.png", "hopper-spring.png", "hopper-storm.png", "musicsky.ogg"})},
        {.id = "brick-storm",
         .name = "Brick Storm",
         .description = "One ball, one paddle and a wall that has to go.",
         .instructions = "Drag the paddle to keep the ball in play. Every brick counts.",
         .ranking = Ranking::HighestScore,
         .weakScore = 450,
         .strongScore = 3200,
         // A brick is worth at most 30, a cleared wall of 35 adds 250, and every fourth brick deals a collectible,
         // worth 25 after the first 26 deals. Taking ten bricks a second for the 60 s, with all three balls and far
         // beyond the best players: 600 bricks are 18000, 17 walls 4250 and 150 collectibles at most 4475.
         .bestScore = 27000,
         .cover = "cover-brick-storm.png",
         .project = games::BrickStorm,
         .assets =
             Assets({"brick-back.png", "brick-brick.png", "brick-ball.png", "brick-paddle.png", "musicneon.ogg"})},
        {.id = "star-drift",
         .name = "Star Drift",
         .description = "Thread your rocket through the asteroid belt.",
         .instructions =
             "Hold and slide to fly. Steer clear of the rocks and pick up the stars. Blue pearls mend your shield.",
         .ranking = Ranking::HighestScore,
         .weakScore = 400,
         .strongScore = 2000,
         // 15 points for each of the 60 seconds, and a collectible every 2.4 s: 26 deals at most, four of them
         // rare (75), two epic (150), one legendary (300) and nineteen common (25), which make 1375.
         .bestScore = 2300,
         .cover = "cover-star-drift.png",
         .project = games::StarDrift,
         .assets = Assets({"drift-rocket.gif", "drift-back.png", "drift-planet.png", "drift-rock.png",
                           "drift-saucer.png", "drift-shield.png", "drift-bubble.png", "musicspace.ogg"})},
        {.id = "tower-topple",
         .name = "Tower Topple",
         .description = "Aim, smash and watch it all come down.",
         .instructions = "Pull back the ball and let go. Knock all you can into the water.",
         .ranking = Ranking::HighestScore,
         .weakScore = 600,
         .strongScore = 4600,
         // A tower comes no sooner than a second after the last one fell, so 60 at most. The five towers' blocks,
         // kegs, commons and clearing bonus are worth 2585 a round, and the prizes of the first round 675 more:
         // twelve rounds make 31695.
         .bestScore = 32000,
         .cover = "cover-tower-topple.png",
         .project = games::TowerTopple,
         .assets = Assets({"tower-back.png", "tower-plinth.png", "tower-sling.png", "tower-ball.png",
                           "tower-wrecker.png", "tower-post.png", "tower-beam.png", "tower-crate.png", "tower-roof.png",
                           "tower-keg.png", "musicdusk.ogg"})},
        {.id = "quick-tap",
         .name = "Quick Tap",
         .description = "You against the clock. The lowest time wins.",
         .instructions = "Tap the numbers in order, as fast as you can. A wrong tap costs a second.",
         .ranking = Ranking::LowestTime,
         .weakScore = 58,
         .strongScore = 21,
         // 36 right taps, one a frame at most, and a quarter of a second between boards: over a second at 60 frames
         // a second. Boards on which the lowest wins leave out a time of 0 in any case.
         .bestScore = 1,
         .cover = "cover-quick-tap.png",
         .project = games::QuickTap,
         .assets = Assets({"tap-back.png", "tap-lock.png", "musicrush.ogg"})},
    };
    return games;
}

bool CanReach(const SampleGame& game, long long score) {
    return score >= 0 && (game.ranking == Ranking::LowestTime ? score >= game.bestScore : score <= game.bestScore);
}

const SampleGame& FindSampleGame(const std::string& id) {
    for (const SampleGame& game : SampleGames()) {
        if (game.id == id) return game;
    }
    throw std::out_of_range("no sample game is called " + id);
}

}  // namespace sandbox
