/*
 * Takes the pending link from ZeltoDeepLinkUtils, cuts the name out of it and follows that name to
 * a window, a lobby tab or an action. Links arrive by event while the lobby exists, or are pushed
 * through ForceLink; both ways end in CheckDeepLink. The last window opened by a link is
 * remembered, so that the next one can replace it.
 */
#include "app/common/links/DeepLinkScreenManager.h"

#include "app/common/Invitations.h"
#include "app/common/Lobby.h"
#include "app/services/links/ZeltoDeepLinkUtils.h"
#include "platform/core/Strings.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

constexpr float kOpenDelaySeconds = 0.3f;

constexpr std::pair<std::string_view, const char*> kWindowLinks[] = {
    {"screen-profile", WindowNames::kProfileScreen},         {"screen-past-game", WindowNames::kPastGamesScreen},
    {"screen-leaderboard", WindowNames::kLeaderboardScreen}, {"screen-edit-profile", WindowNames::kSettingsScreen},
    {"pop-secret-game", WindowNames::kEnterCodePanel},
};

/// What stands after "://", up to the next colon.
std::optional<std::string> NameOf(const std::string& link) {
    constexpr std::size_t kSlashes = 2;
    const std::vector<std::string> pieces = Strings::Split(link, ':');
    if (pieces.size() < 2 || pieces[1].size() < kSlashes) return std::nullopt;
    return pieces[1].substr(kSlashes);
}

void ShowTab(int index) {
    const Ref<Lobby> lobby = Lobby::Find();
    // Without a lobby no tab is shown, yet Follow still counts the name as known.
    if (!lobby) return;
    Windows::CloseForwards(WindowNames::kMessageScreen);  // It would hide the tab that one of its links asked for.
    lobby->OnClickTab(index);
}

}  // namespace

bool DeepLinkScreenManager::CheckDeepLink(const std::function<void()>& onDone) {
    const auto name = NameOf(ZeltoDeepLinkUtils::I().Link());
    if (!name) return false;
    // Released before it is followed and whether or not the name is known, so an unknown link is
    // not tried again at the next check.
    ZeltoDeepLinkUtils::I().ReleaseLink();
    if (Follow(*name) && onDone) onDone();
    return true;
}

void DeepLinkScreenManager::ForceLink(const std::string& link, const std::function<void()>& onDone) {
    ZeltoDeepLinkUtils::I().ForceLink(link);
    CheckDeepLink(onDone);
}

void DeepLinkScreenManager::OpenScreen(const std::string& nameScreen) {
    // This also stops an opening that is still waiting out its delay, so of two links in quick
    // succession only the second opens its window.
    CloseLastScreen();
    lastScreen = nameScreen;
    // The routine is kept so that CloseLastScreen can stop it before the window appears.
    opening = QXL_WindowManager::I().OpenWindowWithDelay(kOpenDelaySeconds, {}, {}, nameScreen, false, false);
}

void DeepLinkScreenManager::CloseLastScreen() {
    opening.Stop();
    if (!lastScreen.empty()) Windows::CloseAtOnce(lastScreen);
}

void DeepLinkScreenManager::DoAwake() {
    ZeltoDeepLinkUtils::I().onDeepLinkEvent.Subscribe(this, &DeepLinkScreenManager::OnDeepLink);
}

void DeepLinkScreenManager::OnDeepLink() {
    if (Lobby::Find()) CheckDeepLink();  // During a run it waits for the lobby.
}

bool DeepLinkScreenManager::Follow(const std::string& name) {
    for (const auto& [link, window] : kWindowLinks) {
        if (name != link) continue;
        OpenScreen(window);
        return true;
    }
    if (name == "screen-shop") {
        ShowTab(Lobby::kStoreTab);
    } else if (name == "arcade-tournament") {
        ShowTab(Lobby::kTournamentsTab);
    } else if (name == "screen-main") {
        CloseLastScreen();
    } else if (name == "pop-invite-friend") {
        Invitations::ShareReferral("DeepLink");
    } else {
        // These are known, but lead nowhere on this platform.
        return name == "ios-app-settings" || name == "screen-leaderboard-month" || name == "pop-app-review";
    }
    return true;
}

}  // namespace zelto
