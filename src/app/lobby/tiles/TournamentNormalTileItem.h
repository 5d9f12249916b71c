#pragma once

#include "app/lobby/tiles/PlayableTile.h"

namespace zelto {

/// A tournament with its entry cost and its countdown: practise, compete, or see its leaderboard or its prizes.
class TournamentNormalTileItem final : public PlayableTile {
public:
    static void Describe(Fields<TournamentNormalTileItem>& layout);

    const Json& Tournament() const { return tournament; }

private:
    void FillFromDocument(const Json& document) override;
    bool CanCompete() const override;
    void HandOverGame() const override;

    void OnButtonPlayPracticeClicked() { StartFreeRun(PlayTypes::ArcadeTournament_Practice); }
    void OnButtonPlayOfficialClicked();
    Task<> OnLeaderboardClicked();
    void OnSeePrizesClicked();
    void OnMoreCurrenciesButtonClicked();

    Ref<Label> gameTypeText;
    /// Holds the rows of the cost.
    Ref<Node> rewardParent;
    Template rewardTemplate;
    Json tournament;
};

}  // namespace zelto
