#pragma once

#include <string>

#include "platform/scene/Node.h"

namespace zelto {

/// The loader scene: checks the connection and the client's version, signs the stored user in and loads the catalogue,
/// then leads to the main scene. A failure, or thirty seconds without success, starts the scene afresh.
class StartLoader final : public Component {
public:
    /// Asks, ahead of the loader, what it will ask first: the client's version and, beside it, the stored user's
    /// sign-in; the catalogue once it is known that no update is needed. The loader then takes each answer in its step.
    static Task<> AskAhead();

private:
    void OnCreate() override;
    void Start() override;

    Task<> CheckVersionAndLoad();
    void OnUserAuthenticationStatusChanged(bool signedIn);
    Task<> SignInToBackend();

    Task<> LoadCurrentWexor();
    Task<> LoadStore();
    Task<> LoadPlayersScreen();
    Task<> LoadFeedAndLeaderboards();
    Routine IEWaitLoadApp();
    bool IsLoaded() const;

    bool wexorsLoaded = false;
    bool storesLoaded = false;
    bool playersScreenLoaded = false;
    bool leaderboardsLoaded = false;
    /// Also true when nobody is signed in.
    bool isGamesparksAuthenticated = false;
};

}  // namespace zelto
