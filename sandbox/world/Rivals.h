#pragma once

#include "sandbox/world/World.h"

namespace sandbox {

struct SampleGame;

/// One of the made-up players who fill the boards, with a score on one of them.
struct RivalResult {
    std::string id;
    std::string handle;
    std::string avatarUrl;
    int score;
};

void SeedRivals(World& world);

/// The results of `count` different rivals within the game's usual range, most of them modest. The same `board` gives
/// the same results.
std::vector<RivalResult> RivalResults(const World& world, const std::string& board, const SampleGame& game, int count);

}  // namespace sandbox
