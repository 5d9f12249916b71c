#pragma once

#include <optional>
#include <string>

#include "foundation/GlobalSingletonBehaviour.h"
#include "foundation/LobbyTileTypes.h"
#include "foundation/PlayTypes.h"
#include "platform/core/Json.h"
#include "server/records/ApiDataWexor.h"

namespace zelto {

/// Carries what is to be played next from scene to scene, and switches to the loader and the main scene.
/// Nothing is cleared between runs: a screen that starts one sets what it needs and loads the play scene.
class TransitionManager final : public GlobalSingletonBehaviour<TransitionManager> {
public:
    static constexpr const char* START_LOADER_SCENE_NAME = "StartLoader";
    static constexpr const char* MAIN_SCENE_NAME = "Main";
    static constexpr const char* kPlaySceneName = "PlayScene";

    /// The arcade stage, as the backend's configuration describes it.
    const Json& CurrentStage() const { return currentStage; }
    void SetStage(Json stage) { currentStage = std::move(stage); }
    const Json& CurrentTournamnet() const { return currentTournament; }
    void SetTournament(Json tournament) { currentTournament = std::move(tournament); }
    /// The competition game; none until one is chosen.
    const std::optional<ZeltoBuilder::ApiDataWexor>& CurrentWexor() const { return currentWexor; }
    void SetWexor(ZeltoBuilder::ApiDataWexor wexor) { currentWexor = std::move(wexor); }
    LobbyTileTypes WexorType() const { return wexorType; }
    void SetWexorType(LobbyTileTypes type) { wexorType = type; }
    PlayTypes CurrentPlayType() const { return currentPlayType; }
    void SetPlayType(PlayTypes type) { currentPlayType = type; }

    /// Starts the whole start-up sequence again.
    void LoadStartLoaderScreen();
    /// Loads the main scene, or the loader when `IsNeedUpdateWexor`.
    void LoadMainScreen();
    void ReloadScene();
    /// True when the play scene holds a game whose competition has ended.
    bool IsNeedUpdateWexor() const;

    /// Asks the lobby to open on the competition feed once; the lobby clears it.
    bool forceTurnOnFeedTab = false;
    /// The string key of why the last run ended before its score, for the lobby to tell once; empty when it did not.
    std::string runEndNotice;
    /// The string key of a failure met while leaving the play scene, which went with it, for the lobby to tell once.
    std::string leavingFailure;

private:
    /// Coming back to a competition that ended meanwhile leads to the loader.
    void OnAppPause(bool paused) override;

    Json currentStage;
    Json currentTournament;
    std::optional<ZeltoBuilder::ApiDataWexor> currentWexor;
    LobbyTileTypes wexorType = LobbyTileTypes::Normal;
    PlayTypes currentPlayType = PlayTypes::Arcade;
};

}  // namespace zelto
