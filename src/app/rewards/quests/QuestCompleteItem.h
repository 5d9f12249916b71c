#pragma once

#include <string>

#include "platform/core/Json.h"
#include "platform/layout/Fields.h"

namespace zelto {

class FXCurrencySimple;
class QuestItemReward;

/// The card that takes the place of a quest's row when a run has completed the quest.
class QuestCompleteItem final : public Component {
public:
    static void Describe(Fields<QuestCompleteItem>& layout);

    void Init(const Json& rewards);

    /// Two sparkles circle the card from the first call to the second.
    void PlayCompleteAnimation();
    void StopCompleteAnimation();

    /// Reports the quest and its rewards, and sends their tokens and tickets to the top bar, a second apart.
    /// `stateRevision` is that of the player state which lacks them.
    Routine IEQuestAnimation(std::string questRef, Json rewards, int stateRevision);
    /// Whether any of those is still on its way.
    bool IsAnimatingReward() const;

private:
    void OnDisable() override;

    QuestItemReward* GetRewardItem(const std::string& currency) const;
    Routine Circle(Ref<Node> sparkle, std::size_t corner);

    Ref<Node> rewardParent, fxCurrencyParent;
    Template rewardTemplate, fxCurrencyPrefab;
    std::vector<Ref<FXCurrencySimple>> activeRewardParticles;

    /// A particle effect whose first child is its trail.
    Template fxCompletePrefab;
    /// The corners of the sparkles' way.
    std::vector<Ref<Node>> fxCompletePoints;
    /// In units a second.
    float fxCompleteSpeed = 0;
    /// From a sparkle's step to the velocity of its trail.
    float fxCompleteForce = 0;
    std::vector<Ref<Node>> completeParticles;
};

}  // namespace zelto
