/*
 * Fills the sandbox with made-up players and deals them scores for a board. SeedRivals writes
 * their user records to the store, while RivalResults stores nothing and works its list out anew
 * at each call. Both derive a rival's id, handle and avatar from one index, so a result matches
 * the stored user without a lookup.
 */
#include "sandbox/world/Rivals.h"

#include <numeric>

#include "sandbox/games/SampleGames.h"
#include "sandbox/world/Users.h"

namespace sandbox {
namespace {

constexpr int kRivalCount = 150;
// Rivals 0, 5, 10 and so on wear a frame, 30 of the 150.
constexpr int kOneInSoManyHasAFrame = 5;

// The two counts share no factor, so no pair comes twice.
constexpr std::array kFirstWords = {"pixel", "nova", "tap",   "quick", "blue",  "turbo",  "lucky", "neon", "mega",
                                    "star",  "zig",  "sunny", "retro", "hyper", "cosmic", "tiny",  "wild"};
// 17 first words and 11 second words give 187 different pairs, which must stay at least
// kRivalCount. Rival 20 takes words 3 and 9: "quickninja".
constexpr std::array kSecondWords = {"pilot", "_77",   "dancer", "fox",   "moon", "panda",
                                     ".jet",  "otter", "_ace",   "ninja", "bee"};

std::string IdOf(int rival) {
    return "r" + std::to_string(rival + 1);
}

std::string HandleOf(int rival) {
    return std::string(kFirstWords[rival % kFirstWords.size()]) + kSecondWords[rival % kSecondWords.size()];
}

std::string AvatarOf(const World& world, int rival) {
    return world.StorageUrl("avatar-" + std::to_string(rival) + ".png");
}

}  // namespace

void SeedRivals(World& world) {
    const Json& frames = world.Content().at("frames");
    const Time now = world.Now();
    Json user = BlankUser("", "", now);
    for (int rival = 0; rival < kRivalCount; ++rival) {
        user["_id"] = IdOf(rival);
        user["url"] = "/users/" + IdOf(rival);
        user["handle"] = HandleOf(rival);
        user["image_url"] = AvatarOf(world, rival);
        user["created_at"] = FormatTime(now - std::chrono::days(10 + rival));
        // The same object serves all rivals, so the frame of the one before must go first.
        user.erase("active_frame");
        if (rival % kOneInSoManyHasAFrame == 0) {
            // Rival 10 takes frame 2, starting over when the frames run out; the list must not be
            // empty.
            const std::string frame = frames.at(rival / kOneInSoManyHasAFrame % frames.size());
            user["active_frame"]["href"] = "/assets/" + frame;
        }
        world.store.Put("users", user);
    }
}

std::vector<RivalResult> RivalResults(const World& world, const std::string& board, const SampleGame& game, int count) {
    // Seeding from the board's name makes the shuffle and the scores below repeat, so the order of
    // the draws matters too.
    std::mt19937 random(std::hash<std::string>()(board));
    std::vector<int> rivals(kRivalCount);
    std::iota(rivals.begin(), rivals.end(), 0);
    std::ranges::shuffle(rivals, random);
    // Asking for more than 150 gives all 150.
    rivals.resize(std::min(count, kRivalCount));

    std::vector<RivalResult> results;
    for (const int rival : rivals) {
        // The power pulls scores down: a middle draw of 0.5 becomes about 0.33, so a range of 100
        // to 1100 gives 429.
        const double skill = std::pow(std::uniform_real_distribution()(random), 1.6);
        const int score = static_cast<int>(std::lerp(game.weakScore, game.strongScore, skill));
        results.push_back({IdOf(rival), HandleOf(rival), AvatarOf(world, rival), score});
    }
    // The results are in shuffled order, not sorted by score.
    return results;
}

}  // namespace sandbox
