#pragma once

#include <optional>
#include <string>

#include "platform/core/Json.h"
#include "platform/graphics/Sprite.h"
#include "platform/layout/Fields.h"

namespace zelto {

class Image;
class Label;

/// The icon and amount of a reward, a cost or the item that a quest asks for; the piece `QuestReward`.
class QuestItemReward final : public Component {
public:
    static void Describe(Fields<QuestItemReward>& layout);
    /// The downloaded picture of a prize or an item, else the built-in icon of a currency; null if there is none.
    static Task<SpritePtr> GetCurrencyItemAsync(std::string currencyItem);

    /// The amount appears together with the icon of `currencyItem`.
    void Init(std::string code, std::string currencyItem, std::optional<int> amount = {});
    /// Shows what a quest asks for; a collectible is looked up in the stage's `collectibles`.
    void InitForProgressIcon(const std::string& item, const Json& collectibles);
    void SetActiveText(bool active);

    const std::string& Currency() const { return currency; }
    Vec3 IconPosition() const;

private:
    Task<> Show(std::string currencyItem, std::optional<int> amount);

    Ref<Image> icon;
    Ref<Label> value;
    std::string currency;
    Task<> showing;
};

/// Replaces the children of `parent` with one copy of `row` for each of a quest's rewards that is an item.
std::vector<QuestItemReward*> FillRewardRows(Node& parent, const Template& row, const Json& rewards);

}  // namespace zelto
