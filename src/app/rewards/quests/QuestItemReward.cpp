/*
 * Fills one icon-and-amount piece from an item code, and builds whole rows of such pieces. `Init`
 * records the code and starts `Show`, which waits for the picture before it sets the icon and the
 * amount. `InitForProgressIcon` and `FillRewardRows` only work out the arguments and then go
 * through `Init`.
 */
#include "app/rewards/quests/QuestItemReward.h"

#include "app/rewards/items/ArcadeItemUtils.h"
#include "content/library/ResourceManager.h"
#include "platform/core/Strings.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace zelto {

void QuestItemReward::Describe(Fields<QuestItemReward>& layout) {
    layout.Required("icon", &QuestItemReward::icon);
    // A layout may leave this label out, which is why `Show` and `SetActiveText` test `value`
    // before they use it.
    layout.Optional("value", &QuestItemReward::value);
}

Task<SpritePtr> QuestItemReward::GetCurrencyItemAsync(std::string currencyItem) {
    if (ArcadeItemUtils::IsPrize(currencyItem))
        co_return co_await ResourceManager::GetPrizeItemSpriteAsync(currencyItem);
    const SpritePtr downloaded = co_await ResourceManager::GetArcadeItemSpriteAsync(currencyItem);
    // Only this branch has a fallback; a prize returns above with whatever its own lookup gave.
    co_return downloaded ? downloaded : ResourceManager::GetArcadeCurrencySprite(currencyItem);
}

void QuestItemReward::Init(std::string code, std::string currencyItem, std::optional<int> amount) {
    currency = std::move(code);
    // Ends the lookup of an earlier `Init`, whose picture could otherwise arrive last and replace
    // the newer one.
    showing.Stop();
    showing = Show(std::move(currencyItem), amount);
}

void QuestItemReward::InitForProgressIcon(const std::string& item, const Json& collectibles) {
    const bool isCollectible = Strings::Contains(item, "coll");
    const std::string key =
        isCollectible ? collectibles[ArcadeItemUtils::Currency2CollectbilesIndex(item)].AsString() : item;
    // The resolved key serves both as the currency and as the picture's name. Without an amount,
    // the label keeps the text it has.
    Init(key, key);
}

Task<> QuestItemReward::Show(std::string currencyItem, std::optional<int> amount) {
    const SpritePtr picture = co_await GetCurrencyItemAsync(currencyItem);
    icon->SetSprite(picture);
    if (value && amount) value->SetText(std::to_string(*amount));
}

void QuestItemReward::SetActiveText(bool active) {
    if (value) value->SetActive(active);
}

Vec3 QuestItemReward::IconPosition() const {
    return icon->GetNode().Position();
}

std::vector<QuestItemReward*> FillRewardRows(Node& parent, const Template& row, const Json& rewards) {
    parent.DestroyChildren();
    std::vector<QuestItemReward*> rows;
    for (const Json& reward : rewards.Items()) {
        const std::string item = reward["item"].AsString();
        // Messages get no row, so the result can be shorter than `rewards` and its indices need
        // not match.
        if (ArcadeItemUtils::IsMessage(item)) continue;
        rows.emplace_back(&row.Instantiate<QuestItemReward>(parent))->Init(item, item, reward["amount"].AsInt());
    }
    return rows;
}

}  // namespace zelto
