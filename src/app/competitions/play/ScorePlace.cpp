/*
 * Ranks a score by walking the nine decile scores from the best down to the first one it matches
 * or beats.
 */
#include "app/competitions/play/ScorePlace.h"

#include <algorithm>
#include <functional>

namespace zelto {

int CalculatePlace(std::array<int, 9> positions, float score, bool lowestWins) {
    constexpr int kStep = 10;
    const bool isEmptyBoard = positions == decltype(positions){};
    // The loop starts at the end, so the best must come last. Among 10 to 90, a score of 45 gives
    // 40, or 50 when the lowest wins.
    if (lowestWins) std::ranges::sort(positions, std::greater());
    for (int index = std::ssize(positions) - 1; index >= 0; --index) {
        const auto position = static_cast<float>(positions[index]);
        if (isEmptyBoard || (lowestWins ? score <= position : score >= position)) return (index + 1) * kStep;
    }
    return 0;
}

}  // namespace zelto
