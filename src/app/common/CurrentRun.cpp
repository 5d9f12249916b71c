/*
 * Answers questions about the run in progress by asking the transition manager for its kind and
 * the play scene for its game, and sends the run's analytics. It stores nothing itself, so answers
 * follow those two as they change.
 */
#include "app/common/CurrentRun.h"

#include <optional>
#include "app/common/TransitionManager.h"
#include "app/common/catalogue/CompetitonWexors.h"

#include "app/common/PlayScene.h"
#include "app/services/reporting/MixpanelWrapper.h"
#include "server/UserData.h"

namespace zelto::CurrentRun {

PlayTypes PlayType() {
    return TransitionManager::I().CurrentPlayType();
}

bool IsOnArcadeTrack() {
    return Is(PlayTypes::Arcade) || Is(PlayTypes::ArcadeTournament_Practice) ||
           Is(PlayTypes::ArcadeTournament_Official);
}

LobbyTileTypes TileType() {
    return TransitionManager::I().WexorType();
}

const ZeltoBuilder::ApiDataWexor& Game() {
    const PlayScene* scene = PlayScene::IfLoaded();
    // The same exception that `value()` throws below, so callers see no difference between a scene
    // that is not loaded and one without a game yet.
    if (!scene) throw std::bad_optional_access();
    return scene->CurrentWexor().value();
}

int GetCorrectSubmitCost() {
    // `Game()` is evaluated only for a first-time tile, so the other kinds get their cost even
    // before a game is in hand.
    return TileType() == LobbyTileTypes::FirstTime ? CompetitonWexors::GetPracticeGameSubmitCost(Game())
                                                   : CompetitonWexors::kLowestSubmitCost;
}

void ReportOfficialRun() {
    const UserData& user = UserData::I();
    MixpanelWrapper::I().OnTournamentGame(user.UserID(), GameName(), user.PlatformSignIn(), NameOf(TileType()));
}

void ReportLivesUsed(int count) {
    const UserData& user = UserData::I();
    MixpanelWrapper::I().OnLifeUsed(user.UserID(), GameName(), user.PlatformSignIn(), count);
}

}  // namespace zelto::CurrentRun
