#pragma once

#include <optional>
#include <vector>

#include "foundation/LocalSingletonBehaviour.h"
#include "server/records/ApiDataWexor.h"

namespace zelto {

class GameFetchCover;
class StoreTab;
template <class T>
class Fields;

/// Takes the player into the game that `TransitionManager` names, and out again (docs/playing.md).
class PlaySceneManager final : public LocalSingletonBehaviour<PlaySceneManager> {
public:
    static void Describe(Fields<PlaySceneManager>& layout);

    /// Takes the game, fetching that of a stage or a tournament, and once it is in hand opens the pre-play window and
    /// loads it. Again after a fetch that failed.
    Task<> TransitToGame();
    /// The game played in this scene; none while that of a stage or a tournament has not been fetched.
    const std::optional<ZeltoBuilder::ApiDataWexor>& CurrentWexor() const { return currentWexor; }
    void SetCurrentWexor(ZeltoBuilder::ApiDataWexor wexor) { currentWexor = std::move(wexor); }

    /// Loads that game, unless one is loaded already.
    void LoadGame(ZeltoBuilder::ApiDataWexor wexor);
    /// Loads the game in hand, unless it is loaded already, and tells the pre-play window how that went.
    Routine WaitForGame();
    /// Ends the run, if there is one, and loads the main scene.
    void TransitFromGame();

    /// Whether the game is drawn, takes taps, and has its buttons over it.
    static void SetActiveCameras(bool value);
    static void SetActiveRaycasters(bool value);
    void SetActiveControlObjects(bool value);
    /// After a moment of game time.
    Routine IESetActiveControlObjects(bool value);

    /// Gives the scene's store its own copy of the catalogue's store list.
    void SetCopyWexorsForStore();
    void CloseStore();

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void DoDestroy() override;
    void OnAppFocus(bool focused) override;
    void OnAppPause(bool paused) override { OnAppFocus(!paused); }

    void OnAttach() override;
    /// Answers whether the game of the stage or the tournament is in hand. The cover shows meanwhile, and stays to say
    /// that it is not.
    Task<bool> FetchGame();

    /// Shown while a game is.
    std::vector<Ref<Node>> controlObjects;
    Ref<StoreTab> storeScreen;
    Ref<GameFetchCover> fetchCover;
    std::optional<ZeltoBuilder::ApiDataWexor> currentWexor;
    /// A run was ended by the app's return to the foreground; it happens once in a scene.
    bool gameStopped = false;
};

}  // namespace zelto
