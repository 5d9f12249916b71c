/*
 * Starts the app against the fixture's server, drives it through `ui`, and compares what it shows
 * with what the server holds. A player is stored on the server and in the preferences before the
 * launch, since the app picks them up as it starts. The waiting methods all end in `WaitUntil`,
 * which runs frames and throws when the time is up, so a test goes on only from a state that was
 * reached. While a test lives, each snapshot also checks the texts on screen against the string
 * table and the server's data.
 */
#include "support/app/JourneyTest.h"

#include <gmock/gmock.h>

#include "app/flow/App.h"
#include "app/lobby/LobbyScreen.h"
#include "app/rewards/TopBar.h"
#include "foundation/Localization.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/core/Format.h"
#include "platform/core/Preferences.h"
#include "platform/core/Resources.h"
#include "platform/core/Settings.h"
#include "platform/core/Strings.h"
#include "platform/scene/Scene.h"
#include "server/UserData.h"
#include "support/app/Untranslated.h"
#include "ui/windows/QXL_WindowManager.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

/// Those that hold what players, makers and the backend wrote.
constexpr const char* kCollections[] = {"users",   "wexors",      "placements", "tabs",     "prize_specs",
                                        "players", "tournaments", "banners",    "messages", "board_rows"};

// Gathers the text values at every depth. The keys of members are left out, since they are not
// what people wrote.
void AddTexts(const Json& value, std::vector<std::string>& texts) {
    if (value.IsText()) texts.push_back(value.AsString());
    for (const Json& item : value.Items()) AddTexts(item, texts);
    for (const auto& [key, member] : value.Members()) AddTexts(member, texts);
}

}  // namespace

JourneyTest::JourneyTest() {
    // The check keeps a pointer to this test, so it must not outlive it; the destructor takes it
    // away again.
    SetSnapshotCheck([this](std::string_view name) {
        EXPECT_THAT(UntranslatedTexts(), testing::IsEmpty())
            << name << " shows texts that the string table of \"" << Localization::I().CurrentLanguage() << "\" lacks";
    });
}

JourneyTest::~JourneyTest() {
    SetSnapshotCheck(nullptr);
}

std::vector<std::string> JourneyTest::UntranslatedTexts() const {
    // The backend's test panel is for developers alone.
    if (Windows::IsOpen("TestGamesparksPanel")) return {};
    // The language and its table are read anew at each call, so a test may switch languages
    // between snapshots.
    const std::string language = Localization::I().CurrentLanguage();
    const auto table = Service<Resources>().ReadText(Format("Localization/{0}/string_table", language));
    // The maker names the app, and its address is given where mail cannot be sent.
    std::vector<std::string> data = othersWords;
    for (const char* setting : {"makerName", "supportEmail"})
        data.push_back(Service<Settings>().Text(setting, "Zelto"));
    for (const char* collection : kCollections) AddTexts(server.Documents(collection), data);
    // Such as the welcome messages, which no collection holds.
    static const Json world =
        Json::Parse(Files::ReadText(Folders::BesideProgram("sandbox-data") / "world.json").value_or(""));
    AddTexts(world, data);
    // And avatars show the initials of names.
    for (const std::size_t count : {1, 2}) {
        // The size is taken before the inner loop, which would otherwise run on over what it
        // appends. Indices are used because `push_back` can move the elements. "Maya" adds "M" and
        // then "Ma"; 100 texts grow to 200 in the first round and to 400 in the second, where the
        // repeats do no harm.
        for (std::size_t text = 0, texts = data.size(); text < texts; ++text) {
            data.push_back(Strings::Substring(data[text], 0, count));
        }
    }
    // The qualified name is needed: the member function of the same name hides the free one here.
    return zelto::UntranslatedTexts(ui.TextsOfTheApp(), ParseStringTable(table.value_or("")), data);
}

void JourneyTest::Launch() {
    StartApp();
}

void JourneyTest::Relaunch() {
    // The folders stay the same, so the stored preferences, and with them the sign-in, are still
    // there for the second launch.
    RestartRuntime();
    Launch();
}

void JourneyTest::StoreSignedInPlayer(const std::string& handle) {
    // The account comes first, because the patch needs its id and the preferences need its token.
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
    // A player whom the test stored beforehand, perhaps under another handle, is kept and not
    // replaced.
    if (player.id.empty()) StoreSignedInPlayer();
    Launch();
    WaitForLobby();
}

