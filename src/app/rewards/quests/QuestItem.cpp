/*
 * Draws one quest in the list. `Init` picks the line and dot for the quest's state, words the task
 * and lists the rewards; the progress parts are filled only for a quest that is open.
 * `IEQuestAnimation` later moves the same text and bar through `ShowAmount`, so both paths show
 * progress alike.
 */
#include "app/rewards/quests/QuestItem.h"

#include "app/rewards/items/ArcadeItemUtils.h"
#include "app/rewards/quests/QuestItemReward.h"
#include "content/library/ResourceManager.h"
#include "foundation/Localization.h"
#include "platform/core/Format.h"
#include "platform/core/Strings.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "server/backend/GamesparksCurrencyHelper.h"
#include "ui/effects/Tween.h"

namespace zelto {
namespace {

// Turns red 1, green 0.2 and blue 0 into "#FF3300"; alpha is left out. The clamp keeps each
// channel to two digits: 1.2 would otherwise give 306, which is three in hex.
std::string HexOf(Color color) {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

/// So many of the item, in the form that the count takes in the language ("3 stars", "3 звезды"): a collectible named
/// "lbl_pickup_common" is counted by "lbl_amount_pickup_common", and a currency by its own amount text. A collectible
/// that the table has no count for is its name after the number.
std::string AmountOf(const std::string& item, int amount, const Json& collectibles) {
    // Any item with "col" somewhere in its name is taken for a collectible, so a currency named
    // that way would be looked up among the collectibles.
    if (!Strings::Contains(item, "col")) return GamesparksCurrencyHelper::GetCurrencyAmountText(item, amount);
    const std::string collectible = collectibles[ArcadeItemUtils::Currency2CollectbilesIndex(item)].AsString();
    const std::string nameKey = ResourceManager::GetArcadeItemNameID(collectible);
    const std::string amountKey = Strings::Replace(nameKey, "lbl_", "lbl_amount_");
    const std::string counted = Localization::GetPluralString(amountKey, amount);
    // A key without an entry is recognised by coming back unchanged. Without a name key there is
    // no count key to build either, so that case falls through too.
    if (!nameKey.empty() && counted != amountKey) return counted;
    return Format("{0} {1}", amount, ArcadeItemUtils::GetLocalizedName(collectible));
}

}  // namespace

void QuestItem::Describe(Fields<QuestItem>& layout) {
    layout.Required("currentQuestLineSprite", &QuestItem::currentQuestLineSprite);
    layout.Required("completeQuestLineSprite", &QuestItem::completeQuestLineSprite);
    layout.Required("lockedQuestLineSprite", &QuestItem::lockedQuestLineSprite);
    layout.Required("currentQuestDotSprite", &QuestItem::currentQuestDotSprite);
    layout.Required("completeQuestDotSprite", &QuestItem::completeQuestDotSprite);
    layout.Required("lockedQuestDotSprite", &QuestItem::lockedQuestDotSprite);
    layout.Required("completeQuestLine", &QuestItem::completeQuestLine);
    layout.Required("completeQuestDot", &QuestItem::completeQuestDot);
    layout.Optional("showCompleteQuestLineDot", &QuestItem::showCompleteQuestLineDot);
    layout.Required("descriptionText", &QuestItem::descriptionText);
    layout.Required("textColor", &QuestItem::textColor);
    layout.Required("progressBarText", &QuestItem::progressBarText);
    layout.Required("singleRunAchivedText", &QuestItem::singleRunAchivedText);
    layout.Required("progressBarFillImage", &QuestItem::progressBarFillImage);
    layout.Required("progressBarSingleRunToggle", &QuestItem::progressBarSingleRunToggle);
    layout.Required("progressBarIcon", &QuestItem::progressBarIcon);
    layout.Optional("progressBarAnimationDuration", &QuestItem::progressBarAnimationDuration);
    layout.Required("rewardParent", &QuestItem::rewardParent);
    layout.Required("rewardTemplate", &QuestItem::rewardTemplate);
}

void QuestItem::OnEnable() {
    completeQuestLine->SetActive(showCompleteQuestLineDot);
    completeQuestDot->SetActive(showCompleteQuestLineDot);
}

void QuestItem::Init(const Json& collectibles, const Json& questJSON, int amount, int needAmount, bool completed,
                     bool locked) {
    // Locked is asked first here and for the dot, so a quest that is both locked and completed
    // looks locked.
    completeQuestLine->SetSprite(locked      ? lockedQuestLineSprite
                                 : completed ? completeQuestLineSprite
                                             : currentQuestLineSprite);
    completeQuestDot->SetSprite(locked      ? lockedQuestDotSprite
                                : completed ? completeQuestDotSprite
                                            : currentQuestDotSprite);

    const Json requirement = questJSON["completeReq"];
    // Any other type is treated as a quest to be done in a single run.
    const bool cumulative = questJSON["completeType"].AsString() == "cumulative";
    descriptionText->SetText(Description(collectibles, requirement, cumulative));
    // A completed or locked quest leaves these parts as they are, so its amounts are not shown.
    if (!completed && !locked) {
        // Exactly one of the two is active: the bar for a total gathered over runs, the toggle for
        // a single run.
        progressBarFillImage->SetActive(cumulative);
        progressBarSingleRunToggle->SetActive(!cumulative);
        // A single-run quest that is still open has not been achieved, so the text needs no
        // condition.
        singleRunAchivedText->SetText(Localization::GetString("lbl_unachieved"));
        ShowAmount(amount, needAmount);
        progressBarIcon->InitForProgressIcon(requirement["item"].AsString(), collectibles);
    }
    for (QuestItemReward* row : FillRewardRows(*rewardParent, rewardTemplate, questJSON["questReward"])) {
        // The row stays in any case; only its number depends on the kind of item.
        row->SetActiveText(ArcadeItemUtils::ShouldRewardItemShowValue(row->Currency()));
    }
}

// The text's first argument is the colour in hex and its second the counted item. Both localized
// texts have to keep to that numbering.
std::string QuestItem::Description(const Json& collectibles, const Json& requirement, bool cumulative) const {
    return Format(Localization::GetString(cumulative ? "lbl_collect_cumulative" : "lbl_collect_singlerun"),
                  HexOf(textColor),
                  AmountOf(requirement["item"].AsString(), requirement["amount"].AsInt(), collectibles));
}

void QuestItem::ShowAmount(int amount, int needAmount) {
    progressBarText->SetText(Format("{0}/{1}", amount, needAmount));
    // The cast comes before the division, since 3 / 10 in whole numbers would be 0 and not 0.3. A
    // target of 0 leaves the bar empty and avoids dividing by it.
    progressBarFillImage->SetFillAmount(needAmount > 0 ? static_cast<float>(amount) / needAmount : 0);
}

// Counts in whole numbers and stops at the target: from 2 to 12 with a target of 10, half the time
// shows 7/10, and 0.9 of it gives 11, shown as 10/10. The amounts are captured by value, because
// the tween runs on after this call has returned.
Routine QuestItem::IEQuestAnimation(int startAmount, int finishAmount, int targetAmount) {
    return Tween(*this, progressBarAnimationDuration, [=, this](float share) {
        ShowAmount(std::min(RoundToInt(std::lerp(startAmount, finishAmount, share)), targetAmount), targetAmount);
    });
}

}  // namespace zelto
