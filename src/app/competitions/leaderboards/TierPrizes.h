#pragma once

#include <optional>
#include <string>

#include "platform/core/Json.h"
#include "platform/graphics/Sprite.h"

/// The prize tiers of a tournament: an array of "tierStart", "tierEnd" and "reward", the best tier first.
namespace zelto::TierPrizes {

struct TierInfo {
    int number = 0;  ///< From 1.
    SpritePtr icon;
};

/// The first tier that holds the place.
std::optional<TierInfo> GetTierInfo(int place, const Json& tiersJson);
/// `tierNumber` counts from 0. The first three tiers have a box each; the others picture their `rewards`.
SpritePtr GetTierIcon(int tierNumber, const Json& rewards);
std::string GetTierIconKey(int tierNumber, const Json& rewards);

}  // namespace zelto::TierPrizes
