#pragma once

#include <string>

#include "platform/core/Json.h"
#include "platform/graphics/Sprite.h"
#include "platform/layout/Fields.h"

namespace zelto {

class Image;
class Label;
class QuestItemReward;

/// One quest: what to collect, the progress towards it and its rewards; the piece `QuestRow`.
class QuestItem final : public Component {
public:
    static void Describe(Fields<QuestItem>& layout);
    /// `collectibles` is the stage's "collectiblesUI". Only the active quest, neither completed nor locked, shows its
    /// progress.
    void Init(const Json& collectibles, const Json& questJSON, int amount, int needAmount, bool completed, bool locked);
    /// Moves the bar and its text, which stop at `targetAmount`.
    Routine IEQuestAnimation(int startAmount, int finishAmount, int targetAmount);

private:
    void OnEnable() override;

    std::string Description(const Json& collectibles, const Json& requirement, bool cumulative) const;
    void ShowAmount(int amount, int needAmount);

    SpritePtr currentQuestLineSprite, completeQuestLineSprite, lockedQuestLineSprite;
    SpritePtr currentQuestDotSprite, completeQuestDotSprite, lockedQuestDotSprite;
    Ref<Image> completeQuestLine, completeQuestDot;
    bool showCompleteQuestLineDot = true;

    Ref<Label> descriptionText;
    /// Of the requirement within the description.
    Color textColor;

    Ref<Label> progressBarText, singleRunAchivedText;
    Ref<Image> progressBarFillImage, progressBarSingleRunToggle;
    Ref<QuestItemReward> progressBarIcon;
    float progressBarAnimationDuration = 1;

    Ref<Node> rewardParent;
    Template rewardTemplate;
};

}  // namespace zelto
