/*
 * Tells the component registry which classes of the competition screens a layout may name:
 * leaderboards, play, stages and tournaments. It has a single function, which adds the types one
 * after another to a registry owned by the caller and keeps no state of its own. A new component
 * needs both its include above and its line in that function.
 */
#include "app/competitions/CompetitionsComponents.h"

#include "app/competitions/leaderboards/ArcadeLeaderboardItem.h"
#include "app/competitions/leaderboards/ArcadeLeaderboardScreen.h"
#include "app/competitions/leaderboards/ArcadeTournamentLeaderboardScreen.h"
#include "app/competitions/leaderboards/BoardList.h"
#include "app/competitions/leaderboards/LeaderboardContainerItem.h"
#include "app/competitions/leaderboards/LeaderboardItem.h"
#include "app/competitions/leaderboards/LeaderboardPages.h"
#include "app/competitions/leaderboards/LeaderboardScreen.h"
#include "app/competitions/play/ArcadeScoreScreen.h"
#include "app/competitions/play/ArcadeTournamentScoreScreen.h"
#include "app/competitions/play/BetScalingBlock.h"
#include "app/competitions/play/ExitPlayConfirmationScreen.h"
#include "app/competitions/play/GameCover.h"
#include "app/competitions/play/GameFetchCover.h"
#include "app/competitions/play/GameScoreScreen.h"
#include "app/competitions/play/GameScreen.h"
#include "app/competitions/play/NowWhatScreen.h"
#include "app/competitions/play/PlayManager.h"
#include "app/competitions/play/PlaySceneManager.h"
#include "app/competitions/play/PracticeOfficialScoreScreen.h"
#include "app/competitions/play/PracticeSubmitPanel.h"
#include "app/competitions/play/PrePlayScreen.h"
#include "app/competitions/play/QuestSlot.h"
#include "app/competitions/play/RatingPanel.h"
#include "app/competitions/play/RunConfirmationScreen.h"
#include "app/competitions/play/SuccessSubmitScore.h"
#include "app/competitions/stages/StageViewScreen.h"
#include "app/competitions/tournaments/PrizeExplanationPanel.h"
#include "app/competitions/tournaments/TournamentTierItem.h"
#include "platform/layout/ComponentRegistry.h"

namespace zelto {

// Each type is given as a template argument, so its header must be included here, and renaming or
// removing a class shows up as a compile error in this list. Call it before a layout that names
// one of these components is built.
void RegisterCompetitionsComponents([[maybe_unused]] ComponentRegistry& registry) {
    // One line for each component of this folder that a layout names.
    registry.Add<PrizeExplanationPanel>();
    registry.Add<TournamentTierItem>();
    // Has no include of its own name; its declaration comes in with another header, as do those of
    // `ArcadeTournamentLeaderboardItem`, `ArcadeOfficialRunConfirmationScreen` and
    // `OfficialRunConfirmationScreen`.
    registry.Add<TournamentTierPrizeItem>();
    registry.Add<QuestSlot>();
    registry.Add<BetScalingBlock>();
    registry.Add<ArcadeLeaderboardItem>();
    registry.Add<ArcadeTournamentLeaderboardItem>();
    registry.Add<ArcadeLeaderboardScreen>();
    registry.Add<ArcadeTournamentLeaderboardScreen>();
    registry.Add<BoardList>();
    registry.Add<LeaderboardContainerItem>();
    // Qualified because this class lives in the `ZeltoBuilder` namespace, while the others are
    // found from `zelto`.
    registry.Add<ZeltoBuilder::LeaderboardItem>();
    registry.Add<LeaderboardPages>();
    registry.Add<LeaderboardScreen>();
    registry.Add<ArcadeOfficialRunConfirmationScreen>();
    registry.Add<ArcadeScoreScreen>();
    registry.Add<ArcadeTournamentScoreScreen>();
    registry.Add<ExitPlayConfirmationScreen>();
    registry.Add<GameCover>();
    registry.Add<GameFetchCover>();
    registry.Add<GameScoreScreen>();
    registry.Add<GameScreen>();
    registry.Add<NowWhatScreen>();
    registry.Add<OfficialRunConfirmationScreen>();
    registry.Add<PracticeOfficialScoreScreen>();
    registry.Add<PracticeSubmitPanel>();
    registry.Add<PrePlayScreen>();
    registry.Add<RatingPanel>();
    registry.Add<SuccessSubmitScore>();
    registry.Add<StageViewScreen>();
    registry.Add<PlayManager>();
    registry.Add<PlaySceneManager>();
}

}  // namespace zelto
