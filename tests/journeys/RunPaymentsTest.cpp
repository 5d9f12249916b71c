#include <set>

#include "app/competitions/play/PlayManager.h"
#include "app/paid/KeptEntries.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/core/Preferences.h"
#include "platform/core/Services.h"
#include "platform/core/Settings.h"
#include "server/PaidActions.h"
#include "server/UserData.h"
#include "server/backend/GamesparksCurrencyHelper.h"
#include "support/FailingFileCreation.h"
#include "support/FailingFolderSync.h"
#include "support/FullDisk.h"
#include "support/KilledAtWrite.h"
#include "support/app/JourneyTest.h"

// A run is paid once, whatever becomes of the replies to its payment, and across a restart of the app: an entry that
// the server made and no run used is the next run's. No entry is paid while the last score of its kind waits.

namespace zelto {
namespace {

namespace fs = std::filesystem;
using namespace GamesparksCurrencyHelper;
using sandbox::Fault;
using testing::ElementsAre;

constexpr const char* kGame = "cloud-hopper-1";
constexpr const char* kScorePost = "POST /api/scores";
constexpr const char* kScoreUpdate = "PATCH /api/scores";
constexpr const char* kLives = "hard_currency_2";
constexpr float kScore = 2350;

/// One paid kind of run, with what it costs on the server.
struct PaidRun {
    const char* name;
    PlayTypes type;
    const char* id;
    const char* window;
    const char* entry;  ///< The request that pays.
    const char* currency;
    int cost;
    const char* openEntries = nullptr;  ///< Where the server keeps the entries that no score has taken yet.
};

const PaidRun kOfficialRun{"Official", PlayTypes::Official, kGame, "GameScoreScreen", kScorePost, kLives, 1};
const PaidRun kTournamentRun{"Tournament",
                             PlayTypes::ArcadeTournament_Official,
                             "sky-cup-1",
                             "ArcadeTournamentScoreScreen",
                             "PLAY_TOURNAMENT",
                             kTokenCode,
                             10,
                             "tournamentEntries"};
const PaidRun kStageRun{"Stage", PlayTypes::Arcade, "1", "ArcadeScoreScreen", "PLAY_ARCADE_GAME_4", kTokenCode,
                        5,       "arcadeEntries"};

void PrintTo(const PaidRun& run, std::ostream* out) {
    *out << run.name;
}

class RunPaymentsTest : public JourneyTest {
protected:
    RunPaymentsTest() {
        AllowError("response with errors");  // The events that found no server.
        ServeTinyGame(kScore);
        LaunchToLobby();
    }

    /// Nothing reaches the server, the reachability probe included.
    void StopServer() { server.Inject({.pattern = "", .kind = Fault::Kind::Drop, .times = Fault::kAlways}); }

    /// The app is killed while the server is away, which comes back before the app is started again.
    void RestartWithServerBack() {
        RestartRuntime();
        server.ClearFaults();  // A held request is carried out now, with no one to answer.
        Launch();
        WaitForLobby();
        Settle();
    }

    /// Signs in as the same player, as after signing out.
    void SignInAgain() {
        Preferences& preferences = Service<Preferences>();
        preferences.SetString("device_id", "test-device");
        preferences.SetString("userToken", player.token);
        preferences.SetInt("isPayfoneVerified", 1);
        preferences.SetInt("firstLaunch", 1);
    }

    void ExpectMessage(const std::string& text, const std::string& snapshot = "") {
        WaitForWindow("MessagePanel");
        EXPECT_TRUE(ui.Shows(text));
        if (!snapshot.empty()) Snapshot(snapshot);
        ui.Tap("MessagePanel/btn_ok");
        ui.Settle();
    }

    /// The first official run of a game is free: play it, so that the next costs a life.
    void PlayFreeOfficialRun() {
        OpenPlayScene(PlayTypes::Official, kGame);
        PlayRun();
        WaitForWindow("GameScoreScreen");
        Settle();
        ui.Tap("Leave");
        ui.Tap("Love it");
        WaitForLobby();
    }

