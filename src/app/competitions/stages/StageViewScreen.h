#pragma once

#include <string>

#include "platform/core/Json.h"
#include "platform/graphics/Sprite.h"
#include "platform/layout/Fields.h"

namespace zelto {

class BetScalingBlock;
class Image;
class Label;
class QuestItem;
class TopTimeBonusPanel;

/// A stage of the current mission: its active quests, the bet, and the way into a run, which the play scene pays for.
class StageViewScreen final : public Component {
public:
    static void Describe(Fields<StageViewScreen>& layout);

    /// Fills the window, which the caller then opens.
    void Init(const Json& stageJSON, SpritePtr thumbnail);

private:
    void OnEnable() override;

    /// The player's entry of this stage; empty if it has not been reached.
    Json Progress() const;
    /// Answers whether there is such a quest.
    bool ShowActiveQuest(QuestItem& item, const Json& activeQuest);
    void OnBetUpdated(const std::string& currency, int amount);
    /// After a visit to the store, which covers this window without closing it.
    void ReturnToFront();
    void GoNext();

    void OnButtonPlayClicked();
    void OnMoreTokensClicked();
    Task<> OnButtonLeaderboardClicked();
    void OnButtonQuestsClicked();
    void OnButtonBackClicked();

    Ref<Image> thumbnailImage;
    Ref<Label> gameNameText, gameDescText;
    Ref<Node> playButton, moreTokensButton, stageCompleteImage, clickBlocker;
    /// The lobby's.
    Ref<TopTimeBonusPanel> topTimeBonusPanel;
    Ref<BetScalingBlock> betScalingBlock;
    Ref<QuestItem> mainQuestItem, sideQuestItem;
    Json stage;
};

}  // namespace zelto
