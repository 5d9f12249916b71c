/*
 * Maps a place to its prize tier and chooses the tier's icon, by position for the first three
 * tiers and by the currencies paid for the rest.
 */
#include "app/competitions/leaderboards/TierPrizes.h"

#include <algorithm>

#include "content/library/ResourceManager.h"
#include "server/backend/GamesparksCurrencyHelper.h"

namespace zelto::TierPrizes {
namespace {

constexpr const char* kBoxKeys[] = {"prize-box-black", "prize-box-purple", "prize-box-gold"};
constexpr std::pair<std::string_view, std::string_view> kCurrencySuffixes[] = {
    {GamesparksCurrencyHelper::kGemCode, "-gems"},
    {GamesparksCurrencyHelper::kTokenCode, "-coins"},
    {GamesparksCurrencyHelper::kTicketCode, "-tickets"}};

bool Pays(const Json& rewards, std::string_view currency) {
    return std::ranges::any_of(rewards.Items(),
                               [&](const Json& reward) { return reward["currency"].AsString() == currency; });
}

}  // namespace

// Both ends of a tier's range count. With tiers 1 to 1 and 2 to 5, place 3 is found at position 1,
// so the result carries number 2 and the icon of prize-box-purple.
std::optional<TierInfo> GetTierInfo(int place, const Json& tiersJson) {
    int position = 0;
    for (const Json& tier : tiersJson.Items()) {
        if (tier["tierStart"].AsInt() <= place && place <= tier["tierEnd"].AsInt()) {
            return TierInfo{position + 1, GetTierIcon(position, tier["reward"])};
        }
        ++position;
    }
    return std::nullopt;
}

SpritePtr GetTierIcon(int tierNumber, const Json& rewards) {
    return ResourceManager::GetTierPrizeIconSprite(GetTierIconKey(tierNumber, rewards));
}

// Suffixes follow the order of kCurrencySuffixes, not of the rewards: a fourth tier paying tickets
// and gems gives prize-gems-tickets. Other currencies add nothing, which can leave plain prize.
std::string GetTierIconKey(int tierNumber, const Json& rewards) {
    if (tierNumber >= 0 && tierNumber < std::ssize(kBoxKeys)) return kBoxKeys[tierNumber];
    std::string key = "prize";
    for (const auto& [currency, suffix] : kCurrencySuffixes) {
        if (Pays(rewards, currency)) key += suffix;
    }
    return key;
}

}  // namespace zelto::TierPrizes
