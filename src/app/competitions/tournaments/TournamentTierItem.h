#pragma once

#include <string>

#include "platform/core/Json.h"
#include "platform/graphics/Sprite.h"
#include "platform/layout/Fields.h"

namespace zelto {

class Image;
class Label;

/// One prize tier of a tournament: its first and last place, its icon and its rewards.
class TournamentTierItem final : public Component {
public:
    static void Describe(Fields<TournamentTierItem>& layout);

    /// `rewards` is the tier's "reward" array; its messages get no row.
    void Init(const Json& rewards, int tierStart, int tierEnd);
    void SetIcon(SpritePtr sprite);

private:
    Template prizeTemplate;
    Ref<Node> prizeContent;
    Ref<Image> tierImage;
    Ref<Label> tierStartText, tierEndText;
    /// Holds `tierEndText`; hidden for a tier of one place.
    Ref<Node> rangeEnd;
};

/// One reward of a tier. Its layout makes it as wide as its icon and amount.
class TournamentTierPrizeItem final : public Component {
public:
    static void Describe(Fields<TournamentTierPrizeItem>& layout);

    /// The amount appears together with the icon.
    Task<> Init(std::string currency, int amount);

private:
    Ref<Image> iconImage;
    Ref<Label> amountText;
};

}  // namespace zelto
