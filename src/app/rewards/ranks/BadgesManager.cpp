/*
 * Maps a rank word to its colour, name and pictures. Colours and names come from a fixed table,
 * while pictures are loaded by path and kept in `badgesAssets` until `ClearAssets`.
 */
#include "app/rewards/ranks/BadgesManager.h"

#include "app/rewards/ranks/RankCalculator.h"
#include "platform/core/Services.h"

namespace zelto {
namespace {

using namespace RankCalculator;

constexpr const char* kUnknownRank = "unknow";

struct Look {
    std::string_view rank;
    Color color;
    const char* name;
};

// Bronze must stay first, because `LookOf` falls back to the first entry. The empty word has its
// own entry so that it doesn't count as bronze.
constexpr Look kLooks[] = {
    {BRONZE_RANK, {0.42f, 0.8f, 0, 1}, "BRONZE"},
    {SILVER_RANK, {0.027f, 0.77f, 0.89f, 1}, "SILVER"},
    {GOLD_RANK, {1, 0.65f, 0.13f, 1}, "GOLD"},
    {DIAMOND_RANK, {0.44f, 0.3f, 0.89f, 1}, "DIAMOND"},
    {MASTER_RANK, {0.98f, 0.098f, 0.42f, 1}, "MASTER"},
    {GRANDMASTER_RANK, {0.27f, 0.27f, 0.27f, 1}, "GRAND MASTER"},
    {GOAT_RANK, {0.27f, 0.27f, 0.27f, 1}, "G.O.A.T"},
    {kUnknownRank, Color::Clear(), "UNKNOW"},
    {"", Color::Clear(), "UNKNOW"},
};

const Look& LookOf(std::string_view rank) {
    const auto found = std::ranges::find(kLooks, rank, &Look::rank);
    return found == std::end(kLooks) ? kLooks[0] : *found;
}

}  // namespace

BadgesManager& BadgesManager::I() {
    return Service<BadgesManager>();
}

SpritePtr BadgesManager::GetRankBadge(const std::string& id) {
    return GetRankPicture(id, "");
}

SpritePtr BadgesManager::GetRankTopBanner(const std::string& id) {
    return GetRankPicture(id, "_ban");
}

Color BadgesManager::GetRankBadgeColor(const std::string& id) {
    return LookOf(id).color;
}

std::string BadgesManager::GetRankBadgeName(const std::string& id) {
    return LookOf(id).name;
}

SpritePtr BadgesManager::GetAsset(const std::string& id) {
    if (const auto known = badgesAssets.find(id); known != badgesAssets.end()) return known->second;
    const SpritePtr builtIn = Sprite::Load(id);
    // Only a picture that was found is stored; a missing one is looked for again at the next call.
    return builtIn ? badgesAssets[id] = builtIn->Copy() : nullptr;
}

SpritePtr BadgesManager::GetRankPicture(const std::string& id, const std::string& suffix) {
    const std::string folder = "Badges/Ranks/";
    // For "gold" and "_ban" this tries "Badges/Ranks/gold_ban", then "Badges/Ranks/unknow_ban".
    // The result is null only if both are missing.
    const SpritePtr picture = GetAsset(folder + id + suffix);
    return picture ? picture : GetAsset(folder + kUnknownRank + suffix);
}

}  // namespace zelto