    /// An entry made while the app was away, learnt at the next start and kept for the next run.
    /// Ends with the player told of the entry, in words such as `told`.
    void KeepEntryLearntAtTheStart(const PaidRun& run, const std::string& told = "lbl_entry_made") {
        OpenPlayScene(run.type, run.id);
        WaitForPlayButton();
        server.Inject({.pattern = run.entry, .kind = Fault::Kind::Late});
        ui.Tap("playButton");
        WaitUntil([this] { return server.Held().count > 0; }, "the entry on its way");
        RestartWithServerBack();
        ExpectMessage(told);
    }

    void PlayPaidRun(const PaidRun& run) {
        OpenPlayScene(run.type, run.id);
        StartRun();
        FinishRun();
        WaitForWindow(run.window);
        Settle();
    }

    std::size_t OpenEntries(const PaidRun& run) const {
        return server.Document("players", player.id)[run.openEntries].Size();
    }

    static std::size_t KeptEntries() { return Service<zelto::KeptEntries>().Unused().size(); }

    static std::size_t PendingActions() {
        return Json::Parse(Files::ReadText(Service<Folders>().data / "pending.json").value_or(""))["actions"].Size();
    }
};

/// How the first try of the entry went: to a stopped server, or to one that carried it out after the app gave up.
enum class Loss { Stopped, Late };

class EntryAcrossARestartTest : public RunPaymentsTest,
                                public testing::WithParamInterface<std::tuple<PaidRun, Loss>> {};

TEST_P(EntryAcrossARestartTest, IsPaidOnceForOneRun) {
    const auto& [run, loss] = GetParam();
    if (run.type == PlayTypes::Official) PlayFreeOfficialRun();
    const int before = server.Balance(player.id, run.currency);

    OpenPlayScene(run.type, run.id);
    WaitForPlayButton();
    Service<Settings>().Set("requestTimeout", 2);
    loss == Loss::Stopped ? StopServer() : server.Inject({.pattern = run.entry, .kind = Fault::Kind::Late});
    ui.Tap("playButton");
    ExpectMessage("dsc_no_connection");
    EXPECT_FALSE(PlayManager::I().IsRunned());
    EXPECT_EQ(PendingActions(), 1u);

    // The player walked away from it: nothing is sent at the start. The next press sends its id, which the server
    // answers with the entry that it made, if it did.
    const int sent = server.Count(run.entry);
    RestartWithServerBack();
    EXPECT_EQ(server.Count(run.entry), sent);
    EXPECT_EQ(PendingActions(), 1u);

    OpenPlayScene(run.type, run.id);
    loss == Loss::Late ? StartRunOnEarlierEntry() : StartRun();
    FinishRun();
    WaitForWindow(run.window);
    Settle();
    EXPECT_EQ(server.Balance(player.id, run.currency), before - run.cost) << "The run took the entry made";
    if (run.type == PlayTypes::Official) {
        EXPECT_EQ(Lives(), before - run.cost);
        EXPECT_THAT(StoredScores(), ElementsAre(kScore, kScore));
    } else {
        RunFor(3);  // The tickets won fly to the top bar.
        ExpectWalletOfServer("the run");
    }
}

INSTANTIATE_TEST_SUITE_P(, EntryAcrossARestartTest,
                         testing::Combine(testing::Values(kOfficialRun, kTournamentRun, kStageRun),
                                          testing::Values(Loss::Stopped, Loss::Late)),
                         [](const testing::TestParamInfo<std::tuple<PaidRun, Loss>>& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == Loss::Stopped ? "WithTheServerStopped"
                                                                              : "CarriedOutLate");
                         });

/// The player is told that an earlier press paid for the run, and the app is killed before they read it: no run started
/// on that entry, which is still the next run's.
class EntryToldOfTest : public RunPaymentsTest, public testing::WithParamInterface<PaidRun> {};

TEST_P(EntryToldOfTest, StaysKeptUntilARunStartsOnIt) {
    const PaidRun& run = GetParam();
    const int before = server.Balance(player.id, run.currency);
    OpenPlayScene(run.type, run.id);
    WaitForPlayButton();
    Service<Settings>().Set("requestTimeout", 4);
    server.Inject({.pattern = run.entry, .kind = Fault::Kind::Trickle});
    ui.Tap("playButton");
    ui.WaitFor("MessagePanel/dsc_entry_may_have_landed");  // The read after it shows the price taken.
    ExpectMessage("dsc_entry_may_have_landed");
    server.ClearFaults();
    ui.Tap("playButton");
    WaitForText("Your entry went through earlier: this run is paid.");
    EXPECT_FALSE(PlayManager::I().IsRunned());

    RestartRuntime();
    Launch();
    WaitForLobby();
    Settle();
    ASSERT_EQ(OpenEntries(run), 1u);
    OpenPlayScene(run.type, run.id);
    StartRun();
    FinishRun();
    WaitForWindow(run.window);
    Settle();
    EXPECT_EQ(server.Balance(player.id, run.currency), before - run.cost) << "paid once";
    EXPECT_EQ(OpenEntries(run), 0u) << "the run took the entry that was made";
    RunFor(3);  // The tickets won fly to the top bar.
    ExpectWalletOfServer("the run");
}

INSTANTIATE_TEST_SUITE_P(, EntryToldOfTest, testing::Values(kTournamentRun, kStageRun),
                         [](const testing::TestParamInfo<PaidRun>& info) { return std::string(info.param.name); });

/// A gateway before the server answers a page of its own after the server made the entry.
class EntryBehindAGatewayTest : public RunPaymentsTest, public testing::WithParamInterface<PaidRun> {
protected:
    /// The request ids that the entry went with, each once.
    std::set<std::string> EntryIds() const {
        std::set<std::string> ids;
        for (const sandbox::Request& request : server.Requests(GetParam().entry))
            ids.insert(request.eventKey.empty() ? request.Field("request_id")
                                                : Json::Parse(request.body)["requestId"].AsString());
        return ids;
    }

