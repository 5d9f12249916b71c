/*
 * Tests the services that stand between the app and its device: identifier, reports, ads,
 * notifications, contacts, addresses and the lock on the data folder. Events are collected in the
 * fixture's heard list, while reports and data files are read back from disk. Frames and time move
 * when a test calls RunFrame, RunFor or RunUntil, so results that arrive later need such a call
 * before they are checked. The last test uses a real second process, because what it checks is how
 * the system releases a lock.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "platform/core/FileTrouble.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/core/Preferences.h"
#include "platform/core/Services.h"
#include "platform/core/Settings.h"
#include "platform/device/Activity.h"
#include "platform/device/AddressBook.h"
#include "platform/device/AddressOpener.h"
#include "platform/device/Advertising.h"
#include "platform/device/Analytics.h"
#include "platform/device/Attribution.h"
#include "platform/device/CrashReporter.h"
#include "platform/device/InstanceLock.h"
#include "platform/device/Notifications.h"
#include "support/Reports.h"
#include "support/RuntimeTest.h"

namespace zelto {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

// Adds a shared ear for events to the runtime fixture. The list belongs to the fixture and not to
// the run, so it keeps its entries across RestartRuntime.
class DeviceTest : public RuntimeTest {
protected:
    void Listen(Event<const std::string&>& event) {
        event.Subscribe(this, [this](const std::string& text) { heard.push_back(text); });
    }

    // Texts in the order of their arrival, whichever event they came from. A test that repeats its
    // steps has to clear it between rounds.
    std::vector<std::string> heard;
};

TEST_F(DeviceTest, TheIdentifierOutlastsRestartsAndThePreferences) {
    const std::string identifier = Service<Activity>().UniqueIdentifier();
    // Wiping the preferences shows that the identifier is not kept among them.
    Service<Preferences>().DeleteAll();
    RestartRuntime();
    EXPECT_EQ(Service<Activity>().UniqueIdentifier(), identifier);
}

TEST_F(DeviceTest, ASettingOfTheWrongKindIsFoundAtTheStart) {
    // Beside wrong kinds this covers wrong ranges, as versionCode must be above 0, and null, which
    // counts as a wrong value and not as a missing key.
    const std::pair<const char*, Json> wrong[] = {
        {"abValues.LobbyVersion", Json("two")},
        {"makerName", Json(7)},
        {"adsAvailable", Json("no")},
        {"trace", Json(1)},
        {"contactsFile", Json(true)},
        {"attribution", Json("organic")},
        {"adTestDevices", Json::Array({Json(3)})},
        {"versionCode", Json(-1)},
        {"versionCode", Json(0)},
        {"versionCode", Json(nullptr)},
        {"deviceId", Json(nullptr)},
        {"adsAvailable", Json(nullptr)},
    };
    for (const auto& [key, value] : wrong) {
        // Starts each case without the wrong value of the one before, as the error could otherwise
        // name the earlier key.
        RestartRuntime();
        Service<Settings>().Set(key, value);
        EXPECT_THAT([] { Service<Activity>().CheckSettings(); }, testing::ThrowsMessage<SettingsError>(HasSubstr(key)));
    }
}

TEST_F(DeviceTest, EventsCarrySuperPropertiesInAnOwnerOnlyFile) {
    Service<Analytics>().Register("$screen_width", 576);
    Service<Analytics>().Track("two\nlines", Json::Object({{"Score", 3}}));

    const Json event = Reports("analytics", "Track").at(0);
    EXPECT_EQ(event["name"].AsString(), "two\nlines");
    EXPECT_EQ(event["properties"]["Score"].AsInt(), 3);
    EXPECT_EQ(event["superProperties"]["$screen_width"].AsInt(), 576);
    using std::filesystem::perms;
    EXPECT_EQ(status(ReportFile("analytics").Path()).permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(DeviceTest, AnalyticsKeepNoPhoneNumberOrEmailAddressInTheClear) {
    Analytics& analytics = Service<Analytics>();
    analytics.Set("$phone", "+15550104242");
    analytics.Set("$email", "ann@example.com");
    // Texts are masked wherever they stand, also inside arrays: a phone number keeps its last two
    // digits and an email address its domain. The number 5550104 is no text and stays, and so do
    // "a@b", which has no dot after the sign, and "@x.y", which has nothing before it.
    analytics.Track("PhoneNumber Sent",
                    Json::Object({{"UserID", "u12"},
                                  {"PhoneNumber", "+15550104242"},
                                  {"Score", 5550104},
                                  {"Friends", Json::Array({"5550104299", "bob@mail.example.org", "a@b", "@x.y"})}}));
    std::vector<std::string> profile;
    for (const Json& set : Reports("analytics", "Set"))
        profile.push_back(set["name"].AsString() + " " + set["value"].AsString());
    EXPECT_THAT(profile, ElementsAre("$phone ***42", "$email ***@example.com"));
    EXPECT_EQ(Reports("analytics", "Track").at(0)["properties"].Dump(),
              R"({"UserID":"u12","PhoneNumber":"***42","Score":5550104,)"
              R"("Friends":["***99","***@mail.example.org","a@b","@x.y"]})");
    // Looks at the raw file as well, since a number or address could be left in a part that the
    // parsed reports above do not show.
    EXPECT_THAT(Files::ReadText(ReportFile("analytics").Path()).value_or(""),
                testing::Not(testing::AnyOf(HasSubstr("0104242"), HasSubstr("ann@"))));
}

TEST_F(DeviceTest, CrashReportsKeepTheLastFewMegabytes) {
    const std::string project(408 << 10, 'p');
    // 400 lines of 417,792 bytes are about 167 million bytes, far more than the 10,485,760 allowed
    // below. Each line is also shortened to less than 20 KB.
    for (int start = 0; start < 400; ++start) Service<CrashReporter>().AddLogLine(project);
    EXPECT_LT(Reports("crashes", "Log").back()["message"].AsString().size(), 20 << 10);
    std::uintmax_t kept = 0;
    // file_size throws for a missing file, so the test also needs the ".old" file to have been
    // made.
    for (const char* suffix : {"", ".old"})
        kept += std::filesystem::file_size(ReportFile("crashes").Path().string() + suffix);
    EXPECT_LT(kept, 10 << 20);
}

TEST_F(DeviceTest, OnlyTheFirstLaunchIsAttributedAndTheKeyIsNotRecorded) {
    for (int launch = 0; launch < 2; ++launch) {
        Service<Attribution>().Start("developer-secret", "app");
        // Listening begins after Start, so the data must arrive in a later frame and not during
        // the call.
        Listen(Service<Attribution>().conversionDataReceived);
        RunFrame();
        RestartRuntime();
    }
    EXPECT_THAT(heard, ElementsAre(HasSubstr("\"is_first_launch\":true"), HasSubstr("\"is_first_launch\":false")));
    EXPECT_THAT(Reports("attribution").at(0).Dump(), testing::Not(HasSubstr("developer-secret")));
}

TEST_F(DeviceTest, AnAdMayBeReplacedByItsOwnHandler) {
    auto ad = std::make_unique<Interstitial>("unit");
    // The handler destroys the very ad whose event is calling it, so raising the event must
    // survive the loss of its owner. Ads are switched off first, which makes the new ad fail with
    // "No fill" and proves that its own events work.
    ad->closed.Subscribe(this, [&] {
        Service<Settings>().Set("adsAvailable", false);
        ad = std::make_unique<Interstitial>("unit");
        Listen(ad->failedToLoad);
        ad->Load({});
    });

    ad->Load({});
    // Loading ends in a later frame, even when it succeeds.
    EXPECT_FALSE(ad->IsLoaded());
    ASSERT_TRUE(RunUntil([&] { return ad->IsLoaded(); }));
    ad->Show();
    RunFor(2);
    EXPECT_THAT(heard, ElementsAre("No fill"));
}

TEST_F(DeviceTest, NotificationsSurviveARestartAndShowOnceWhenDue) {
    // An offset from UTC would show a fire time that is saved as local time and read back as UTC,
    // or the reverse, as it would be five hours off.
    TestClock().SetUtcOffset(std::chrono::hours(5));
    const auto schedule = [](const char* text) {
        return Service<Notifications>().Schedule(
            {.channelId = "bonus", .text = text, .fireTime = DateTime::Now().AddSeconds(2)});
    };
    const int cancelled = schedule("cancelled");
    const int kept = schedule("kept");
    RestartRuntime();

    Notifications& notifications = Service<Notifications>();
    notifications.RegisterChannel({.id = "bonus"});
    notifications.shown.Subscribe(this, [this](const Notification& shown) { heard.push_back(shown.text); });
    // The id was given out by the run before, so ids must stay valid across a restart.
    notifications.Cancel(cancelled);
    // The notifications are due after 2 seconds: nothing may show at 1.5, and one must have shown
    // at 2.5.
    RunFor(1.5);
    EXPECT_TRUE(heard.empty());
    RunFor(1);
    EXPECT_THAT(heard, ElementsAre("kept"));
    // Numbering goes on after a restart, so a new notification cannot take the id of an older one.
    EXPECT_GT(schedule("later"), kept);
}

TEST_F(DeviceTest, ADamagedIdentifierOrNotificationsFileIsSetAsideAndTold) {
    const auto data = Service<Folders>().data;
    const std::string identifier = Service<Activity>().UniqueIdentifier();
    const int keptId = Service<Notifications>().Schedule({.channelId = "bonus", .text = "kept"});
    const std::string notifications = Files::ReadText(data / "notifications.json").value_or("");
    ASSERT_FALSE(notifications.empty());
    // As an identifier these are an empty text, one that is not hexadecimal and one that is too
    // short.
    for (const char* damage : {"", "\x01\x02 not hex", "0123"}) {
        SCOPED_TRACE(damage);
        RestartRuntime();
        // The warnings counted at the end of the round must be its own.
        ForgetLog();
        // Frees the names, so that each round sets its files aside under ".damaged" without a
        // number.
        fs::remove(data / "device-id.damaged");
        fs::remove(data / "notifications.json.damaged");
        Files::WriteText(data / "device-id", damage);
        // Starts from the text saved before the loop, so what an earlier round scheduled does not
        // matter. Two characters are cut off the end, which breaks the file but leaves the record
        // in it whole.
        Files::WriteText(data / "notifications.json", notifications.substr(0, notifications.size() - 2) + damage);

        const std::string made = Service<Activity>().UniqueIdentifier();
        EXPECT_THAT(made, testing::MatchesRegex("[0-9a-f]{32}"));
        EXPECT_NE(made, identifier);
        EXPECT_EQ(Service<Activity>().UniqueIdentifier(), made) << "kept, once made";
        EXPECT_EQ(Files::ReadText(data / "device-id.damaged"), damage);
        Notifications& kept = Service<Notifications>();
        kept.RegisterChannel({.id = "bonus"});
        kept.shown.Subscribe(this, [this](const Notification& shown) { heard.push_back(shown.text); });
        RunFrame();
        EXPECT_THAT(heard, ElementsAre("kept")) << "the whole one is taken over";
        heard.clear();
        // Even a damaged file still tells which ids were used, so they are not given out again.
        EXPECT_GT(kept.Schedule({.channelId = "bonus", .text = "later"}), keptId);
        EXPECT_TRUE(fs::exists(data / "notifications.json.damaged"));
        EXPECT_THAT(Service<FileTrouble>().damaged,
                    testing::UnorderedElementsAre(data / "device-id", data / "notifications.json"));
        EXPECT_EQ(Logged(LogLevel::Warning).size(), 2u);
    }
}

TEST_F(DeviceTest, ContactsAreOptionalButADamagedFileIsAFailure) {
    AddressBook& book = Service<AddressBook>();
    book.loaded.Subscribe(this, [this](int count) { heard.push_back(std::to_string(count)); });
    Listen(book.failed);
    const auto file = Service<Folders>().data / "contacts.json";

    // There is no file yet, which counts as an empty book and is told as loaded with 0, not as a
    // failure.
    Await(book.Load());
    Files::WriteText(file, "[{");
    Await(book.Load());
    Files::WriteText(file, R"([{"firstName": "Ann", "phoneNumber": "1||2"}])");
    Await(book.Load());

    EXPECT_THAT(heard, ElementsAre("0", HasSubstr("contacts.json"), "1"));
    EXPECT_EQ(book.At(0).firstName, "Ann");
    // An index out of range gives an empty contact instead of failing.
    EXPECT_EQ(book.At(-1).firstName, "");
}

TEST_F(DeviceTest, OnlyWebMailAndSmsAddressesAreOpened) {
    Listen(Service<AddressOpener>().opened);
    std::vector<std::string> refused;
    Service<AddressOpener>().failed.Subscribe(this, [&](const std::string& address) { refused.push_back(address); });
    // The scheme is compared without regard to case, but it must stand at the very start: a
    // leading space is enough for a refusal. Without a scheme, "--help" could be taken for an
    // option and "/bin/sh" for a program.
    for (const char* address :
         {"HTTPS://a.b", "file:///etc/passwd", "sms:1?body=x", "--help", " http://a.b", "/bin/sh"}) {
        Service<AddressOpener>().Open(address);
    }
    EXPECT_THAT(heard, ElementsAre("HTTPS://a.b", "sms:1?body=x"));
    EXPECT_THAT(refused, ElementsAre("file:///etc/passwd", "--help", " http://a.b", "/bin/sh"));
}

TEST_F(DeviceTest, ASecondStartHandsItsLinkToTheFirst) {
    // A folder name of 150 characters makes the path of "links.socket" longer than the 108 bytes
    // that a Unix socket address holds on Linux.
    const auto folder = TempFolder() / std::string(150, 'd');
    Listen(Service<Activity>().linkReceived);
    auto first = InstanceLock::Acquire(folder);
    ASSERT_TRUE(first);

    EXPECT_FALSE(InstanceLock::Acquire(folder));
    EXPECT_TRUE(InstanceLock::HandOver(folder, "zelto://screen-shop"));
    // Links that were handed over wait until the first instance asks for them, so its listeners
    // hear them at a moment of its choosing.
    first->DeliverLinks();
    EXPECT_THAT(heard, ElementsAre("zelto://screen-shop"));
    EXPECT_EQ(status(folder / "links.socket").permissions() & std::filesystem::perms::others_all,
              std::filesystem::perms::none);

    // Letting go of the lock object frees the folder for the next start.
    first.reset();
    EXPECT_TRUE(InstanceLock::Acquire(folder));
}

/// The state letter of a process, as the system shows it; 0 once it is gone.
char StateOf(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    // The process name stands in parentheses and may itself hold spaces or a closing one, so the
    // last one is searched for. In "12 (a b) Z 1" the letter two places after it is Z.
    return std::getline(stat, text) ? text.at(text.rfind(')') + 2) : 0;
}

TEST_F(DeviceTest, AStartRightAfterAKillWaitsForTheKilledAppToLetGoOfItsFolder) {
    const auto folder = TempFolder() / "data";
    std::filesystem::create_directories(folder);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t killed = fork();
    if (killed == 0) {
        // As a killed app is taken down: its main thread has ended, and another still holds the folder for a while.
        flock(open(folder.c_str(), O_RDONLY | O_DIRECTORY), LOCK_EX);
        // Keeps the process, and with it the open folder and its lock, alive for 300 ms after the
        // main thread has gone. _exit then ends the whole process, and the system lets go of the
        // lock.
        std::thread([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            _exit(0);
        }).detach();
        (void)write(ready[1], "x", 1);
        syscall(SYS_exit, 0);  // This thread alone, unlike exit().
    }
    char locked = 0;
    // The byte is sent after the lock is taken, so the folder is surely held from here on. The
    // loop below then waits for the state Z, which the child shows once its main thread has ended
    // while the other still runs.
    ASSERT_EQ(read(ready[0], &locked, 1), 1);
    while (StateOf(killed) != 'Z') std::this_thread::yield();

    // Must wait out the rest of the 300 ms and then succeed, instead of taking the dying process
    // for a running app.
    EXPECT_TRUE(InstanceLock::Acquire(folder));
    waitpid(killed, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
}

}  // namespace
}  // namespace zelto
