#pragma once

namespace zelto {

/// What the window "ExtraScreen" is told before it is opened: `Service<ExtraLifeScreen>()`. No scene has that window.
struct ExtraLifeScreen {
    enum class Source { ProfileScreen, SideMenu, LobbyScreen, DeepLink };

    static constexpr const char* kWindow = "ExtraScreen";

    Source extraLifeScreenSource = Source::ProfileScreen;
};

}  // namespace zelto
