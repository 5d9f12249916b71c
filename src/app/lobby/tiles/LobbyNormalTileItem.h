#pragma once

#include "app/lobby/tiles/PlayableTile.h"

namespace zelto {

/// A competition with its prize and its countdown: practise, compete, or see the leaderboard.
/// The first official run is free, and each further one costs an extra life.
class LobbyNormalTileItem : public PlayableTile {
public:
    static void Describe(Fields<LobbyNormalTileItem>& layout);

protected:
    bool CanCompete() const override;
    bool HasPlayed() const;
    /// Whether an entry that the player paid for earlier waits for the next official run.
    bool IsNextRunPaid() const;
    /// The entry that waits is the free first one.
    bool IsNextRunFree() const;

private:
    void Fill() override;

    void OnButtonPlayPracticeClicked() { StartFreeRun(PlayTypes::Practice); }
    void OnButtonPlayOfficialClicked();
    void OnLeaderboardClicked();
    void OnMoreCurrenciesButtonClicked();
    void PlayOfficial();

    Ref<Label> gamePrizeText;
};

}  // namespace zelto