    /// Presses play while a gateway answers the entry with its own 403 page, `kind` telling whether the server made
    /// the entry before it. The reads that follow, of the player's record, which counts the lives, and of the player
    /// state, are held until the message is up, and then run to their end.
    void PressPlayBehindAGateway(Fault::Kind kind) {
        const PaidRun& run = GetParam();
        OpenPlayScene(run.type, run.id);
        WaitForPlayButton();
        server.ForgetRequests();
        const Fault gateway{.pattern = run.entry,
                            .kind = kind,
                            .times = Fault::kAlways,
                            .status = 403,
                            .body = "<html><body><h1>403 Forbidden</h1></body></html>"};
        server.Inject(gateway);
        for (const char* read : {"GET_CONFIGS_AND_INFOS_4", "GET /api/users/"})
            server.Inject({.pattern = read, .kind = Fault::Kind::Hang, .times = Fault::kAlways});
        struct Reads final : Tracked {
        } reads;
        bool isStateRead = false;
        bool isRecordRead = run.type != PlayTypes::Official;
        PaidActions::I().onPlayerStateRead.Subscribe(&reads, [&] { isStateRead = true; });
        UserData::I().onRecordRead.Subscribe(&reads, [&] { isRecordRead = true; });
        ui.Tap("playButton");
        WaitForWindow("MessagePanel");
        EXPECT_TRUE(ui.Shows("MessagePanel/dsc_no_connection")) << "its outcome is not known";
        EXPECT_FALSE(PlayManager::I().IsRunned());
        EXPECT_EQ(PendingActions(), 1u);
        server.ClearFaults();
        server.Inject(gateway);
        WaitUntil([&] { return isStateRead && isRecordRead; }, "the reads after the entry");
        ui.Settle();
        EXPECT_TRUE(ui.Shows("MessagePanel/noConnectionIcon"));
        EXPECT_FALSE(ui.ShowsPart("403") || ui.ShowsPart("Forbidden")) << "nothing of the gateway's words";
    }
};

TEST_P(EntryBehindAGatewayTest, IsNotKnownUntilTheNextPlayTakesTheEntryMade) {
    const PaidRun& run = GetParam();
    if (run.type == PlayTypes::Official) PlayFreeOfficialRun();
    const int before = server.Balance(player.id, run.currency);
    PressPlayBehindAGateway(Fault::Kind::Replace);
    EXPECT_TRUE(ui.Shows("MessagePanel/dsc_entry_may_have_landed")) << "the read shows the price taken";
    EXPECT_FALSE(ui.Shows("MessagePanel/dsc_no_connection"));
    Snapshot(std::string("MessagePanel-entry-behind-a-gateway-") + run.name);
    server.ClearFaults();
    ui.Tap("MessagePanel/btn_ok");
    ui.Settle();

    StartRunOnEarlierEntry();
    FinishRun();
    WaitForWindow(run.window);
    Settle();
    EXPECT_EQ(EntryIds().size(), 1u) << "every try under the same id";
    EXPECT_EQ(server.Balance(player.id, run.currency), before - run.cost) << "paid once";
    if (run.type == PlayTypes::Official) {
        EXPECT_EQ(Lives(), before - run.cost);
        EXPECT_THAT(StoredScores(), ElementsAre(kScore, kScore));
        return;
    }
    EXPECT_EQ(OpenEntries(run), 0u) << "the run took the entry that was made";
    RunFor(3);  // The tickets won fly to the top bar.
    ExpectWalletOfServer("the run");
}

TEST_P(EntryBehindAGatewayTest, ThatWasNotMadeSaysThereIsNoConnection) {
    const PaidRun& run = GetParam();
    if (run.type == PlayTypes::Official) PlayFreeOfficialRun();
    const int before = server.Balance(player.id, run.currency);
    PressPlayBehindAGateway(Fault::Kind::Fail);
    EXPECT_TRUE(ui.Shows("MessagePanel/dsc_no_connection")) << "the read shows the price still held";
    EXPECT_FALSE(ui.Shows("MessagePanel/dsc_entry_may_have_landed"));
    server.ClearFaults();
    ui.Tap("MessagePanel/btn_ok");
    ui.Settle();

    StartRun();
    FinishRun();
    WaitForWindow(run.window);
    Settle();
    EXPECT_EQ(server.Balance(player.id, run.currency), before - run.cost) << "paid once";
}

INSTANTIATE_TEST_SUITE_P(, EntryBehindAGatewayTest, testing::Values(kOfficialRun, kTournamentRun, kStageRun),
                         [](const testing::TestParamInfo<PaidRun>& info) { return std::string(info.param.name); });

/// What becomes of the device when the reply of an entry lands: the disk is full, of bytes or of inodes, and freed a
/// moment later, before the app is killed; or the app is killed at one of the two writes that keep the entry.
enum class Disk { NoRoom, NoInodes, KilledAtEntries, KilledAtPending };

class EntryOnAFullDiskTest : public RunPaymentsTest, public testing::WithParamInterface<std::tuple<PaidRun, Disk>> {};

TEST_P(EntryOnAFullDiskTest, IsTheNextRunsWhenTheAppIsKilledBeforeTheLobby) {
    AllowError("Cannot");  // The preferences cannot be written either.
    const auto& [run, disk] = GetParam();
    const int before = server.Balance(player.id, run.currency);
    OpenPlayScene(run.type, run.id);
    WaitForPlayButton();
    server.Inject({.pattern = run.entry, .kind = Fault::Kind::Hang});
    ui.Tap("playButton");
    WaitUntil([this] { return server.Held().count > 0; }, "the entry on its way");
    if (disk == Disk::NoRoom || disk == Disk::NoInodes) {
        {
            std::optional<FullDisk> full;
            std::optional<FailingFileCreation> noInodes;
            disk == Disk::NoRoom ? (void)full.emplace() : (void)noInodes.emplace();
            server.ClearFaults();  // The entry is made, and its reply lands.
            WaitForWindow("MessagePanel");
            EXPECT_TRUE(ui.Shows("dsc_entry_not_spent")) << "your entry waits for you";
            EXPECT_FALSE(PlayManager::I().IsRunned());
        }
        RunFor(3);  // Space is freed; the lobby is never visited.
        RestartRuntime();
    } else {
        const KilledAtWrite killed(disk == Disk::KilledAtEntries ? "entries.json" : "pending.json");
        server.ClearFaults();
        WaitUntil([&] { return killed.HasStruck(); }, "the entry's reply to be written");
        RestartRuntime();
    }
    Launch();
    WaitForLobby();
    Settle();
    // Where only "pending.json" kept it, the start sends its id again, and the repeat is the entry.
    if (disk == Disk::KilledAtEntries) ExpectMessage("lbl_entry_made");
    EXPECT_EQ(PendingActions(), 0u);
    EXPECT_EQ(KeptEntries(), 1u) << "the entry is the next run's";
    PlayPaidRun(run);
    EXPECT_EQ(server.Balance(player.id, run.currency), before - run.cost) << "paid once";
    EXPECT_EQ(OpenEntries(run), 0u) << "the run took the entry that was made";
    RunFor(3);  // The tickets won fly to the top bar.
    ExpectWalletOfServer("the run");
}

const char* NameOf(Disk disk) {
    constexpr const char* kNames[] = {"WithNoRoom", "WithNoInodes", "KilledAtItsEntry", "KilledAtItsPendingAction"};
    return kNames[static_cast<int>(disk)];
}

void PrintTo(Disk disk, std::ostream* out) {
    *out << NameOf(disk);
}

std::string NameOfDiskCase(const testing::TestParamInfo<std::tuple<PaidRun, Disk>>& info) {
    return std::string(std::get<0>(info.param).name) + NameOf(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(, EntryOnAFullDiskTest,
                         testing::Combine(testing::Values(kTournamentRun, kStageRun),
                                          testing::Values(Disk::NoRoom, Disk::NoInodes, Disk::KilledAtEntries,
                                                          Disk::KilledAtPending)),
                         NameOfDiskCase);

TEST_F(RunPaymentsTest, AKeptEntryWhoseTournamentClosedIsDroppedAndThePlayerIsTold) {
    OpenPlayScene(PlayTypes::ArcadeTournament_Official, "sky-cup-1");
    WaitForPlayButton();
    server.Inject({.pattern = "PLAY_TOURNAMENT", .kind = Fault::Kind::Late});
    ui.Tap("playButton");
    WaitUntil([this] { return server.Held().count > 0; }, "the entry on its way");
    RestartWithServerBack();  // The entry was made, and sent again at the start: it is kept for the next run.
    EXPECT_EQ(PendingActions(), 0u);
    EXPECT_EQ(KeptEntries(), 1u);

    server.Patch("tournaments", "sky-cup-1", R"({"phase": "ended"})");
    Relaunch();
    WaitForLobby();
    ExpectMessage("dsc_entry_closed", "MessagePanel-entry-closed");
    EXPECT_EQ(KeptEntries(), 0u);
    EXPECT_THAT(Logged(LogLevel::Info), testing::Contains(testing::HasSubstr("closed before a run used it")));
    Relaunch();
    WaitForLobby();
    Settle();
    EXPECT_FALSE(ui.Shows("dsc_entry_closed")) << "told once";
}

TEST_F(RunPaymentsTest, AKeptEntryIsToldWhenLearntAndShownAsPaidWhereItsPriceWouldBe) {
    PlayFreeOfficialRun();
    const int before = Lives();
    OpenPlayScene(PlayTypes::Official, kGame);
    WaitForPlayButton();
    server.Inject({.pattern = kScorePost, .kind = Fault::Kind::Late});
    ui.Tap("playButton");
    WaitUntil([this] { return server.Held().count > 0; }, "the entry on its way");
    RestartWithServerBack();  // Sent again at the start, where no press waits for it.
    WaitForText("Your entry to Cloud Hopper went through: the next run is paid.");
    ui.Tap("MessagePanel/btn_ok");
    ui.Settle();
    EXPECT_EQ(Lives(), before - 1);
    ExpectWalletOfServer("once the entry is learnt");

    ui.Tap("TabBar/Compete");
    EXPECT_EQ(ui.Text("competitionPlayButton"), "Try again Your next run is paid");
    Snapshot("FeedTab-next-run-paid");
    ui.Tap("competitionPlayButton");
    WaitForWindow("OfficialRunConfirmationScreen");
    EXPECT_EQ(ui.Text("OfficialRunConfirmationScreen/noteText"),
              "An entry you paid for earlier is waiting: your next run is paid.");
    Snapshot("OfficialRunConfirmationScreen-paid");
    ui.Tap("OfficialRunConfirmationScreen/btn_compete_now");
    PlayRun();
    WaitForWindow("GameScoreScreen");
    Settle();
    EXPECT_EQ(Lives(), before - 1) << "the run took the entry kept for it";
    EXPECT_THAT(StoredScores(), ElementsAre(kScore, kScore));
    EXPECT_TRUE(ui.ShowsPart("Costs 1 life")) << "the next run pays again";
    ui.Tap("Leave");
    ui.Tap("Love it");
    WaitForLobby();
    EXPECT_EQ(ui.Text("competitionPlayButton"), "Try again Costs 1 life");
}

TEST_F(RunPaymentsTest, AKeptFirstEntryIsToldAsFreeWhereverItShows) {
    const int before = Lives();
    KeepEntryLearntAtTheStart(kOfficialRun, "Your entry to Cloud Hopper went through: your first run is free.");
    EXPECT_EQ(Lives(), before);

    ui.Tap("TabBar/Compete");
    EXPECT_EQ(ui.Text("competitionPlayButton"), "Compete First run is free");
    ui.Tap("competitionPlayButton");
    WaitForWindow("OfficialRunConfirmationScreen");
    EXPECT_EQ(ui.Text("OfficialRunConfirmationScreen/noteText"),
              "This score goes on the leaderboard.\nYour first run is free.");
}

TEST_F(RunPaymentsTest, AStageEntryLearntAtTheStartIsToldByTheStagesName) {
    OpenPlayScene(PlayTypes::Arcade, "1");
    WaitForPlayButton();
    server.Inject({.pattern = "PLAY_ARCADE_GAME_4", .kind = Fault::Kind::Late});
    ui.Tap("playButton");
    WaitUntil([this] { return server.Held().count > 0; }, "the entry on its way");
    RestartWithServerBack();  // Learnt before the stages are read, and told once the lobby has read them.
    WaitForText("Your entry to Cloud Hopper went through: the next run is paid.");
}

TEST_F(RunPaymentsTest, ADamagedPreferencesFileSaysWhyThePlayerWasSignedOutAndLosesNoEntryPaidFor) {
    AllowError("is damaged");
    const int before = server.Balance(player.id, kTokenCode);
    KeepEntryLearntAtTheStart(kTournamentRun);

    RestartRuntime();
    const fs::path file = Service<Folders>().data / "preferences.db";
    for (const char* companion : {"-wal", "-shm"}) fs::remove(file.string() + companion);
    ASSERT_TRUE(Files::WriteText(file, std::string(5000, 'x')));
    Launch();
    WaitForText(
        "What this device had saved was damaged, so you were signed out. Sign in again: your account, your balances "
        "and the entries you paid for are kept.");
    WaitForWindow("MessagePanel");  // Opened whole, for its picture.
    Snapshot("MessagePanel-settings-lost");
    EXPECT_FALSE(UserData::I().IsLogin());

    RestartRuntime();
    SignInAgain();
    Launch();
    WaitForLobby();
    Settle();
    EXPECT_EQ(KeptEntries(), 1u);
    PlayPaidRun(kTournamentRun);
    EXPECT_EQ(server.Balance(player.id, kTokenCode), before - kTournamentRun.cost) << "paid once";
    EXPECT_EQ(OpenEntries(kTournamentRun), 0u);
    RunFor(3);
    ExpectWalletOfServer("the run");
}

TEST_F(RunPaymentsTest, OfADamagedEntriesFileEachWholeEntryIsKeptAndTheFileIsSetAside) {
    const int before = server.Balance(player.id, kTokenCode);
    KeepEntryLearntAtTheStart(kTournamentRun);
    KeepEntryLearntAtTheStart(kStageRun);
    RestartRuntime();
    const fs::path file = Service<Folders>().data / "entries.json";
    const std::string damaged = Files::ReadText(file).value_or("") + "\n}\x01junk";
    ASSERT_TRUE(Files::WriteText(file, damaged));
    Launch();
    WaitForLobby();
    Settle();
    EXPECT_EQ(KeptEntries(), 2u);
    EXPECT_EQ(Files::ReadText(Service<Folders>().data / "entries.json.damaged"), damaged) << "set aside as it was";
    EXPECT_THAT(Logged(LogLevel::Warning), testing::Contains(testing::HasSubstr("cannot be read whole")));

    PlayPaidRun(kTournamentRun);
    EXPECT_EQ(server.Balance(player.id, kTokenCode), before - kTournamentRun.cost - kStageRun.cost) << "each once";
    EXPECT_EQ(OpenEntries(kTournamentRun), 0u);
    EXPECT_EQ(OpenEntries(kStageRun), 1u);
    EXPECT_EQ(KeptEntries(), 1u) << "the stage's is still the next run's";
}

TEST_F(RunPaymentsTest, NoRunStartsOnAKeptEntryWhileItsUseCannotBeSaved) {
    AllowError("Cannot save the preferences");
    const int before = server.Balance(player.id, kTokenCode);
    KeepEntryLearntAtTheStart(kStageRun);
    OpenPlayScene(kStageRun.type, kStageRun.id);
    WaitForPlayButton();
    {
        const FullDisk full;
        ui.Tap("playButton");
        WaitForWindow("MessagePanel");
        EXPECT_TRUE(ui.Shows("dsc_entry_not_spent"));
        EXPECT_FALSE(PlayManager::I().IsRunned());
        EXPECT_EQ(KeptEntries(), 1u) << "still the next run's";
    }
    Snapshot("MessagePanel-entry-not-spent");  // Once the disk takes the picture.
    ui.Tap("MessagePanel/btn_ok");
    ui.Settle();
    {
        const FailingFileSync failing;  // Not for want of room: the player is not asked to free any.
        ui.Tap("playButton");
        ExpectMessage("dsc_entry_not_spent_written");
        EXPECT_FALSE(PlayManager::I().IsRunned());
        EXPECT_EQ(KeptEntries(), 1u);
    }
    StartRun();
    FinishRun();
    WaitForWindow(kStageRun.window);
    Settle();
    EXPECT_EQ(server.Balance(player.id, kTokenCode), before - kStageRun.cost) << "paid once";
    EXPECT_EQ(OpenEntries(kStageRun), 0u) << "its score took the entry";
    RunFor(3);
    ExpectWalletOfServer("the run");
    RestartWithServerBack();
    EXPECT_EQ(KeptEntries(), 0u) << "used, across a restart";
}

TEST_F(RunPaymentsTest, PlayAgainWaitsForTheLastScoreAndSaysWhatHappened) {
    server.Inject({.pattern = kScoreUpdate, .times = Fault::kAlways});
    OpenPlayScene(PlayTypes::Official, kGame);
    PlayRun();
    WaitForWindow("GameScoreScreen");
    Settle();
    EXPECT_TRUE(ui.Shows("scoreWaitingNote"));

    ui.Tap("extraLifeButton");
    ExpectMessage("dsc_last_score_on_its_way", "MessagePanel-score-on-its-way");
    EXPECT_EQ(server.Count(kScorePost), 1) << "No entry while the score waits";
    EXPECT_EQ(Lives(), 5);

    server.ClearFaults();
    server.Inject({.pattern = kScorePost, .kind = Fault::Kind::Drop, .times = 3});  // Each try of the entry.
    ui.Tap("extraLifeButton");
    ExpectMessage("dsc_no_connection");
    EXPECT_THAT(StoredScores(), ElementsAre(kScore)) << "The score went first";
    EXPECT_FALSE(PlayManager::I().IsRunned());

    ui.Tap("extraLifeButton");
    FinishRun(400);
    WaitForWindow("GameScoreScreen");
    Settle();
    EXPECT_THAT(StoredScores(), ElementsAre(400, kScore));
    EXPECT_EQ(Lives(), 4);
}

TEST_F(RunPaymentsTest, AWaitingScoreHoldsBackOnlyTheEntriesOfItsOwnTournament) {
    server.Inject({.pattern = "SEND_TOURNAMENT_SCORE", .times = Fault::kAlways});
    OpenPlayScene(PlayTypes::ArcadeTournament_Official, "sky-cup-1");
    PlayRun();
    WaitForWindow("ArcadeTournamentScoreScreen");
    Settle();
    ui.Tap("exitButton");
    WaitForLobby();

    const int before = server.Balance(player.id, kTokenCode);
    OpenPlayScene(PlayTypes::Arcade, "1");
    StartRun();
    EXPECT_EQ(server.Balance(player.id, kTokenCode), before - 5) << "A stage takes no tournament score's place";
}

TEST_F(RunPaymentsTest, AStageEntryAtAnotherTierIsAnotherAction) {
    constexpr const char* kStageEntry = "PLAY_ARCADE_GAME_4";
    const int before = server.Balance(player.id, kTokenCode);
    OpenPlayScene(PlayTypes::Arcade, "1");
    WaitForPlayButton();
    server.Inject({.pattern = kStageEntry, .kind = Fault::Kind::Drop, .times = Fault::kAlways});
    ui.Tap("playButton");
    ExpectMessage("dsc_no_connection");
    server.ClearFaults();

    UserData::I().currentBetTier = 2;  // Beyond the player's level: refused, with the store on offer.
    ui.Tap("playButton");
    Settle();
    EXPECT_FALSE(PlayManager::I().IsRunned());
    UserData::I().currentBetTier = 1;
    StartRun();
    EXPECT_EQ(server.Balance(player.id, kTokenCode), before - 5);

    std::set<std::string> firstTier, secondTier;
    for (const sandbox::Request& entry : server.Requests(kStageEntry)) {
        const Json body = Json::Parse(entry.body);
        (body["attributes"]["BET_TIER"].AsInt() == 1 ? firstTier : secondTier).insert(body["requestId"].AsString());
    }
    EXPECT_EQ(firstTier.size(), 1u) << "Every try at the first tier is the same action";
    ASSERT_EQ(secondTier.size(), 1u);
    EXPECT_FALSE(firstTier.contains(*secondTier.begin()));
}

TEST_F(RunPaymentsTest, APracticeSubmissionWhoseReplyIsLostIsPaidOnce) {
    OpenPlayScene(PlayTypes::Practice, kGame);
    PlayRun(1200);
    WaitForWindow("GameScoreScreen");
    Settle();
    server.Inject({.pattern = kScorePost, .kind = Fault::Kind::LoseReply});
    ui.Tap("sendPracticeLikeoOfficialButton");
    ui.Tap("Submit");
    WaitForWindow("SuccessSubmitScore");  // The same request again is answered as the first was.
    Settle();
    EXPECT_THAT(StoredScores(), ElementsAre(1200));
    EXPECT_EQ(Lives(), 3);
    EXPECT_EQ(server.Count(kScorePost), 2);
    EXPECT_EQ(PendingActions(), 0u);
}

TEST_F(RunPaymentsTest, APracticeSubmissionCarriedOutWhileTheAppWasAwayIsSettledAtTheStart) {
    OpenPlayScene(PlayTypes::Practice, kGame);
    PlayRun(1200);
    WaitForWindow("GameScoreScreen");
    Settle();
    server.Inject({.pattern = kScorePost, .kind = Fault::Kind::Late});
    ui.Tap("sendPracticeLikeoOfficialButton");
    ui.Tap("Submit");
    WaitUntil([this] { return server.Held().count > 0; }, "the submission on its way");

    RestartWithServerBack();  // Killed while it waited: the player never walked away from it.
    EXPECT_THAT(StoredScores(), ElementsAre(1200));
    EXPECT_EQ(Lives(), 3);
    EXPECT_EQ(PendingActions(), 0u);

    // The same score of another run is another submission.
    OpenPlayScene(PlayTypes::Practice, kGame);
    PlayRun(1200);
    WaitForWindow("GameScoreScreen");
    Settle();
    ui.Tap("sendPracticeLikeoOfficialButton");
    ui.Tap("Submit");
    WaitForWindow("SuccessSubmitScore");
    Settle();
    EXPECT_THAT(StoredScores(), ElementsAre(1200, 1200));
    EXPECT_EQ(Lives(), 1);
}

TEST_F(RunPaymentsTest, ARefusedSubmissionShowsTheServicesReason) {
    OpenPlayScene(PlayTypes::Practice, kGame);
    PlayRun(1200);
    WaitForWindow("GameScoreScreen");
    Settle();
    server.SetBalance(player.id, kLives, 1);  // Spent elsewhere: the app still counts 5.
    ui.Tap("sendPracticeLikeoOfficialButton");
    ui.Tap("Submit");
    ExpectMessage("You do not have enough extra lives.\nNothing was paid.", "MessagePanel-submission-refused");
    WaitForText("Get 1 more · you have 1");
    EXPECT_THAT(StoredScores(), testing::IsEmpty());
    EXPECT_EQ(PendingActions(), 0u);
}

}  // namespace
}  // namespace zelto
