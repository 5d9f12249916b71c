/*
 * Damages the files in which the app keeps paid actions and entries, or takes away the room to
 * write them, and then starts the app on what is left. Most tests stop the runtime, put a prepared
 * file in place, launch, and compare four things: the requests that reached the server, the file
 * set aside, the warnings logged and the message shown. The runtime must be down while a file is
 * planted, so that the app reads it from disk instead of going on with what it has in memory.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "app/paid/KeptEntries.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/core/Services.h"
#include "server/PaidActions.h"
#include "server/ScoreOutbox.h"
#include "server/backend/GamesparksCurrencyHelper.h"
#include "support/FailingFolderSync.h"
#include "support/FullDisk.h"
#include "support/app/JourneyTest.h"
#include "ui/windows/Windows.h"

// What the device keeps of the actions that spend or grant outlives damage to its file and a disk without room: a
// file that cannot be read whole is set aside beside itself with a warning, each action still whole in it is carried
// out at the start, and an action that cannot be kept is not sent at all.

namespace zelto {
namespace {

namespace fs = std::filesystem;
using namespace GamesparksCurrencyHelper;
using sandbox::Fault;

constexpr const char* kPurchase = "PURCHASE_INTERNAL_4";
constexpr const char* kStageScore = "SEND_SCORE_4";

class KeptFilesTest : public JourneyTest {
protected:
    // Gives the player 1000 gems, so that a purchase that is not sent was not stopped by lack of
    // means.
    KeptFilesTest() {
        AllowError("response with errors");
        StoreSignedInPlayer();
        server.SetBalance(player.id, kGemCode, 1000);
    }

    static fs::path Data() { return Service<Folders>().data; }
    static fs::path Pending() { return Data() / "pending.json"; }

    /// "pending.json" as the app writes it, holding two purchases of the player whose outcome is not known.
    std::string PendingText(const std::string& first, const std::string& second) {
        // Lets the app write the file itself, so that the text follows its real format. The first
        // restart drops actions still in memory and the last one makes the next launch read from
        // disk. The file is removed before returning, and the caller puts back whatever version it
        // needs.
        RestartRuntime();
        fs::remove_all(Pending());
        for (const auto& [id, itemRef] :
             {std::pair{first, "shopPurchase_010"}, std::pair{second, "shopPurchase_011"}}) {
            // The caller chooses the request ids, which lets SentIds tell the two purchases apart
            // later.
            EXPECT_TRUE(PaidActions::I().Adopt("purchase", Json::Object({{"itemRef", itemRef}}), id, player.href));
        }
        const std::string text = Files::ReadText(Pending()).value_or("");
        RestartRuntime();
        fs::remove_all(Pending());
        return text;
    }

    /// The request ids of the purchases that reached the server.
    std::set<std::string> SentIds() const {
        // As a set, this shows which purchases arrived but not how often.
        std::set<std::string> ids;
        for (const sandbox::Request& request : server.Requests(kPurchase)) {
            ids.insert(Json::Parse(request.body)["requestId"].AsString());
        }
        return ids;
    }

    // Counts matching lines over the log as it stands, so within one test the number grows from
    // case to case unless ForgetLog is called.
    std::size_t Warnings(const std::string& text) {
        const std::vector<std::string> lines = Logged(LogLevel::Warning);
        return std::ranges::count_if(lines, [&](const std::string& line) { return line.find(text) != line.npos; });
    }

    void Restart() {
        Relaunch();
        WaitForLobby();
        Settle();
    }
};

TEST_F(KeptFilesTest, OfADamagedPendingFileEachWholeActionIsCarriedOutAndTheFileIsSetAside) {
    using Damage = std::function<std::string(const std::string& text)>;  // Answers what the file then holds.
    // Keeps the leading share of the text: 0.5 of 400 characters leaves the first 200, and 0
    // leaves an empty file.
    const auto cut = [](double share) {
        return [share](const std::string& text) { return text.substr(0, text.size() * share); };
    };
    const auto folder = [](const std::string&) {
        fs::create_directory(Pending());
        return std::string();
    };
    // A plain open for reading blocks on a pipe that nobody writes to, so a start that did so
    // would hang here.
    const auto pipe = [](const std::string&) {
        mkfifo(Pending().c_str(), 0600);  // Nobody can read it as a file, whoever the test runs as.
        return std::string();
    };
    struct Case {
        const char* what;
        Damage damage;
        // Counted from 1: {2} means that only the second purchase is sent.
        std::vector<int> sent;  ///< Which of the two purchases start-up sends.
        const char* flaw = nullptr;
    };
    // The cuts show where a record counts as whole. A quarter of the text ends within the first
    // purchase, while half and nine tenths keep the first but not the second. In the cases where
    // just the wrapping or the surroundings are damaged, both purchases have to survive. The
    // million braces in the last case would take a reader that goes one level deeper for each of
    // them a million levels down.
    const Case cases[] = {
        {"cut at 25 %", cut(0.25), {}, nullptr},
        {"cut at 50 %", cut(0.5), {1}, nullptr},
        {"cut at 90 %", cut(0.9), {1}, nullptr},
        {"empty", cut(0), {}},
        {"nul bytes", [](const std::string& text) { return std::string(text.size(), '\0'); }, {}},
        {"trailing junk", [](const std::string& text) { return text + "\n}\x01junk"; }, {1, 2}},
        {"a bare list", [](const std::string& text) { return Json::Parse(text)["actions"].Dump(); }, {1, 2}},
        {"another wrapping",
         [](const std::string& text) {
             return Json::Object({{"saved", Json::Parse(text)}}).Dump();
         },
         {1, 2}},
        {"an id that is a number",
         [](const std::string& text) {
             std::string damaged = text;
             // The search text is seven characters long, so adding 6 lands on the quote that opens
             // the value. The replacement runs through the closing quote: in this ninth case "id":
             // "first-9" becomes "id": 7, a number where text is expected.
             const std::size_t id = damaged.find("\"id\": \"") + 6;
             return damaged.replace(id, damaged.find('"', id + 1) - id + 1, "7");
         },
         {2},
         "has no text \"id\""},
        {"unreadable", pipe, {}},
        {"a folder", folder, {}},
        {"among a megabyte of braces",
         [](const std::string& text) { return std::string(1 << 20, '{') + text; },
         {1, 2}},
    };
    const fs::path aside = Data() / "pending.json.damaged";
    for (std::size_t number = 0; const Case& each : cases) {
        SCOPED_TRACE(each.what);
        ++number;
        // New ids in each case keep a purchase from an earlier one from being taken for a purchase
        // of this one.
        const std::string ids[] = {"first-" + std::to_string(number), "second-" + std::to_string(number)};
        server.ForgetRequests();
        const std::string text = PendingText(ids[0], ids[1]);
        // With an earlier file still there, the next one would be set aside under another name,
        // ending in "-2".
        fs::remove_all(aside);
        const std::string damaged = each.damage(text);
        // Writes only where there is a regular file or nothing. In the pipe and folder cases the
        // damage is already in place, and the returned text is not used.
        if (fs::is_regular_file(Pending()) || !fs::exists(Pending())) Files::WriteText(Pending(), damaged);
        Launch();
        WaitForLobby();
        Settle();

        std::set<std::string> expected;
        for (const int sent : each.sent) expected.insert(ids[sent - 1]);
        EXPECT_EQ(SentIds(), expected);
        // The log is not cleared between cases and each adds one such warning, so the third case
        // expects 3.
        EXPECT_EQ(Warnings("set aside as " + aside.string()), number);
        if (each.flaw) EXPECT_EQ(Warnings(each.flaw), 1);
        if (fs::is_regular_file(aside)) {
            EXPECT_EQ(Files::ReadText(aside), damaged) << "set aside as it was";
        } else {
            // A pipe or folder has no text to compare, so it is enough that it was moved. Its
            // status is read without opening it.
            EXPECT_TRUE(fs::exists(fs::symlink_status(aside)));
        }
        // The start must leave a readable file with an empty list of actions: the purchases sent
        // were answered and then removed.
        const std::string now = Files::ReadText(Pending()).value_or("");
        EXPECT_TRUE(Json::TryParse(now) && Json::Parse(now)["actions"].IsEmpty()) << "whole, and settled: " << now;
        EXPECT_TRUE(ui.Shows("MessagePanel/dsc_files_damaged")) << "and the player is told";
    }
}

TEST_F(KeptFilesTest, AnEntryKeptInADamagedEntriesFileIsTheNextRunsAndThePlayerIsTold) {
    ServeTinyGame(2350);
    LaunchToLobby();
    // Read before the entry is paid for, because the last check compares the whole journey with
    // this balance.
    const int tokens = server.Balance(player.id, kTokenCode);
    // An entry made while the app was away, learnt at the next start and kept for the next run.
    OpenPlayScene(PlayTypes::Arcade, "1");
    WaitForPlayButton();
    // The server carries out the request but holds back its answer. Stopping the app while the
    // answer is held leaves an entry that is paid for without the app knowing.
    server.Inject({.pattern = "PLAY_ARCADE_GAME_4", .kind = Fault::Kind::Late});
    ui.Tap("playButton");
    WaitUntil([this] { return server.Held().count > 0; }, "the entry on its way");
    RestartRuntime();
    server.ClearFaults();
    Launch();
    WaitForText("Your entry to Cloud Hopper went through: the next run is paid.");
    // Stops the app again so that the entries file is at rest and can be read and replaced.
    RestartRuntime();
    const fs::path file = Data() / "entries.json", aside = Data() / "entries.json.damaged";
    const std::string text = Files::ReadText(file).value_or("");
    ASSERT_EQ(Json::Parse(text)["entries"].Size(), 1u);
    const std::size_t id = text.find("\"id\": \"");
    ASSERT_NE(id, std::string::npos);
    // Skips the seven characters of the key and opening quote, finds the closing quote and steps
    // past it. For "id": "ab" starting at 0, the value starts at 7, the quote is at 9 and the
    // result is 10.
    const std::size_t afterId = text.find('"', id + 7) + 1;

    struct Case {
        const char* what;
        std::function<void()> damage;
        bool isKept;  ///< Whether the entry is still whole in what is left.
    };
    // Returns an action holding its own copy of the text, so that the file is written when its
    // case comes up and not while the table is built.
    const auto write = [&](const std::string& damaged) { return [&, damaged] { Files::WriteText(file, damaged); }; };
    // What decides is how much of the entry is left. Cut before its id, it is lost. In the last
    // case the text breaks off right behind the id, followed by a line break and two nul bytes,
    // and the entry still has to be recovered.
    const Case cases[] = {
        {"cut in the entry", write(text.substr(0, id)), false},
        {"nul bytes over the wrapping", write(std::string(text).replace(0, 8, 8, '\0')), true},
        {"beside a record that is no entry", write(std::string(text).insert(text.find('[') + 1, R"({"id": 7},)")),
         true},
        {"a folder", [&] { fs::create_directory(file); }, false},
        {"a pipe", [&] { mkfifo(file.c_str(), 0600); }, false},
        {"cut after the last record", write(text.substr(0, text.rfind(']'))), true},
        {"cut right after the entry's id", write(text.substr(0, afterId) + std::string("\n\0\0", 3)), true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        fs::remove_all(file);
        fs::remove_all(aside);
        each.damage();
        Launch();
        WaitForLobby();
        Settle();
        // The recovered entry is counted inside the app, since nothing is sent for it until a run
        // uses it.
        EXPECT_EQ(Service<KeptEntries>().Unused().size(), each.isKept ? 1u : 0u);
        EXPECT_TRUE(fs::exists(fs::symlink_status(aside))) << "set aside";
        WaitForWindow("MessagePanel");
        EXPECT_TRUE(ui.Shows("MessagePanel/dsc_files_damaged")) << "and the player is told";
        // The last case stays running, because the steps after the loop need its message and its
        // recovered entry.
        if (&each != &std::end(cases)[-1]) RestartRuntime();
    }

    // The entry that the last damage left whole pays for the next run.
    ui.Tap("MessagePanel/btn_ok");
    OpenPlayScene(PlayTypes::Arcade, "1");
    StartRun();
    FinishRun();
    WaitForWindow("ArcadeScoreScreen");
    Settle();
    // Five tokens is the price of one entry. A second charge for the run just played would leave
    // tokens - 10.
    EXPECT_EQ(server.Balance(player.id, kTokenCode), tokens - 5) << "paid once, by the press before the damage";
    EXPECT_TRUE(Service<KeptEntries>().Unused().empty());
    RunFor(3);  // The tickets won fly to the top bar.
    ExpectWalletOfServer("the run");
}

TEST_F(KeptFilesTest, AFileFarLargerThanTheAppWritesIsSetAsideUnreadAndToldSo) {
    std::string text = PendingText("first", "second");
    // Adds 65 * 1,048,576 = 68,157,440 spaces. Space after the records does not harm them, so size
    // is the only reason to refuse this file.
    text.append(65 << 20, ' ');  // Whole records all the same.
    Files::WriteText(Pending(), text);
    Launch();
    WaitForLobby();
    Settle();
    EXPECT_TRUE(SentIds().empty());
    // Comparing sizes is enough here and avoids reading the large file back.
    EXPECT_EQ(fs::file_size(Data() / "pending.json.damaged"), text.size()) << "set aside as it was";
    WaitForWindow("MessagePanel");
    EXPECT_TRUE(ui.Shows("MessagePanel/dsc_files_unread")) << "as unread, not as kept";
    Snapshot("MessagePanel-files-unread");
    EXPECT_FALSE(ui.Shows("MessagePanel/dsc_files_damaged"));
}

TEST_F(KeptFilesTest, AFolderThatOthersCanWriteIsClosedAndWhatTheyCouldHaveWrittenIsNeverCarriedOut) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    constexpr uid_t kStranger = 4321;
    // Looks at the entry itself without following a link. If there is none, the answer is the
    // highest user id, which matches neither owner used in this test.
    const auto ownerOf = [](const fs::path& path) {
        struct stat status {};
        return lstat(path.c_str(), &status) == 0 ? status.st_uid : uid_t(-1);
    };
    struct Case {
        const char* what;
        uid_t owner;
        fs::perms mode;
        const char* warning;
    };
    const Case cases[] = {
        {"another user's", kStranger, fs::perms(0600), "belongs to another user"},
        {"the player's, that all can write", geteuid(), fs::perms(0666), "could be written by other users; it was"},
        {"the player's, that the group can write", geteuid(), fs::perms(0620),
         "could be written by other users; it was"},
    };
    for (std::size_t number = 0; const Case& each : cases) {
        SCOPED_TRACE(each.what);
        ++number;
        // The planted text is whole and correctly formed, so only its owner or mode can keep it
        // from being carried out.
        const std::string planted = PendingText("planted-" + std::to_string(number), "also-planted");
        fs::remove_all(Data() / "pending.json.foreign");
        Files::WriteText(Pending(), planted);
        // Owner and mode are set explicitly after writing, so the result does not depend on the
        // defaults that new files get.
        ASSERT_EQ(chown(Pending().c_str(), each.owner, each.owner), 0);
        fs::permissions(Pending(), each.mode);
        // Opens the folder to everyone. The launch has to close it again to its owner alone, which
        // is checked below.
        fs::permissions(Data(), fs::perms::all);
        const int gems = server.Balance(player.id, kGemCode);
        // Clears the log so that each case can expect exactly one warning of its kind.
        ForgetLog();

        Launch();
        WaitForLobby();
        Settle();
        EXPECT_TRUE(SentIds().empty());
        EXPECT_EQ(server.Balance(player.id, kGemCode), gems);
        EXPECT_EQ(fs::status(Data()).permissions(), fs::perms::owner_all);
        EXPECT_EQ(Files::ReadText(Data() / "pending.json.foreign"), planted) << "set aside as it was";
        EXPECT_EQ(ownerOf(Data() / "pending.json.foreign"), each.owner);
        EXPECT_EQ(fs::status(Data() / "pending.json.foreign").permissions(), each.mode);
        // Either no pending file exists now or it is a new one that belongs to the running user.
        EXPECT_FALSE(fs::exists(Pending()) && ownerOf(Pending()) != geteuid());
        EXPECT_EQ(Warnings(each.warning), 1);
        EXPECT_EQ(Warnings("could be written by other users; now only its owner can"), 1) << "the folder";
        WaitForWindow("MessagePanel");
        EXPECT_TRUE(ui.Shows("MessagePanel/dsc_files_not_ours"));
        if (number == 1) Snapshot("MessagePanel-files-not-ours");
        ui.Tap("OK");
    }

    // This start finds the folder closed and nothing foreign in it, so there must be no message
    // and no second file set aside.
    Restart();
    EXPECT_TRUE(SentIds().empty());
    EXPECT_FALSE(Windows::IsOpen("MessagePanel")) << "what was set aside is told once";
    EXPECT_FALSE(fs::exists(Data() / "pending.json.foreign-2"));
}

TEST_F(KeptFilesTest, TwoTroublesAtTheStartAreToldOneAfterTheOther) {
    // Cutting to a quarter leaves no whole action. The file itself keeps its owner and mode, so it
    // is judged as damaged, while the open folder raises the other message.
    const std::string text = PendingText("first", "second");
    Files::WriteText(Pending(), text.substr(0, text.size() / 4));  // Damaged,
    fs::permissions(Data(), fs::perms::all);                       // in a folder that others could write to.
    Launch();
    WaitForLobby();
    WaitForWindow("MessagePanel");
    EXPECT_TRUE(ui.Shows("MessagePanel/dsc_files_not_ours"));
    // The second message waits for this tap. Until then the first is the one on show.
    ui.Tap("MessagePanel/btn_ok");
    ui.Settle();
    WaitForWindow("MessagePanel");
    EXPECT_TRUE(ui.Shows("MessagePanel/dsc_files_damaged")) << "the second, once the first has gone";
    Snapshot("MessagePanel-files-damaged-after-not-ours");
    ui.Tap("MessagePanel/btn_ok");
    ui.Settle();
    EXPECT_FALSE(Windows::IsOpen("MessagePanel")) << ui.Text("MessagePanel");
}

TEST_F(KeptFilesTest, WhenTheDiskFailsAPurchaseIsNotSentAndThePlayerIsNotAskedToFreeSpace) {
    // The failing disk makes the app log these errors, which would otherwise count against the
    // test.
    AllowError("Cannot");
    AllowError("disk I/O error");
    LaunchToLobby();
    ui.Tap("TabBar/btn_tab_store");
    {
        // The failure covers the purchase and its message, and ends with this block so that the
        // restart below has a working disk.
        const FailingFileSync failing;
        ui.Tap("50 TOKENS");
        ui.Tap("btn_payment_buy");
        WaitForWindow("MessagePanel");
        Settle();
    }
    // A failing disk has its own message, without advice about space, unlike the full disk in a
    // later test.
    EXPECT_TRUE(ui.Shows("MessagePanel/dsc_action_not_written"));
    EXPECT_FALSE(ui.ShowsPart("space"));
    EXPECT_EQ(server.Count(kPurchase), 0);
    // Starting again with a working disk shows that no trace of the purchase was kept to be sent
    // later.
    Restart();
    EXPECT_EQ(server.Count(kPurchase), 0);
}

TEST_F(KeptFilesTest, ALaterDamagedFileKeepsTheEarlierAsideAndAKilledWriteLeavesNoDraft) {
    AllowError("Cannot");
    const std::string text = PendingText("first", "second");
    Files::WriteText(Pending(), text.substr(0, text.size() / 2));
    {
        const FullDisk full;
        PaidActions::I();  // Takes the file over, but finds no room to keep what it took.
    }
    // The damaged file may be moved only once its whole actions can be kept elsewhere. Moving it
    // without room would lose the first purchase.
    EXPECT_EQ(Files::ReadText(Pending()), text.substr(0, text.size() / 2)) << "left for the next start";
    EXPECT_FALSE(fs::exists(Data() / "pending.json.damaged"));
    RestartRuntime();

    // Imitates writes that were stopped halfway, both beside the pending file and in each cache
    // folder. The next start is expected to clear them away.
    Files::WriteText(Data() / ".draft-Xy12Za", "{\"actions\": [");
    for (const char* cache : {"user_icon", "image_full", "audio", "gif"})
        Files::WriteText(Data() / cache / ".draft-Xy12Za", "\x89PNG");
    LaunchToLobby();
    // Half of the text holds the first purchase whole, and it is sent now that there is room
    // again.
    EXPECT_EQ(SentIds(), std::set<std::string>{"first"});
    EXPECT_FALSE(fs::exists(Data() / ".draft-Xy12Za"));
    for (const char* cache : {"user_icon", "image_full", "audio", "gif"})
        EXPECT_FALSE(fs::exists(Data() / cache / ".draft-Xy12Za")) << "nor in the cache's " << cache;

    server.ForgetRequests();
    // A second damaged file, whose one action has a number as its id and so cannot be carried out.
    // It has to get a name of its own so that the first file stays as it was.
    Files::WriteText(Pending(), "{\"actions\": [{\"id\": 1}]}");
    Restart();
    EXPECT_TRUE(SentIds().empty()) << "the first file's action was settled, and is not sent again";
    EXPECT_EQ(Files::ReadText(Data() / "pending.json.damaged"), text.substr(0, text.size() / 2));
    EXPECT_EQ(Files::ReadText(Data() / "pending.json.damaged-2"), "{\"actions\": [{\"id\": 1}]}");
    EXPECT_EQ(Warnings("has no text \"id\""), 1);
}

TEST_F(KeptFilesTest, WithNoRoomAPurchaseIsNotSentAndThePlayerIsTold) {
    AllowError("Cannot");  // Nor can the preferences be written.
    LaunchToLobby();
    ui.Tap("TabBar/btn_tab_store");
    // Both currencies are noted, since a purchase takes gems and gives tokens and neither may
    // move.
    const int gems = server.Balance(player.id, kGemCode), tokens = server.Balance(player.id, kTokenCode);
    {
        // The disk has room again once this block ends, so the restart tests what was kept and not
        // what can be written.
        const FullDisk full;
        ui.Tap("50 TOKENS");
        ui.Tap("btn_payment_buy");
        WaitForWindow("MessagePanel");
        Settle();
    }
    EXPECT_TRUE(ui.Shows("MessagePanel/dsc_action_not_kept"));
    Snapshot("MessagePanel-not-kept");
    EXPECT_EQ(server.Count(kPurchase), 0);
    EXPECT_EQ(server.Balance(player.id, kGemCode), gems);
    EXPECT_EQ(server.Balance(player.id, kTokenCode), tokens);
    EXPECT_EQ(Warnings("is not sent, as the device cannot keep it"), 1);

    Restart();
    EXPECT_EQ(server.Count(kPurchase), 0) << "nothing of it was kept, so nothing is sent later";
}

TEST_F(KeptFilesTest, WithNoRoomAScoreIsSentOnceButNotPromisedAsKept) {
    AllowError("Cannot");
    ServeTinyGame(2350);
    LaunchToLobby();
    const int tickets = server.Balance(player.id, kTicketCode);
    OpenPlayScene(PlayTypes::Arcade, "1");
    // The run starts while disk and connection still work, so that only the reporting of its
    // result is hit.
    StartRun();
    {
        const FullDisk full;
        // The connection drops every time, so the score leaves the device but no answer comes
        // back. With the disk full as well, the app can neither confirm the result nor promise to
        // send it later.
        server.Inject({.pattern = "", .kind = Fault::Kind::Drop, .times = Fault::kAlways});
        FinishRun();
        WaitForWindow("ArcadeScoreScreen");
        Settle();
        EXPECT_FALSE(ui.ShowsPart("will be sent when the connection is back")) << "not promised as kept";
        EXPECT_TRUE(ui.ShowsPart("its result is not known")) << "but said to be sent";
        EXPECT_EQ(ui.Text("ticketsValue"), "…") << "nor its rewards told as none";
        // Nothing may be listed as waiting, because a score that could not be written would be
        // gone after a restart.
        EXPECT_FALSE(ScoreOutbox::I().HasWaitingScores());
        RunFor(0.6);
    }
    Snapshot("ArcadeScoreScreen-not-kept");
    EXPECT_EQ(server.Count(kStageScore), 1) << "sent once all the same";
    server.ClearFaults();
    Restart();
    // The count stays at 1 after a restart with a working connection, so the score was not sent
    // again. The unchanged tickets show that the dropped request had no effect on the server.
    EXPECT_EQ(server.Count(kStageScore), 1);
    EXPECT_EQ(server.Balance(player.id, kTicketCode), tickets);
}

}  // namespace
}  // namespace zelto
