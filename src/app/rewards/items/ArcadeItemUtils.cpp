/*
 * Answers questions about item codes in two ways. Kinds such as prizes and souvenirs are told by a
 * word anywhere in the code, while names and indices come from an exact match in kItems.
 */
#include "app/rewards/items/ArcadeItemUtils.h"

#include "content/library/ResourceManager.h"
#include "foundation/Localization.h"
#include "platform/core/Strings.h"
#include "server/backend/GamesparksCurrencyHelper.h"

namespace zelto::ArcadeItemUtils {
namespace {

using namespace GamesparksCurrencyHelper;

struct Item {
    std::string_view code;
    std::string_view word;
    // Entries that give no index have 0, the same as "coll_common".
    int collectibleIndex = 0;
};

constexpr Item kItems[] = {
    {kGemCode, "Gem"},
    {kExtraLifeCode, "EL"},
    {kTokenCode, "Token"},
    {kTicketCode, "Ticket"},
    {kXpCode, "XP"},
    {"box_1", "Gacha Box 1"},
    {"box_2", "Gacha Box 2"},
    {"box_3", "Gacha Box 3"},
    {"coll_common", "Coll Common", 0},
    {"coll_rare", "Coll Rare", 1},
    {"coll_epic", "Coll Epic", 2},
    {"coll_legendary", "Coll Legendary", 3},
    {"unlock_stage", "Unlock Stage"},
};

// An unknown code gives an empty Item, so callers get an empty word and index 0 and need no check
// of their own.
Item Find(std::string_view code) {
    const auto found = std::ranges::find(kItems, code, &Item::code);
    return found == std::end(kItems) ? Item{} : *found;
}

}  // namespace

bool IsPrize(std::string_view item) {
    return Strings::Contains(item, "prize");
}

bool IsSouvenir(std::string_view item) {
    return Strings::Contains(item, "souvenir");
}

bool IsUnlockStage(std::string_view item) {
    return Strings::Contains(item, "unlock_stage");
}

bool IsMessage(std::string_view item) {
    return Strings::Contains(item, "message");
}

bool ShouldRewardItemShowValue(std::string_view item) {
    const std::string_view word = Find(item).word;
    // "box_2" has the word "Gacha Box 2" and shows no value. A code missing from the table has an
    // empty word, so it shows one unless it contains "prize" or "souvenir".
    return !IsPrize(item) && !IsSouvenir(item) && !word.starts_with("Gacha Box") && word != "Unlock Stage";
}

std::string GetLocalizedName(const std::string& item) {
    return Localization::GetString(ResourceManager::GetArcadeItemNameID(item));
}

std::string GetCurrencyName(std::string_view item) {
    return std::string(Find(item).word);
}

// "coll_epic" gives 2; a currency that is no collectible gives 0.
int Currency2CollectbilesIndex(std::string_view currency) {
    return Find(currency).collectibleIndex;
}

}  // namespace zelto::ArcadeItemUtils
