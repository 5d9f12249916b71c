#pragma once

#include <optional>

#include "foundation/LocalSingletonBehaviour.h"
#include "platform/core/Event.h"
#include "platform/scene/Task.h"
#include "server/records/ApiDataWexor.h"

namespace zelto {

class WEnvironmentManager;

/// Drives the engine through the runs of the play scene's game (docs/playing.md). Entries are paid before it is asked.
class PlayManager final : public LocalSingletonBehaviour<PlayManager> {
public:
    /// Adds the engine to the scene. Call it once, before anything else.
    void InitK();
    /// Ignored while another load is under way. Once `IsLoading` is false, `IsLoaded` tells how it went; the caller
    /// shows that with `ShowPlayScreen`.
    void LoadProject(const ZeltoBuilder::ApiDataWexor& wexor, bool forceProd);
    /// Gives up the load under way as failed, once it has lost an asset (`IsLoadLost`).
    void AbandonLoad();
    /// The same from a project's text, without that guard.
    void DeserializeJSON(const std::string& jsonStr, bool forceProd);
    /// Makes the drawing context's copies of the game's pictures, a few a frame, so that its first frame need not.
    Task<> PrepareDrawing();
    /// Has the pre-play window offer to play, or to load again.
    void ShowPlayScreen(bool success);

    /// Starts a run, or resumes the paused one.
    void Play();
    /// Holds the rules, game time and the game's sounds, and turns the screen upright.
    void Pause();
    /// Starts a new run from the beginning.
    void Replay();
    /// Stops the game, and leaves it paused.
    void Exit();
    void ResetGame();
    /// Opens the score window of the play type. The game goes on behind it.
    void ShowScores(float value);
    /// Gives the game's sounds the player's setting.
    void ApplyGameMute();

    bool IsLoading() const { return isLoading; }
    /// The load under way will fail: an asset came without its content.
    bool IsLoadLost() const;
    /// The last load succeeded.
    bool IsLoaded() const { return isLoaded; }
    /// A run is under way, paused or not.
    bool IsRunned() const { return isRunned; }
    /// The game has been started since the last reset.
    bool IsPlayed() const { return isPlayed; }

    /// A past game is over. It has no score window.
    Event<> onPastGameGameOver;

private:
    void OnProjectWasLoaded(bool success);
    void Run();
    void Resume();
    void TurnUpright();
    void ShowArcadeScores(float value);

    Ref<WEnvironmentManager> environment;
    /// The game of the last `Play`.
    std::optional<ZeltoBuilder::ApiDataWexor> lastWexor;
    bool isLoading = false;
    bool isLoaded = false;
    bool isRunned = false;
    bool isPlayed = false;
};

}  // namespace zelto
