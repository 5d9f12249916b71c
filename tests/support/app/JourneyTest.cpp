#include "support/app/JourneyTest.h"

#include "app/flow/App.h"
#include "app/lobby/LobbyScreen.h"
#include "app/rewards/TopBar.h"
#include "platform/core/Preferences.h"
#include "platform/core/Strings.h"
#include "platform/scene/Scene.h"
#include "server/UserData.h"
#include "ui/windows/QXL_WindowManager.h"

namespace zelto {

void JourneyTest::Launch() {
    StartApp();
}

void JourneyTest::Relaunch() {
    RestartRuntime();
    Launch();
}

void JourneyTest::StoreSignedInPlayer(const std::string& handle) {
    player = server.CreateUser(handle);
    // With a picture, or the lobby would ask for one.
    server.Patch("users", player.id, Json::Object({{"image_url", server.Url() + "/storage/avatar-7.png"}}).Dump());
    Preferences& preferences = Service<Preferences>();
    preferences.SetString("device_id", "test-device");
    preferences.SetString("userToken", player.token);
    preferences.SetInt("isPayfoneVerified", 1);
    preferences.SetInt("firstLaunch", 1);  // 1 means that the first launch is over.
}

void JourneyTest::LaunchToLobby() {
    if (player.id.empty()) StoreSignedInPlayer();
    Launch();
    WaitForLobby();
}

void JourneyTest::WaitForLobby() {
    WaitForScene("Main");
    WaitUntil([] { return LobbyScreen::Find() && !LobbyScreen::Find()->IsLoading(); }, "the lobby");
    Settle();
    ui.Settle();
}

void JourneyTest::WaitForScene(const std::string& name) {
    WaitUntil([&] { return Scene::CurrentName() == name; }, "the scene " + name);
}

void JourneyTest::WaitForWindow(const std::string& name) {
    WaitUntil([&] { return QXL_WindowManager::Inited() && QXL_WindowManager::I().IsOpen(name); }, "the window " + name);
    ui.Settle();
}

void JourneyTest::WaitForText(const std::string& text) {
    WaitUntil([&] { return ui.ShowsPart(text); }, "the text \"" + text + "\"");
}

void JourneyTest::WaitUntil(const std::function<bool()>& condition, const std::string& what, double seconds) {
    if (RunUntil(condition, seconds)) return;
    throw std::runtime_error(fmt::format("Waited in vain for {}. Scene {} shows: {}", what, Scene::CurrentName(),
                                         Strings::Join(ui.Texts(), " | ")));
}

void JourneyTest::Edit(const std::string& id, const std::string& key, const std::string& value) {
    AdvanceCalendar(std::chrono::minutes(1));
    server.Patch("wexors", id, Json::Object({{key, value}, {"updated_at", DateTime::UtcNow().ToString()}}).Dump());
}

void JourneyTest::ExpectWalletOfServer(const std::string& when) {
    EXPECT_EQ(TopBar::Find()->Tokens(), server.Balance(player.id, "soft_currency_1")) << when;
    EXPECT_EQ(TopBar::Find()->Tickets(), server.Balance(player.id, "soft_currency_2")) << when;
}

std::vector<int> JourneyTest::StoredScores() const {
    std::vector<int> values;
    for (const Json& score : server.Documents("scores", "user.href=" + player.href + "&_sort=value").Items()) {
        values.push_back(score["value"].AsInt());
    }
    return values;
}

int JourneyTest::Lives() const {
    const int lives = server.Balance(player.id, "hard_currency_2");
    EXPECT_EQ(UserData::I().CurrentUser().extraLives, lives);
    return lives;
}

}  // namespace zelto
