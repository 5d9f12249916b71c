#pragma once

#include <optional>

#include "platform/core/Json.h"
#include "platform/layout/Fields.h"

namespace zelto {

class Label;
class QuestCompleteItem;
class QuestItem;

/// The place of the stage's active main or side quest in the score window. A completed quest flips over to its
/// rewards and slides out, making way for the next, or for a text when the list is finished.
class QuestSlot final : public Component {
public:
    static void Describe(Fields<QuestSlot>& layout);

    /// Shows the quest as the player state has it.
    void ShowActiveQuest();
    /// Plays out this list's part of a score reply's "questsUpdateInfos". `stateRevision` is that of the player state
    /// which lacks the rewards.
    Routine IEAnimationQuest(Json questsUpdateInfos, int stateRevision);
    /// The rewards of this list's quest if the run completed it; otherwise none.
    std::vector<Json> RewardsWon(const Json& questsUpdateInfos) const;

private:
    Json ProgressIn(const Json& questsUpdateInfos) const {
        return questsUpdateInfos[isMain ? "mainQuest" : "sideQuest"];
    }
    void ShowQuest(const Json& quest, int amount);
    Routine IEAnimationQuestFlip();
    Routine IEAnimationQuestSwap(std::optional<Json> nextQuest);

    bool isMain = true;
    Ref<QuestItem> questItem;
    Ref<QuestCompleteItem> questCompleteItem;
    Ref<Label> questsCompletedText;
};

}  // namespace zelto
