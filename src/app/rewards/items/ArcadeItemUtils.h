#pragma once

#include <string>
#include <string_view>

/// The item codes by which the arcade's costs, rewards and inventory name what they give. Case counts.
namespace zelto::ArcadeItemUtils {

bool IsPrize(std::string_view item);
bool IsSouvenir(std::string_view item);
bool IsUnlockStage(std::string_view item);
/// A reward that is no item, and so gets no row.
bool IsMessage(std::string_view item);
/// False for what is shown without an amount: prizes, souvenirs, boxes and the stage unlock.
bool ShouldRewardItemShowValue(std::string_view item);

/// The name of a souvenir, or of one of a stage's collectibles, in the player's language.
std::string GetLocalizedName(const std::string& item);

/// The fixed English word for a currency, box, collectible or the stage unlock; empty for any other code.
std::string GetCurrencyName(std::string_view item);

/// A collectible's place in a stage's list, from common (0) to legendary (3); 0 for any other code.
int Currency2CollectbilesIndex(std::string_view currency);

}  // namespace zelto::ArcadeItemUtils
