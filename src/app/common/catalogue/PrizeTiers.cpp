/*
 * Turns prize tiers into one entry per place, in two passes. The first appends the places of each
 * tier in turn and adds up what is spoken for; the second fills in the shares, which are known
 * only once all tiers have been read.
 */
#include "app/common/catalogue/PrizeTiers.h"

#include <array>

namespace zelto {
namespace {

/// One for each tier; the last serves all further ones.
constexpr std::array tierColors = {Color::Hex(0x7ED321), Color::Hex(0x00B8D4), Color::Hex(0xFF0058),
                                   Color::Hex(0x5856D6)};

/// Far more than any board shows; it keeps a wild segment from exhausting memory.
constexpr std::int64_t kMostPlaces = 100'000;

}  // namespace

std::vector<PlacePrize> PrizesByPlace(const Json& tiers, int competitionPrize) {
    std::vector<PlacePrize> prizes;
    float spokenFor = 0;
    std::int64_t sharers = 0;
    std::size_t tierIndex = 0;
    for (const Json& tier : tiers.Items()) {
        const Color color = tierColors[std::min(tierIndex++, tierColors.size() - 1)];
        const std::string type = tier["value_type"].AsString();
        const float value = tier["value"].AsFloat();
        const std::int64_t start = tier["segment"][0].AsInt();
        // The segment's end is exclusive: [1, 3] gives two places. A reversed segment gives none,
        // and the limit holds for all tiers together.
        const auto places =
            std::clamp<std::int64_t>(tier["segment"][1].AsInt() - start, 0, kMostPlaces - std::ssize(prizes));
        if (type == "fixed") {
            prizes.insert(prizes.end(), places, {value, color});
            spokenFor += value * places;
        } else if (type == "percentage") {
            // Zero marks a place whose share the second pass works out.
            prizes.insert(prizes.end(), places, {0, color});
            spokenFor += value * start;
            sharers += places;
        }
    }
    for (PlacePrize& prize : prizes) {
        // With a prize of 160, fixed tiers of 50 on [0, 1] and 20 on [1, 3], and a percentage tier
        // of value 0 on [3, 10], 90 is spoken for and seven places get 10 each.
        if (sharers > 0 && prize.dollars == 0) prize.dollars = (competitionPrize - spokenFor) / sharers;
    }
    return prizes;
}

}  // namespace zelto