void JourneyTest::WaitForLobby() {
    WaitForScene("Main");
    // The screen is looked for anew in each frame, and may not exist in the first ones.
    WaitUntil([] { return LobbyScreen::Find() && !LobbyScreen::Find()->IsLoading(); }, "the lobby");
    // Replies are awaited before the view, since a reply can still change what is shown.
    Settle();
    ui.Settle();
}

void JourneyTest::WaitForScene(const std::string& name) {
    WaitUntil([&] { return Scene::CurrentName() == name; }, "the scene " + name);
}

void JourneyTest::WaitForWindow(const std::string& name) {
    // `Inited` is asked first, so that `I()` is reached only once there is a manager.
    WaitUntil([&] { return QXL_WindowManager::Inited() && QXL_WindowManager::I().IsOpen(name); }, "the window " + name);
    ui.Settle();
}

void JourneyTest::WaitForText(const std::string& text) {
    WaitUntil([&] { return ui.ShowsPart(text); }, "the text \"" + text + "\"");
}

// Throws instead of recording a failure, so that the steps after it do not run. The message
// carries the scene and the texts on screen, to show where the app was stuck.
void JourneyTest::WaitUntil(const std::function<bool()>& condition, const std::string& what, double seconds) {
    if (RunUntil(condition, seconds)) return;
    throw std::runtime_error(fmt::format("Waited in vain for {}. Scene {} shows: {}", what, Scene::CurrentName(),
                                         Strings::Join(ui.Texts(), " | ")));
}

void JourneyTest::Edit(const std::string& id, const std::string& key, const std::string& value) {
    // The calendar moves before the stamp is taken, so two edits in a row bear times a minute or
    // more apart. With equal stamps, the second change could pass for one already seen.
    AdvanceCalendar(std::chrono::minutes(1));
    server.Patch("wexors", id, Json::Object({{key, value}, {"updated_at", DateTime::UtcNow().ToString()}}).Dump());
}

void JourneyTest::ExpectWalletOfServer(const std::string& when) {
    // The top bar has to exist by now, as it is used without a check. Both values are compared
    // even if the first differs.
    EXPECT_EQ(TopBar::Find()->Tokens(), server.Balance(player.id, "soft_currency_1")) << when;
    EXPECT_EQ(TopBar::Find()->Tickets(), server.Balance(player.id, "soft_currency_2")) << when;
}

std::vector<int> JourneyTest::StoredScores() const {
    std::vector<int> values;
    // The server does the filtering and the sorting; the order of the result rests on
    // `_sort=value`.
    for (const Json& score : server.Documents("scores", "user.href=" + player.href + "&_sort=value").Items()) {
        values.push_back(score["value"].AsInt());
    }
    return values;
}

int JourneyTest::Lives() const {
    // A mismatch with the app is recorded but does not stop the test, and the server's count is
    // what is returned.
    const int lives = server.Balance(player.id, "hard_currency_2");
    EXPECT_EQ(UserData::I().CurrentUser().extraLives, lives);
    return lives;
}

void JourneyTest::ForEachWindow(std::string_view scene, const std::function<void(const std::string& name)>& look) {
    // The names are copied first, because opening and closing windows in the loop below may change
    // the manager's list.
    std::vector<std::string> names;
    for (const auto& window : QXL_WindowManager::I().Windows()) {
        if (window && !window->NameWindow().empty()) names.push_back(window->NameWindow());
    }
    // Guards against passing with next to nothing looked at: 10 names fail and 11 will do. A
    // failure returns from here before `look` is called.
    ASSERT_GT(names.size(), 10) << scene;
    for (const std::string& name : names) {
        // Noted before anything is opened, so that only the windows opened here are closed again.
        const bool showing = QXL_WindowManager::I().IsOpen(name);
        if (!showing) QXL_WindowManager::I().OpenWindow({}, {}, name, true, true);
        // Gives a window that was just opened one frame before it is looked at.
        RunFrame();
        look(name);
        if (!showing) QXL_WindowManager::I().CloseWindow({}, {}, name, true);
    }
}

}  // namespace zelto
