#pragma once

#include <functional>
#include <string>
#include <vector>

namespace sandbox {

enum class Ranking { HighestScore, LowestTime };

/// A picture, animation or sound that a project names by its id.
struct GameAsset {
    std::string id;    ///< Unique among all games. A sound's has no hyphen.
    std::string type;  ///< "image", "gif" or "sound".
    std::string key;   ///< Its key in the bucket, which `Art` knows.
};

struct SampleGame {
    std::string id;
    std::string name;
    std::string description;
    std::string instructions;
    Ranking ranking;
    int weakScore;  ///< The seeded rivals score between these two.
    int strongScore;
    /// The best that a run can make: the most points, or for `LowestTime` the fewest seconds. How each is reached is
    /// told beside it.
    int bestScore;
    std::string cover;                     ///< A key in the bucket.
    std::function<std::string()> project;  ///< Builds the project's JSON text; called when the game is first fetched.
    std::vector<GameAsset> assets;
};

const std::vector<SampleGame>& SampleGames();
/// Throws for an unknown id.
const SampleGame& FindSampleGame(const std::string& id);
/// Whether a run of the game can make that score: one of 0 or more and no better than its best.
bool CanReach(const SampleGame& game, long long score);

}  // namespace sandbox
