#pragma once

#include "app/lobby/tiles/PlayableTile.h"

namespace zelto {

/// A tournament with its entry cost and its countdown: practise, compete, or see its leaderboard or its prizes.
class TournamentNormalTileItem final : public PlayableTile {
public:
    static void Describe(Fields<TournamentNormalTileItem>& layout);

    const Json& Tournament() const { return tournament; }
    /// Shows its cost, or that the next official run is paid already.
    void SetInteractableComptitionPlayButton(bool value) override;

private:
    void FillFromDocument(const Json& document) override;
    bool CanCompete() const override;
    bool IsNextRunPaid() const;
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
    /// Says under the compete button, while the cost on the cover is hidden, that the next official run is paid.
    Ref<Node> paidNote;
    Json tournament;
};

}  // namespace zelto
