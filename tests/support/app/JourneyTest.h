#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/PlayTypes.h"
#include "sandbox/project/Project.h"
#include "support/Snapshot.h"
#include "support/server/SandboxTest.h"
#include "support/ui/Ui.h"

namespace zelto {

/// The real app, talking real HTTP to a sandbox of its own.
class JourneyTest : public SandboxTest {
protected:
    /// Each `Snapshot` also expects every text on screen to come from the string table of the player's language, or
    /// from the server's data.
    JourneyTest();
    ~JourneyTest() override;

    /// Starts the app on whatever the device holds. No frame has run yet.
    void Launch();
    /// Quits the app and starts it again.
    void Relaunch();

    /// Makes `player` on the server, and leaves the device as their earlier sign-in would have.
    void StoreSignedInPlayer(const std::string& handle = "player");
    /// Launches as a returning player, made now unless there is one, and runs until the lobby is ready.
    void LaunchToLobby();

    // These run frames until the thing is so, and end the test if it never is.
    void WaitForScene(const std::string& name);
    /// Until the main scene's lobby has dropped its spinner and made its choice of pop-up.
    void WaitForLobby();
    /// Until the window has finished opening.
    void WaitForWindow(const std::string& name);
    void WaitForText(const std::string& text);
    void WaitUntil(const std::function<bool()>& condition, const std::string& what, double seconds = 20);

    /// Changes a member of a game or tile on the server, as its maker would.
    void Edit(const std::string& id, const std::string& key, const std::string& value);
    /// Expects the top bar to show the tokens and tickets that the server holds.
    void ExpectWalletOfServer(const std::string& when);
    /// The values of the player's score records on the server, lowest first.
    std::vector<int> StoredScores() const;
    /// The extra lives that the server counts, which the app is expected to show too.
    int Lives() const;

    // Runs

    /// An upright game that ends with `score` at a tap, or by itself after `seconds` if that is above 0. It is open to
    /// more rules and numbers, such as `AddNumber("NbrOfCommon")`.
    static sandbox::project::Project TinyGame(float score, float seconds = 0);
    /// Serves it in place of every game. The catalogue's games are fetched at the launch, so call this before.
    void ServeTinyGame(float score, float seconds = 0) { server.ReplaceProjects(TinyGame(score, seconds).Text()); }
    /// From the lobby to the play scene, as a tile would lead there. `id` is that of a competition of the feed
    /// ("cloud-hopper-1"), of a stage ("1") or of a tournament ("sky-cup-1"), as `type` needs.
    void OpenPlayScene(PlayTypes type, const std::string& id);
    /// Taps the tile of that stage in the arcade tab, and runs until the stage view is open.
    void OpenStage(const std::string& stageRef);
    /// Until the pre-play window offers to play.
    void WaitForPlayButton();
    /// Shows `look` each window of the scene: those showing as they are, and each other one opened at once over them,
    /// and closed again after.
    void ForEachWindow(std::string_view scene, const std::function<void(const std::string& name)>& look);
    /// Waits for the play button, taps it, and runs until the game is in view.
    void StartRun();
    /// `StartRun` for a press that takes up an entry whose earlier press was told that it had no answer, and which
    /// turns out to have gone through: the player reads so before the run starts.
    void StartRunOnEarlierEntry();
    /// Waits until the tiny game runs in view, and taps it so that it ends; with `score` in place of its own, if given.
    void FinishRun(std::optional<float> score = {});
    /// `StartRun` and `FinishRun`. Wait for the score window next.
    void PlayRun(std::optional<float> score = {});

    Ui ui{*this};
    sandbox::Account player;
    /// Texts that reach the screen other than as the sandbox's data, such as an in-app message or the details of a
    /// refusal that a test makes up, which no string table holds.
    std::vector<std::string> othersWords;

    /// The texts on screen that `Snapshot` would find fault with.
    std::vector<std::string> UntranslatedTexts() const;

private:
    void WaitForRun();
};

}  // namespace zelto
