#include "app/rewards/quests/QuestItem.h"

#include "app/rewards/items/ArcadeItemUtils.h"
#include "app/rewards/quests/QuestItemReward.h"
#include "foundation/Localization.h"
#include "platform/core/Format.h"
#include "platform/core/Strings.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/effects/Tween.h"

namespace zelto {
namespace {

std::string HexOf(Color color) {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

std::string NameOf(const std::string& item, const Json& collectibles) {
    if (!Strings::Contains(item, "col")) return Localization::GetString("lbl_currency_" + item);
    return ArcadeItemUtils::GetLocalizedName(
        collectibles[ArcadeItemUtils::Currency2CollectbilesIndex(item)].AsString());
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
    completeQuestLine->SetSprite(locked      ? lockedQuestLineSprite
                                 : completed ? completeQuestLineSprite
                                             : currentQuestLineSprite);
    completeQuestDot->SetSprite(locked      ? lockedQuestDotSprite
                                : completed ? completeQuestDotSprite
                                            : currentQuestDotSprite);

    const Json requirement = questJSON["completeReq"];
    const bool cumulative = questJSON["completeType"].AsString() == "cumulative";
    descriptionText->SetText(Description(collectibles, requirement, cumulative));
    if (!completed && !locked) {
        progressBarFillImage->SetActive(cumulative);
        progressBarSingleRunToggle->SetActive(!cumulative);
        singleRunAchivedText->SetText(Localization::GetString("lbl_unachieved"));
        ShowAmount(amount, needAmount);
        progressBarIcon->InitForProgressIcon(requirement["item"].AsString(), collectibles);
    }
    for (QuestItemReward* row : FillRewardRows(*rewardParent, rewardTemplate, questJSON["questReward"])) {
        row->SetActiveText(ArcadeItemUtils::ShouldRewardItemShowValue(row->Currency()));
    }
}

std::string QuestItem::Description(const Json& collectibles, const Json& requirement, bool cumulative) const {
    const std::string name = NameOf(requirement["item"].AsString(), collectibles);
    return Format(Localization::GetString(cumulative ? "lbl_collect_cumulative" : "lbl_collect_singlerun"),
                  HexOf(textColor), Format("{0} {1}", requirement["amount"].AsInt(), name));
}

void QuestItem::ShowAmount(int amount, int needAmount) {
    progressBarText->SetText(Format("{0}/{1}", amount, needAmount));
    progressBarFillImage->SetFillAmount(needAmount > 0 ? static_cast<float>(amount) / needAmount : 0);
}

Routine QuestItem::IEQuestAnimation(int startAmount, int finishAmount, int targetAmount) {
    return Tween(*this, progressBarAnimationDuration, [=, this](float share) {
        ShowAmount(std::min(RoundToInt(std::lerp(startAmount, finishAmount, share)), targetAmount), targetAmount);
    });
}

}  // namespace zelto
