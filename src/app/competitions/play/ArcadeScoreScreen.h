#pragma once

#include <functional>
#include <optional>

#include "app/competitions/play/ArcadeRunResult.h"
#include "app/competitions/play/ScoreScreen.h"
#include "platform/layout/Fields.h"

namespace zelto {

class ArcadeCurrencyItem;
class BetScalingBlock;
class PrizeAppearAnimation;
class QuestSlot;

/// The end of a stage run: the score, the tickets won and the quests' progress, then the chain of reward windows
/// (docs/rewards.md). Closing the window ends all that, and the player state gets what was not shown.
class ArcadeScoreScreen final : public ScoreScreen {
public:
    static void Describe(Fields<ArcadeScoreScreen>& layout);

    /// Sends the score with the counts of the collectibles picked up. `callback` has to open the window, and is called
    /// once the backend has answered or cannot be reached.
    Task<> Init(float value, float nbrOfCommon, float nbrOfRare, float nbrOfEpic, float nbrOfLegendary,
                std::function<void()> callback);

private:
    /// What the run has won that gets a presentation of its own.
    struct Unlocks {
        std::optional<Json> unlockedPrize, unlockedSouvenir;
        bool stageUnlocked = false;
        bool missionUnlocked = false;
    };

    void OnEnable() override;
    void OnDisable() override;

    void ShowResult();
    /// The bet tier that the run was paid at, which the reward follows; the bet block offers the next run's.
    void ShowPaidBet();
    /// The tickets of a stage score that waited, once the backend has granted them.
    void OnLateDelivery(const std::string& kind, const GSDataResponse& reply) override;
    void UpdateButtonPlayAgain();
    Routine IEAnimateArcadeScoreScreen();
    Routine IEAnimation(int tickets);

    Task<> OnPlayAgainClicked();
    void OnMoreTokensClicked();

    // The reward chain, in ArcadeRewardChain.cpp.
    void PrepareMissionUnlock();
    void RecordQuestRewards();
    Routine PostScreenHandler();
    Routine ShowUntilClosed(const char* window);
    Wait UntilNotLeaving();

    Ref<Label> ticketsValue, perkTicketBonusText, paidBetText;
    Ref<Node> ticket, fxCurrencyParent;
    Template fxCurrencyPrefab;
    /// Has to outlast the flight of the tickets.
    float ticketAnimationDuration = 2;
    /// The main quest's, then the side quest's.
    std::vector<Ref<QuestSlot>> questSlots;
    Ref<PrizeAppearAnimation> prizeAppearAnimation;

    Ref<BetScalingBlock> betScalingBlock;
    /// The stage's own entry cost, whatever the bet tier.
    Ref<ArcadeCurrencyItem> costItem;
    Ref<Node> playAgainButton, moreTokensButton;
    /// From a press of play again until the backend refuses, or the player leaves or the window has closed.
    bool isEnteringNextRun = false;

    ArcadeRunResult result;
    Unlocks unlocks;
};

}  // namespace zelto
