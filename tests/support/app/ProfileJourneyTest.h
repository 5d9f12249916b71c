#pragma once

#include <string>
#include <vector>

#include "platform/device/AddressOpener.h"
#include "platform/device/ShareSheet.h"
#include "support/app/SignInJourneyTest.h"

namespace zelto {

/// A journey that starts from the lobby's profile tab, and notes what leaves the app.
class ProfileJourneyTest : public SignInJourneyTest {
protected:
    /// Launches to the lobby, and starts taking notes.
    void LaunchAndWatch() {
        LaunchToLobby();
        Service<AddressOpener>().opened.Subscribe(&watcher, [this](const std::string& url) { opened.push_back(url); });
        Service<ShareSheet>().shared.Subscribe(&watcher, [this](const SharedMessage& sent) { shared.push_back(sent); });
    }

    void LaunchToProfile() {
        LaunchAndWatch();
        ui.Tap("TabBar/btn_tab_profile");
        Settle();
    }

    /// Taps `target`, and runs until that window has opened and has its replies.
    void OpenBy(const std::string& target, const std::string& window) {
        ui.Tap(target);
        WaitForWindow(window);
        Settle();
    }

    void WaitForClosed(const std::string& window) {
        WaitUntil([&] { return !ui.Shows(window); }, window + " to close");
    }

    Json StoredPlayer() const { return server.Document("users", player.id); }

    std::vector<std::string> opened;
    std::vector<SharedMessage> shared;

private:
    struct Watcher : Tracked {
    } watcher;
};

}  // namespace zelto
