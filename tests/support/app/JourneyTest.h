#pragma once

#include <string>

#include "support/Snapshot.h"
#include "support/server/SandboxTest.h"
#include "support/ui/Ui.h"

namespace zelto {

/// The real app, talking real HTTP to a sandbox of its own.
class JourneyTest : public SandboxTest {
protected:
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

    Ui ui{*this};
    sandbox::Account player;
};

}  // namespace zelto
