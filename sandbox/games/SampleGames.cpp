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
         .cover = "cover-quick-tap.png",
         .project = games::QuickTap,
         .assets = Assets({"tap-back.png", "tap-lock.png", "musicrush.ogg"})},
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
