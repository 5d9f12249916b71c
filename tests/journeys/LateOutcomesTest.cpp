/*
 * Plays journeys against a sandbox server whose requests are held, refused or carried out without
 * a reply, and checks what the player is told and what was really paid. A test brings the app to a
 * paid press, sets a fault, presses, and then waits, leaves or restarts before the fault is
 * cleared. The verdict comes from the server's balances, from how many requests arrived and from
 * the request ids they carried. The shared fixture starts in the lobby, and the derived ones add
 * the steps for runs, purchases and referral codes. Faults are set after the setup steps, because
 * those steps need answers.
 */
#include <filesystem>
#include <set>
#include "app/competitions/play/PlayManager.h"
#include "app/lobby/LobbyScreen.h"
#include "app/lobby/tiles/ArcadeTournamentTab.h"
#include "app/lobby/tiles/TournamentNormalTileItem.h"

#include "platform/core/Folders.h"
#include "platform/core/Services.h"
#include "platform/core/Settings.h"
#include "server/ConnectionProxy.h"
#include "server/PaidActions.h"
#include "server/backend/GamesparksConfigUpdater.h"
#include "server/backend/GamesparksCurrencyHelper.h"
#include "support/FailingFileCreation.h"
#include "support/FullDisk.h"
#include "support/app/JourneyTest.h"
#include "ui/windows/Windows.h"

// With the server stopped, the player waits one time-out for each paid press, sees that the app waits, and may close
// the window meanwhile. An outcome that is learnt while "no connection" is still said takes its place.

namespace zelto {
namespace {

using namespace GamesparksCurrencyHelper;
using sandbox::Fault;

// Seconds, written to the "requestTimeout" setting just before a fault is set. Bounds of `kTimeout
// * 1.5`, here 7.5, lie between one time-out (5) and two in a row (10), so they fail if the player
// has to sit through a second wait.
constexpr double kTimeout = 5;
// The event behind the life, the mystery box and the token trade alike. `server.Count(kPurchase)`
// therefore counts sends of whichever of them a test buys, with repeats under the same request id
// included.
constexpr const char* kPurchase = "PURCHASE_INTERNAL_4";

// Base of the fixtures below. It leaves the player in the lobby with the server answering, so a
// test can prepare balances and windows before it sets a fault.
class LateOutcomesTest : public JourneyTest {
protected:
    LateOutcomesTest() {
        // Without this allowance the errors logged for unanswered events would count against the
        // test, although they are what these journeys provoke.
        AllowError("response with errors");  // The events that found no server.
        // The game has to be served before the launch. The 1200 is the score that later checks
        // look for, as in the board row and the stored scores.
        ServeTinyGame(1200);
        LaunchToLobby();
    }

    /// Every request is held, the reachability probe's too, until `StartServer`: the server is stopped.
    void StopServer() { server.Inject({.pattern = "", .kind = Fault::Kind::Hang, .times = Fault::kAlways}); }

    /// Once the app has seen that it is offline, which it learns from the probe; its return is then seen too.
    void StartServer() {
        // Call this after a fault that also stops the reachability probe, as `StopServer` sets,
        // since otherwise the app has no reason to go offline and the wait cannot end well.
        // Clearing the faults also lets the held requests be carried out, so a payment may land on
        // the server before the app learns of it.
        WaitUntil([] { return !ConnectionProxy::I().Connected(); }, "the app to see that it is offline");
        server.ClearFaults();
    }

    /// The entries of that kind of run that the app asked for, each under an id of its own.
    std::size_t EntriesAskedFor(PlayTypes type) const {
        // A set, because a retry repeats its request id: three requests with the ids a, a and b
        // count as two entries. The raw number of requests would confuse a second try with a
        // second payment.
        std::set<std::string> ids;
        for (const sandbox::Request& request :
             server.Requests(type == PlayTypes::Arcade ? "PLAY_ARCADE_GAME_4" : "PLAY_TOURNAMENT"))
            ids.insert(Json::Parse(request.body)["requestId"].AsString());
        return ids.size();
    }

    /// Seconds of the app's clock until the window opens.
    double SecondsUntilWindow(const std::string& name) {
        // The clock starts at this call, so a caller that has already let time pass must add it.
        // After `PressPlayWithTheServerStopped`, which runs one second past the press, the test
        // adds 1 to the result.
        const double start = TestClock().Seconds();
        WaitForWindow(name);
        return TestClock().Seconds() - start;
    }

    // The default button is the one for prices in gems. Boxes are paid for in tickets and need
    // "btn_payment_trade" instead. Nothing is awaited after the second tap, so the caller can look
    // at the waiting state or time the answer.
    void Buy(const std::string& tile, const char* button = "btn_payment_buy") {
        ui.Tap(tile);
        ui.Tap(button);
    }

    /// The token panel of a tournament's score window, for a player who holds 10 gems.
    void OpenTokenPanel() {
        // The balance is set before the scene opens and the run is played. One trade costs 5 gems,
        // so these 10 pay for it and leave 5, while a trade that never reached the server leaves
        // 10.
        server.SetBalance(player.id, kGemCode, 10);
        OpenPlayScene(PlayTypes::ArcadeTournament_Official, "sky-cup-1");
        PlayRun();
        WaitForWindow("ArcadeTournamentScoreScreen");
        Settle();
        ui.Tap("TradeGems");
        WaitForWindow("ArcadeMoreTokenPanel");
    }
};

/// A paid kind of run whose entry is a cloud event.
struct EventRun {
    // Also the suffix of the test's name and of its snapshots, so it must be unique among the
    // values and made of letters, digits or underscores.
    const char* name;
    PlayTypes type;
    const char* id;
    int tokens;             ///< Its entry's cost.
    const char* entryName;  ///< What the player is told it is.
    const char* scoreWindow;
    const char* againButton;  ///< The score window's button that enters the next run.
    const char* scorePrice;   ///< What shows the next run's price in the score window,
    const char* lobbyPrice;   ///< and on the way to it from the lobby.
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name in its messages.
// Without it a failing parameter would be shown as raw bytes.
void PrintTo(const EventRun& run, std::ostream* out) {
    *out << run.name;
}

// Runs the same walks for a stage and for a tournament. The differences in price, buttons and
// windows come from `EventRun`, and the two ways in from the lobby are hidden behind `OpenWayIn`
// and `EnterFrom`.
class StoppedServerEntryTest : public LateOutcomesTest, public testing::WithParamInterface<EventRun> {
protected:
    /// Presses Play on the run's pre-play window with the server stopped, and lets a second pass.
    void PressPlayWithTheServerStopped() {
        // The scene is opened and its Play button awaited while the server still answers.
        // `StopServer` holds all requests, so stopping it earlier would hold up the scene's own
        // loading and the test would not reach the press. On return, one of the five seconds of
        // the time-out is used up.
        OpenPlayScene(GetParam().type, GetParam().id);
        WaitForPlayButton();
        Service<Settings>().Set("requestTimeout", kTimeout);
        StopServer();
        ui.Tap("playButton");
        RunFor(1);
    }

    /// Where the player goes from the lobby for the next run: the stage's view, or the tournament's tile.
    std::string OpenWayIn() {
        // Returns the name of the node under which the way in is found, for use as a path prefix.
        // It must be called again after each return to the lobby, as the walk below does, since it
        // also opens the stage's view or names the tiles.
        if (GetParam().type == PlayTypes::Arcade) {
            if (ui.CanTap("btn_got_it")) ui.Tap("btn_got_it");  // The level that the run reached.
            OpenStage(GetParam().id);
            return "StageViewScreen";
        }
        // Tiles are renamed after their tournament's title so that a path can single one out: the
        // title "Sky Cup" gives "Sky Cup tile". This works because `entryName` of the tournament
        // equals that title.
        for (auto* tile :
             LobbyScreen::Find()->GetTournamentTab().GetNode().GetComponentsInChildren<TournamentNormalTileItem>())
            tile->GetNode().SetName(tile->Tournament()["title"].AsString() + " tile");
        return std::string(GetParam().entryName) + " tile";
    }

    // Expects the prefix from `OpenWayIn`. A stage is entered with one tap in its view, while a
    // tournament's tile first leads to a confirmation, where "btn_compete_now" makes the entry.
    void EnterFrom(const std::string& wayIn) {
        if (GetParam().type == PlayTypes::Arcade) return ui.Tap(wayIn + "/playButton");
        ui.Tap(wayIn + "/competitionPlayButton");
        ui.Tap("btn_compete_now");
    }

    /// Whether `where` says that the next run is paid, in place of the price that `price` shows.
    void ExpectNextRunPaid(const std::string& where, const std::string& price, bool isPaid) {
        // Both halves are checked in either state, so the note and the price can neither stand
        // side by side nor be missing together.
        EXPECT_EQ(ui.Shows(where + "/lbl_next_run_paid"), isPaid) << where;
        EXPECT_EQ(ui.Shows(where + "/" + price), !isPaid) << where;
    }
};

// The player stays in the window throughout. The entry is learnt without another press, and the
// run that follows must use it up: for the tournament the balance falls by 10, not by 20.
TEST_P(StoppedServerEntryTest, SaysSoWithinOneTimeOutAndThenThatTheEntryWentThrough) {
    const EventRun& run = GetParam();
    const int tokens = server.Balance(player.id, kTokenCode);
    PressPlayWithTheServerStopped();
    // While the outcome is open, Play is blocked so that a second press cannot ask for another
    // entry, yet the exit stays usable so that the player is not trapped.
    EXPECT_TRUE(ui.Shows("lbl_waiting_server"));
    EXPECT_FALSE(ui.CanTap("playButton"));
    EXPECT_TRUE(ui.CanTap("exitButton"));
    Snapshot(std::string("PrePlay-waiting-") + run.name);

    // One second has passed since the press, so the sum is the player's whole wait: about 5
    // seconds after one time-out, and past the limit of 7.5 if a second request were waited for in
    // turn.
    EXPECT_LT(SecondsUntilWindow("MessagePanel") + 1, kTimeout * 1.5) << "one time-out, not two";
    EXPECT_TRUE(ui.Shows("dsc_no_connection"));
    EXPECT_TRUE(ui.Shows(std::string("MessagePanel/Your entry to ") + run.entryName + " is not confirmed"));
    // An unconfirmed entry must not start a run, since it is not yet known whether it was paid.
    EXPECT_FALSE(PlayManager::I().IsRunned());
    ui.Settle();
    Snapshot(std::string("MessagePanel-entry-unknown-") + run.name);

    // The held entry is carried out once the server is back, and the app learns it on reconnecting.
    StartServer();
    // This text has to come from the reconnection alone, as the test taps nothing between
    // `StartServer` and here.
    WaitForText(std::string("Your entry to ") + run.entryName + " went through: the next run is paid.");
    Snapshot(std::string("MessagePanel-entry-made-") + run.name);
    ui.Tap("MessagePanel/btn_ok");
    PlayRun();
    RunFor(3);
    EXPECT_EQ(server.Balance(player.id, kTokenCode), tokens - run.tokens) << "the run took the entry made";
}

// Leaves before the time-out, so the outcome is still unknown when the lobby opens. The later
// press must find the entry already made and take it, which shows as a single price gone from the
// balance.
TEST_P(StoppedServerEntryTest, CanBeLeftWhileItWaitsAndTheNextPressTakesTheEntryMade) {
    const EventRun& run = GetParam();
    const int tokens = server.Balance(player.id, kTokenCode);
    PressPlayWithTheServerStopped();
    ui.Tap("exitButton");
    WaitForScene("Main");
    RunFor(1.5);
    // The lobby waits a time-out for its configuration, as the player left it and under its spinner.
    EXPECT_TRUE(LobbyScreen::Find()->IsLoading());
    EXPECT_TRUE(LobbyScreen::Find()->Inited()) << "its tabs are built";
    const bool isStage = run.type == PlayTypes::Arcade;
    EXPECT_EQ(LobbyScreen::Find()->TabIndex(), isStage ? LobbyScreen::kArcadeTab : LobbyScreen::kTournamentsTab);
    Snapshot(std::string("LobbyScreen-back-without-server-") + run.name);
    WaitForLobby();
    EXPECT_FALSE(Windows::IsOpen("MessagePanel")) << "nothing is said of a window that was left";

    // The faults are cleared directly, without the wait in `StartServer` for the app to notice
    // that it is offline. What counts here is what the next press does with the entry that was
    // left.
    server.ClearFaults();
    Settle();
    OpenPlayScene(run.type, run.id);
    StartRunOnEarlierEntry();
    FinishRun();
    RunFor(3);
    EXPECT_EQ(server.Balance(player.id, kTokenCode), tokens - run.tokens) << "paid once, by the entry kept";
}

// The first run is played with the server answering and pays the first entry. Play again asks for
// the second, which is left while it waits and later carries the second run. Two prices are gone
// at the end, 20 tokens for the tournament or 10 for the stage. A third would mean that the return
// had paid anew.
TEST_P(StoppedServerEntryTest, TheScoreWindowsPlayAgainWaitsOpenlyAndCanBeLeft) {
    const EventRun& run = GetParam();
    const int tokens = server.Balance(player.id, kTokenCode);
    OpenPlayScene(run.type, run.id);
    PlayRun();
    WaitForWindow(run.scoreWindow);
    Settle();
    Service<Settings>().Set("requestTimeout", kTimeout);
    StopServer();
    ui.Tap(run.againButton);
    RunFor(1);
    EXPECT_TRUE(ui.Shows("lbl_waiting_server"));
    EXPECT_FALSE(ui.CanTap(run.againButton));
    EXPECT_TRUE(ui.CanTap("exitButton"));
    Snapshot(std::string(run.scoreWindow) + "-waiting");
    ui.Tap("exitButton");
    WaitForLobby();
    EXPECT_FALSE(PlayManager::I().IsRunned());

    StartServer();
    Settle();
    OpenPlayScene(run.type, run.id);
    StartRunOnEarlierEntry();
    Settle();
    EXPECT_EQ(server.Balance(player.id, kTokenCode), tokens - 2 * run.tokens) << "two runs, two entries";
}

// Follows the "paid" note through its whole life: absent after the first run, present in the score
// window and in the lobby once the late entry is learnt, and absent in both places again after a
// run has used it.
TEST_P(StoppedServerEntryTest, AnEntryLearntLateShowsTheNextRunPaidInPlaceOfItsPriceUntilARunTakesIt) {
    const EventRun& run = GetParam();
    const std::string window = run.scoreWindow;
    OpenPlayScene(run.type, run.id);
    PlayRun();
    WaitForWindow(window);
    Settle();
    ExpectNextRunPaid(window, run.scorePrice, false);
    Service<Settings>().Set("requestTimeout", kTimeout);
    StopServer();
    ui.Tap(run.againButton);
    WaitForWindow("MessagePanel");
    // The server returns while "no connection" is still up, so the message can turn into the
    // outcome. The tap on OK below then answers the good news and not the failure.
    StartServer();
    WaitForText(std::string("Your entry to ") + run.entryName + " went through: the next run is paid.");
    ui.Tap("MessagePanel/btn_ok");
    ui.Settle();
    ExpectNextRunPaid(window, run.scorePrice, true);
    EXPECT_TRUE(ui.CanTap(run.againButton));
    Snapshot(window + "-next-run-paid");

    ui.Tap(window + "/exitButton");
    WaitForLobby();
    std::string wayIn = OpenWayIn();
    ExpectNextRunPaid(wayIn, run.lobbyPrice, true);
    Snapshot(std::string("next-run-paid-in-the-lobby-") + run.name);
    EnterFrom(wayIn);
    StartRun();  // On the entry kept, with nothing said.
    FinishRun();
    WaitForWindow(window);
    Settle();
    ExpectNextRunPaid(window, run.scorePrice, false);
    ui.Tap(window + "/exitButton");
    WaitForLobby();
    wayIn = OpenWayIn();
    ExpectNextRunPaid(wayIn, run.lobbyPrice, false);

    // Two runs were played but three starts were pressed. The first run and the play again each
    // asked for an entry, and the start from the lobby must not have added an id.
    EXPECT_EQ(EntriesAskedFor(run.type), 2u) << "one entry for each run";
    ExpectWalletOfServer("after the run on the kept entry");
}

// Leaving has to be recorded on the device, or the entry could be taken up again later as if the
// player still wanted it. When the record cannot be made, the player must be told so.
TEST_P(StoppedServerEntryTest, LeftWhileItWaitsOnADeviceThatCannotKeepThatSaysSo) {
    PressPlayWithTheServerStopped();
    WaitForWindow("MessagePanel");
    ui.Tap("MessagePanel/btn_ok");  // That leave is kept.
    ui.Settle();
    // As an action that an older version kept, it has no spare marker, which would keep the leave without an inode.
    for (const auto& each : std::filesystem::directory_iterator(Service<Folders>().data)) {
        if (each.path().filename().string().starts_with("pending.json.spare-")) std::filesystem::remove(each.path());
    }
    {
        // The two guards end with this block, so the disk fails for the second press and its leave
        // alone. The first leave was recorded before them, on a working disk.
        AllowError("Cannot");  // Nothing can be written.
        const FailingFileCreation noInodes;
        const FullDisk full;
        ui.Tap("playButton");  // The same entry, taken up again.
        RunFor(1);
        ui.Tap("exitButton");
        WaitForText("This device is too full to note that you cancelled");
    }
    // Play was pressed twice, but the second press repeats the id of the first, so the set holds
    // one.
    EXPECT_EQ(EntriesAskedFor(GetParam().type), 1u);
}

// The entry is walked away from after its failure was shown, and the server still carries it out.
// The app must then reread the wallet on reconnecting, or it would go on showing tokens that have
// been spent.
TEST_P(StoppedServerEntryTest, LeftAfterNoConnectionTheWalletFollowsTheServerOnceTheConnectionIsBack) {
    const EventRun& run = GetParam();
    const int tokens = server.Balance(player.id, kTokenCode);
    PressPlayWithTheServerStopped();
    WaitForWindow("MessagePanel");
    ui.Tap("MessagePanel/btn_ok");
    ui.Settle();
    ui.Tap("exitButton");
    WaitForScene("Main");
    // Six seconds, one more than the time-out, so that no answer to a request made while offline
    // can bring the new balance. The wallet can then be right only through what the app asks after
    // the connection is back.
    RunFor(kTimeout + 1);  // What the app asked meanwhile, the player state too, has timed out.

    StartServer();  // The held entry is carried out.
    WaitUntil([] { return ConnectionProxy::I().Connected(); }, "the app to see that it is online");
    RunFor(2);
    EXPECT_EQ(server.Balance(player.id, kTokenCode), tokens - run.tokens);
    ExpectWalletOfServer("once the connection is back, without a press");
    // The tournament's confirmation has a note and a price to check before the press. The stage's
    // walk has no such window here and ends with the wallet.
    if (run.type == PlayTypes::ArcadeTournament_Official) {
        WaitForLobby();
        ui.Tap(OpenWayIn() + "/competitionPlayButton");
        WaitForWindow("ArcadeOfficialRunConfirmationScreen");
        ui.Settle();
        // The price is gone from what the player held: it may have paid the entry walked away from.
        EXPECT_EQ(ui.Text("ArcadeOfficialRunConfirmationScreen/noteText"),
                  "Your entry may have gone through.\nPress play to check: you will not pay twice.");
        EXPECT_FALSE(ui.Shows("ArcadeOfficialRunConfirmationScreen/costSummary")) << "no price beside it";
        Snapshot("ArcadeOfficialRunConfirmationScreen-may-have-gone-through");
    }
    EXPECT_EQ(EntriesAskedFor(run.type), 1u) << "nothing is sent for the entry walked away from";
}

// The values are positional and follow the order of the fields in `EventRun`. Most of them are
// strings, so two swapped by mistake would still compile and would show up as a node that is not
// found.
constexpr EventRun kTournament{
    "Tournament",  PlayTypes::ArcadeTournament_Official, "sky-cup-1",           10,
    "Sky Cup",     "ArcadeTournamentScoreScreen",        "officialAgainButton", "lbl_tournament_entry",
    "rewardParent"};
constexpr EventRun kStage{"Stage",           PlayTypes::Arcade, "1",      5, "Cloud Hopper", "ArcadeScoreScreen",
                          "playAgainButton", "BetCost",         "BetCost"};

// The empty prefix leaves the suite's name as it stands, and the lambda supplies the ending, as in
// "/Tournament" and "/Stage". A test can so be picked out by a readable name and not by an index.
INSTANTIATE_TEST_SUITE_P(, StoppedServerEntryTest, testing::Values(kTournament, kStage),
                         [](const testing::TestParamInfo<EventRun>& info) { return info.param.name; });

/// The runs after an entry made while the server was stopped: the player answers OK to "no connection", or waits
/// until the entry is learnt; then plays the first run, and a second at the same price, by play again or from the
/// lobby. Each run is paid once, and each score counts.
struct RunsAfterALateEntry {
    // Names the three choices in one word, the kind of run, the answer and the way to the second
    // run, and becomes the test's suffix.
    const char* name;
    EventRun run;
    bool answersOk;
    bool playsAgainFromTheScoreWindow;
};

void PrintTo(const RunsAfterALateEntry& walk, std::ostream* out) {
    *out << walk.name;
}

class RunsAfterALateEntryTest : public LateOutcomesTest, public testing::WithParamInterface<RunsAfterALateEntry> {
protected:
    const EventRun& Run() const { return GetParam().run; }
    const RunsAfterALateEntry& Walk() const { return GetParam(); }
};

// Plays two runs, of 1200 and 835 points, and checks the books on all sides: tokens paid, entries
// asked for, entries left on the player's record, refused scores and the board.
TEST_P(RunsAfterALateEntryTest, EachRunTakesAnEntryOfItsOwn) {
    const EventRun& run = Run();
    const int tokens = server.Balance(player.id, kTokenCode);
    OpenPlayScene(run.type, run.id);
    WaitForPlayButton();
    Service<Settings>().Set("requestTimeout", kTimeout);
    StopServer();
    ui.Tap("playButton");
    WaitForWindow("MessagePanel");
    // After OK the app has stopped waiting openly, so the first run starts through
    // `StartRunOnEarlierEntry`. In the other branch the outcome has been announced and
    // acknowledged already, and a plain `StartRun` is enough.
    if (Walk().answersOk) {
        ui.Tap("MessagePanel/btn_ok");
        StartServer();
        Settle();
        StartRunOnEarlierEntry();
    } else {
        StartServer();
        WaitForText(std::string("Your entry to ") + run.entryName + " went through: the next run is paid.");
        ui.Tap("MessagePanel/btn_ok");
        StartRun();
    }
    FinishRun();
    WaitForWindow(run.scoreWindow);
    RunFor(3);
    Settle();

    if (Walk().playsAgainFromTheScoreWindow) {
        ui.Tap(run.againButton);
    } else {
        ui.Tap(std::string(run.scoreWindow) + "/exitButton");
        WaitForLobby();
        OpenPlayScene(run.type, run.id);
        WaitForPlayButton();
        ui.Tap("playButton");
    }
    // A score other than the first run's 1200, so that the check of "scoreText" cannot pass on a
    // window left over from the first run.
    FinishRun(835);
    WaitForWindow(run.scoreWindow);
    RunFor(3);
    Settle();
    EXPECT_EQ(ui.Text("scoreText"), "835");
    if (run.type == PlayTypes::ArcadeTournament_Official)  // A stage's rewards may hold tokens too.
        EXPECT_EQ(server.Balance(player.id, kTokenCode), tokens - 2 * run.tokens) << "each run paid for once";
    EXPECT_EQ(EntriesAskedFor(run.type), 2u) << "one entry for each run";
    const Json record = server.Document("players", player.id);
    // An entry stays on the player's record until a score uses it. One left in either list would
    // mean that a run was paid for but its score was not matched to it.
    EXPECT_TRUE(record["arcadeEntries"].IsEmpty() && record["tournamentEntries"].IsEmpty()) << "each score took one";
    EXPECT_THAT(Logged(LogLevel::Warning), testing::Each(testing::Not(testing::HasSubstr("score was refused"))));
    const Json rows = server.Documents("board_rows", "player=" + player.id);
    ASSERT_EQ(rows.Size(), 1u);
    // The bound holds if the row keeps the better score, 1200, and also if it adds them up, 1200 +
    // 835 = 2035. It fails if the second score has replaced the first.
    EXPECT_GE(rows[0]["score"].AsInt(), 1200) << "both scores on the board";
    const std::string leave = std::string(run.scoreWindow) + "/exitButton";
    // The claim may come up at some moment after the run, or not at all, and it covers the way
    // out. Polling for both avoids depending on when it appears.
    WaitUntil(
        [&] {
            if (ui.CanTap("Claim")) ui.Tap("Claim");  // The level that the runs reached.
            return ui.CanTap(leave);
        },
        "the way out");
    ui.Tap(leave);
    WaitForLobby();
    Settle();
    ExpectWalletOfServer("after the second run");
}

// Four of the eight possible combinations: each kind of run meets both answers and both ways into
// the second run, though not each pairing of the two.
INSTANTIATE_TEST_SUITE_P(, RunsAfterALateEntryTest,
                         testing::Values(RunsAfterALateEntry{"StageOkThenPlayAgain", kStage, true, true},
                                         RunsAfterALateEntry{"StageWaitedThenFromTheLobby", kStage, false, false},
                                         RunsAfterALateEntry{"TournamentOkThenFromTheLobby", kTournament, true, false},
                                         RunsAfterALateEntry{"TournamentWaitedThenPlayAgain", kTournament, false,
                                                             true}),
                         [](const testing::TestParamInfo<RunsAfterALateEntry>& info) { return info.param.name; });

/// A purchase whose panel asks "Try again / Cancel" for want of a connection, which goes through once the server is
/// back: the panel names what was being bought, and gives way to the outcome as soon as the app reconnects.
struct LatePurchase {
    const char* name;
    enum class Kind { Item, Box, Trade } kind;
    const char* panel;
    const char* item;  ///< As the screen that sells it names it.
};

void PrintTo(const LatePurchase& purchase, std::ostream* out) {
    *out << purchase.name;
}

class LatePurchaseTest : public LateOutcomesTest, public testing::WithParamInterface<LatePurchase> {
protected:
    using Kind = LatePurchase::Kind;

    // Must run while the server answers, since it sets balances and opens windows. For the box,
    // the 1200 tickets are set on the server, and the app has to reread the player state before it
    // knows that the price of 500 can be paid.
    void ComeToThePress() {
        if (GetParam().kind == Kind::Trade) return OpenTokenPanel();
        if (GetParam().kind == Kind::Box) {
            server.SetBalance(player.id, kTicketCode, 1200);
            GamesparksConfigUpdater::I().RefreshPlayerState();
            Settle();
        }
        ui.Tap("TabBar/btn_tab_store");
    }

    // Needs the screen that `ComeToThePress` leaves open. The trade has a single button on its
    // offer, so it does not go through `Buy`.
    void Press() {
        switch (GetParam().kind) {
            case Kind::Item: return Buy("1 LIFE");
            case Kind::Box: return Buy("500 TICKETS", "btn_payment_trade");
            case Kind::Trade: return ui.Tap("Offer0/purchaseButton");
        }
    }
};

TEST_P(LatePurchaseTest, ItsPanelNamesItAndGivesWayWhenItGoesThrough) {
    const LatePurchase& purchase = GetParam();
    const std::string panel = purchase.panel;
    ComeToThePress();
    // Read after `ComeToThePress`, which itself changes balances: gems are set to 10 for the trade
    // and tickets to 1200 for the box. Values taken earlier would make the differences below
    // wrong.
    const int gems = server.Balance(player.id, kGemCode), lives = server.Balance(player.id, kExtraLifeCode);
    const int tokens = server.Balance(player.id, kTokenCode), tickets = server.Balance(player.id, kTicketCode);
    Service<Settings>().Set("requestTimeout", kTimeout);
    StopServer();
    Press();
    EXPECT_LT(SecondsUntilWindow(panel), kTimeout * 1.5);
    EXPECT_TRUE(ui.Shows(panel + "/dsc_no_connection"));
    EXPECT_TRUE(ui.Shows(panel + "/noConnectionIcon"));
    EXPECT_EQ(ui.Text(panel + "/itemText"), purchase.item);
    EXPECT_TRUE(ui.Shows(panel + "/costSummary"));
    ui.Settle();
    Snapshot(panel + "-no-connection-" + purchase.name);

    StartServer();
    // A box has contents to show, so its own panel opens at once. A life or tokens are simply
    // added, and a message is what tells the player.
    if (purchase.kind == Kind::Box) {
        WaitForWindow("ClaimMysteryBoxPanel");
    } else {
        WaitForText("Your purchase went through");
        ui.Settle();
        EXPECT_TRUE(ui.Shows(purchase.kind == Kind::Item ? "You got 1 life." : "You got 50 tokens."));
        Snapshot(std::string("MessagePanel-learnt-late-") + purchase.name);
    }
    EXPECT_FALSE(Windows::IsOpen(panel));
    EXPECT_FALSE(ui.Shows("StoreTab/spinner"));
    switch (purchase.kind) {
        case Kind::Item:
            EXPECT_EQ(server.Balance(player.id, kGemCode), gems - 4);
            EXPECT_EQ(server.Balance(player.id, kExtraLifeCode), lives + 1);
            break;
        case Kind::Box: EXPECT_EQ(server.Balance(player.id, kTicketCode), tickets - 500) << "one box"; break;
        case Kind::Trade:
            EXPECT_FALSE(Windows::IsOpen("ArcadeMoreTokenPanel"));
            EXPECT_EQ(server.Balance(player.id, kGemCode), gems - 5);
            EXPECT_EQ(server.Balance(player.id, kTokenCode), tokens + 50);
            // The balance above is the server's, this one is the app's own copy. Both must show
            // the 50 tokens, or the player would see the old amount after being told of the
            // purchase.
            EXPECT_EQ(GamesparksConfigUpdater::I().GetCurrencyAmount(kTokenCode), tokens + 50);
            break;
    }
    // Two sends but one payment: the second carries the same id, so the server answers with the
    // outcome of the first. The differences checked above would be doubled if it had bought again.
    EXPECT_EQ(server.Count(kPurchase), 2) << "the held try, and its id again on reconnecting";
    Settle();
    ExpectWalletOfServer("once the purchase is learnt");
}

INSTANTIATE_TEST_SUITE_P(
    , LatePurchaseTest,
    testing::Values(LatePurchase{"Item", LatePurchase::Kind::Item, "FailedPaymentPanel", "1 LIFE"},
                    LatePurchase{"Box", LatePurchase::Kind::Box, "FailedPaymentPanel", "Mystery box"},
                    LatePurchase{"Trade", LatePurchase::Kind::Trade, "FailedPaymentPanelGame", "50 tokens"}),
    [](const testing::TestParamInfo<LatePurchase>& info) { return info.param.name; });

/// Where the player leaves the store while a purchase waits: the play scene's store, back to the run's window; or the
/// lobby's store, visited from a stage's entry window and closed back to it.
enum class StoreLeft { ForTheRunsWindow, ForTheStagesEntry };

class StoreLeftTest : public LateOutcomesTest, public testing::WithParamInterface<StoreLeft> {};

// Here just the purchase is held and the rest of the server answers, so the player can move on
// normally. The failure of a purchase must not open a panel over a window that has nothing to do
// with it.
TEST_P(StoreLeftTest, APurchaseIsNotAskedAboutOverAnotherWindowNorSentAgain) {
    const bool isRun = GetParam() == StoreLeft::ForTheRunsWindow;
    if (isRun) {
        server.SetBalance(player.id, kExtraLifeCode, 0);
        OpenPlayScene(PlayTypes::Official, "cloud-hopper-1");
        PlayRun();
        ui.Tap("extraLifeButton");
        WaitForWindow("StoreScreen");
    } else {
        // One token short of the stage's price of 5, which is what makes the player go to the
        // store from the entry window.
        server.SetBalance(player.id, kTokenCode, 4);  // Short of the stage's entry.
        GamesparksConfigUpdater::I().RefreshPlayerState();
        Settle();
        OpenStage("1");
        ui.Tap("moreTokensButton");
        ui.Settle();
    }
    Service<Settings>().Set("requestTimeout", kTimeout);
    server.Inject({.pattern = kPurchase, .kind = Fault::Kind::Late});
    Buy(isRun ? "1 LIFE" : "50 TOKENS");
    RunFor(1);
    ui.Tap(isRun ? "StoreScreen/Back" : "StoreTab/closeButton");
    // Ten seconds, two full time-outs, so that the purchase has surely failed by now and a panel
    // that was going to open would be up.
    RunFor(kTimeout * 2);
    EXPECT_FALSE(Windows::IsOpen("FailedPaymentPanel")) << "not over the window the player went back to";
    EXPECT_FALSE(Windows::IsOpen("MessagePanel"));
    EXPECT_TRUE(Windows::IsOpen(isRun ? "GameScoreScreen" : "StageViewScreen"));
    server.ClearFaults();  // The purchase lands after all, and its reply is lost.
    Settle();

    Relaunch();
    WaitForLobby();
    Settle();
    EXPECT_EQ(server.Count(kPurchase), 1) << "nothing is sent for a purchase walked away from";
    ExpectWalletOfServer("at the next start");
}

INSTANTIATE_TEST_SUITE_P(, StoreLeftTest, testing::Values(StoreLeft::ForTheRunsWindow, StoreLeft::ForTheStagesEntry),
                         [](const testing::TestParamInfo<StoreLeft>& info) {
                             return info.param == StoreLeft::ForTheRunsWindow ? "ForTheRunsWindow"
                                                                              : "ForTheStagesEntry";
                         });

/// A referral code whose answer did not come, which the server took all the same: how the player comes to learn it.
enum class CodeLearnt { OnReconnecting, ByTheLivesWhileNoConnectionIsUp, ByTheLivesAfterOk };

// Gives the ending of the test's name and of its snapshot, so the two can be matched. The return
// after the switch serves values outside the enumeration and keeps the function returning on all
// paths.
std::string NameOf(CodeLearnt walk) {
    switch (walk) {
        case CodeLearnt::OnReconnecting: return "OnReconnecting";
        case CodeLearnt::ByTheLivesWhileNoConnectionIsUp: return "ByTheLivesWhileNoConnectionIsUp";
        case CodeLearnt::ByTheLivesAfterOk: return "ByTheLivesAfterOk";
    }
    return "";
}

void PrintTo(CodeLearnt walk, std::ostream* out) {
    *out << NameOf(walk);
}

class LateReferralTest : public LateOutcomesTest, public testing::WithParamInterface<CodeLearnt> {};

// Three ways to learn the same outcome must end alike: one notice, the windows closed, 6 lives for
// both players, and nothing left to send.
TEST_P(LateReferralTest, IsToldOnceAndNotOfferedAgain) {
    const sandbox::Account inviter = server.CreateUser("inviter");
    ui.Tap("TabBar/btn_tab_profile");
    ui.Tap("lbl_enter_referral");
    WaitForWindow("EnterRefferalCodePanel");
    ui.Type("codeInputField", "inviter");
    Service<Settings>().Set("requestTimeout", kTimeout);
    const CodeLearnt walk = GetParam();
    // With the whole server stopped, the code is learnt through the reconnection, which sends it
    // again. In the other walks the code's request alone is held, so the reading of the lives is
    // still answered and can reveal that the code was taken.
    if (walk == CodeLearnt::OnReconnecting) {
        StopServer();
    } else {
        server.Inject({.pattern = "meta/referral_code", .kind = Fault::Kind::Late});
    }
    ui.Tap("btn_refferal_code_ok");
    WaitForWindow("MessagePanel");
    EXPECT_TRUE(ui.Shows("MessagePanel/dsc_no_connection"));
    if (walk == CodeLearnt::ByTheLivesAfterOk) ui.Tap("MessagePanel/btn_ok");
    if (walk == CodeLearnt::OnReconnecting) {
        StartServer();
    } else {
        server.ClearFaults();                     // The code is taken, and its reply lost.
        LobbyScreen::Find()->UpdateExtraLives();  // As the lobby reads the lives whenever it is shown.
    }

    // Gathers what each poll sees, since the notice and the old message might stand together for a
    // moment and be gone by the time the wait ends.
    bool isBeside = false;
    WaitUntil(
        [&] {
            const bool isToast = ui.Shows("extraNotification");
            isBeside = isBeside || (isToast && ui.Shows("MessagePanel/dsc_no_connection"));
            return isToast && !Windows::IsOpen("EnterRefferalCodePanel") && !Windows::IsOpen("MessagePanel");
        },
        "the code to be learnt");
    EXPECT_FALSE(isBeside) << "\"no connection\" gives way to the outcome";
    EXPECT_EQ(ui.Text("extraNotification"), "You got extra lives! You now have 6");
    Snapshot("LobbyScreen-referral-learnt-late-" + NameOf(walk));
    Settle();
    for (const std::string& id : {player.id, inviter.id}) EXPECT_EQ(server.Balance(id, kExtraLifeCode), 6);
    // The reconnection has to repeat the request to get its answer, hence two. When the lives have
    // shown the outcome, the first request stays the only one.
    EXPECT_EQ(server.Count("meta/referral_code"), walk == CodeLearnt::OnReconnecting ? 2 : 1)
        << "a code that the server has taken is not sent again";
    EXPECT_TRUE(PaidActions::I().Pending("referral").empty());
    ExpectWalletOfServer("once the code is learnt");
}

INSTANTIATE_TEST_SUITE_P(, LateReferralTest,
                         testing::Values(CodeLearnt::OnReconnecting, CodeLearnt::ByTheLivesWhileNoConnectionIsUp,
                                         CodeLearnt::ByTheLivesAfterOk),
                         [](const testing::TestParamInfo<CodeLearnt>& info) { return NameOf(info.param); });

// One press sends the purchase up to three times before its panel opens, so three dropped requests
// use up the fault. The server saw none of them through, and the gems are untouched until the new
// press, whose fourth request carries the first one's id.
TEST_F(LateOutcomesTest, ACancelledPurchaseIsNotSentAgainUntilItIsPressedAgain) {
    ui.Tap("TabBar/btn_tab_store");
    const int gems = server.Balance(player.id, kGemCode);
    server.Inject({.pattern = kPurchase, .kind = Fault::Kind::Drop, .times = 3});
    Buy("1 LIFE");
    WaitForWindow("FailedPaymentPanel");
    ui.Tap("FailedPaymentPanel/btn_payment_cancel");
    EXPECT_FALSE(ui.Shows("StoreTab/spinner"));

    Relaunch();
    WaitForLobby();
    Settle();
    EXPECT_EQ(server.Count(kPurchase), 3) << "nothing is sent at the start for a purchase walked away from";
    EXPECT_EQ(server.Balance(player.id, kGemCode), gems);

    ui.Tap("TabBar/btn_tab_store");
    Buy("1 LIFE");
    Settle();
    EXPECT_EQ(server.Balance(player.id, kGemCode), gems - 4);
    const auto requests = server.Requests(kPurchase);
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(Json::Parse(requests.back().body)["requestId"], Json::Parse(requests.front().body)["requestId"])
        << "the press takes up the same purchase";
}

// New files cannot be made here, but the spare marker laid down with the purchase is still in
// place, so the cancel can be recorded. The stage and tournament walk above removes that marker
// and fills the disk as well, and there the player is warned.
TEST_F(LateOutcomesTest, ACancelOnADiskWithoutInodesHoldsAtEveryLaterStart) {
    ui.Tap("TabBar/btn_tab_store");
    const int gems = server.Balance(player.id, kGemCode);
    server.Inject({.pattern = kPurchase, .kind = Fault::Kind::Drop, .times = 3});
    Buy("1 LIFE");
    WaitForWindow("FailedPaymentPanel");
    {
        AllowError("Cannot");  // No inode is left: no file can be made, nor a draft of one.
        const FailingFileCreation noInodes;
        ui.Tap("FailedPaymentPanel/btn_payment_cancel");
        ui.Settle();
        EXPECT_FALSE(ui.Shows("dsc_leave_not_kept")) << "the cancel is kept all the same";

        // The relaunch happens inside the block, while the guard is still in force, so the start
        // has to read the cancel from what is on the disk and cannot rely on making a file.
        Relaunch();  // Quit, and started again while the disk is still full.
        WaitForLobby();
        Settle();
        EXPECT_EQ(server.Count(kPurchase), 3) << "nothing is sent for what was left";
    }
    RunFor(3);  // Space is freed.
    Relaunch();
    WaitForLobby();
    Settle();
    EXPECT_EQ(server.Count(kPurchase), 3) << "nor at a later start";
    EXPECT_EQ(server.Balance(player.id, kGemCode), gems);
    ExpectWalletOfServer("after the cancel");
}

// The panel in the play scene is left with its OK button, which must count as walking away just as
// Cancel does in the store. The 10 gems set by `OpenTokenPanel` must all be there after the
// restart.
TEST_F(LateOutcomesTest, ATokenTradeLeftAfterNoConnectionIsNotSentAtTheNextStart) {
    OpenTokenPanel();
    server.Inject({.pattern = kPurchase, .kind = Fault::Kind::Drop, .times = 3});
    ui.Tap("Offer0/purchaseButton");
    WaitForWindow("FailedPaymentPanelGame");
    ui.Tap("FailedPaymentPanelGame/btn_ok");

    Relaunch();
    WaitForLobby();
    Settle();
    EXPECT_EQ(server.Count(kPurchase), 3) << "nothing is sent at the start for a trade walked away from";
    EXPECT_EQ(server.Balance(player.id, kGemCode), 10);
}

// The cancel comes first and the purchase lands afterwards. The 4 gems are then really gone, and
// the app must show that from the player state without sending the purchase again.
TEST_F(LateOutcomesTest, ACancelledPurchaseThatLandedShowsInTheStoreAtTheNextReadOfThePlayerState) {
    ui.Tap("TabBar/btn_tab_store");
    const int gems = server.Balance(player.id, kGemCode);
    Service<Settings>().Set("requestTimeout", kTimeout);
    server.Inject({.pattern = kPurchase, .kind = Fault::Kind::Late});
    Buy("1 LIFE");
    WaitForWindow("FailedPaymentPanel");
    ui.Tap("FailedPaymentPanel/btn_payment_cancel");
    server.ClearFaults();  // The purchase lands after all.
    Settle();
    EXPECT_EQ(server.Balance(player.id, kGemCode), gems - 4);

    GamesparksConfigUpdater::I().RefreshPlayerState();
    Settle();
    EXPECT_EQ(ui.Text("StoreTab/gemsText"), std::to_string(gems - 4));
    EXPECT_EQ(server.Count(kPurchase), 1) << "nothing more is sent for it";

    // The next press of the item is the same purchase, answered with its outcome.
    Buy("1 LIFE");
    WaitForText("Your earlier purchase went through");
    ui.Settle();
    EXPECT_TRUE(ui.Shows("You got 1 life."));
    Snapshot("MessagePanel-earlier-purchase");
    ui.Tap("MessagePanel/btn_ok");
    Settle();
    EXPECT_EQ(server.Balance(player.id, kGemCode), gems - 4) << "paid once";
}

TEST_F(LateOutcomesTest, ABoxLearntInTheBackgroundIsToldAsTheEarlierOne) {
    server.SetBalance(player.id, kTicketCode, 1200);
    GamesparksConfigUpdater::I().RefreshPlayerState();
    Settle();
    ui.Tap("TabBar/btn_tab_store");
    Service<Settings>().Set("requestTimeout", kTimeout);
    StopServer();
    Buy("500 TICKETS", "btn_payment_trade");
    WaitForWindow("FailedPaymentPanel");
    // Closing the window from code is not the player's Cancel, so no leave is recorded. That is
    // why this box is sent again on reconnecting, unlike the ones that were cancelled.
    Windows::Close("FailedPaymentPanel");  // As leaving the scene would: the purchase stays the app's to settle.
    ui.Settle();

    StartServer();
    // Both conditions are needed. The held request alone can bring the tickets from 1200 to 700,
    // before the app has sent the id again and learnt the outcome, and a press at that point would
    // test something else.
    WaitUntil([&] { return server.Balance(player.id, kTicketCode) == 700 && server.Count(kPurchase) == 2; },
              "the box to be settled on reconnecting");
    Settle();
    Buy("500 TICKETS", "btn_payment_trade");
    WaitForText("Your earlier purchase went through");
    EXPECT_TRUE(ui.Shows("dsc_box_held"));
    ui.Settle();
    Snapshot("MessagePanel-earlier-box");
    ui.Tap("MessagePanel/btn_ok");
    WaitForWindow("ClaimMysteryBoxPanel");
    EXPECT_EQ(server.Balance(player.id, kTicketCode), 700) << "one box";
}

TEST_F(LateOutcomesTest, ABoxLeftWithTheServerStoppedShowsWhatWasPaidOnceTheConnectionIsBack) {
    server.SetBalance(player.id, kTicketCode, 1200);
    GamesparksConfigUpdater::I().RefreshPlayerState();
    Settle();
    ui.Tap("TabBar/btn_tab_store");
    Service<Settings>().Set("requestTimeout", kTimeout);
    server.Inject({.pattern = kPurchase, .kind = Fault::Kind::Late});  // Carried out once the server is back.
    // A purchase matches both patterns, as the empty one fits any request. The walk counts on the
    // fault set first to take it, so that it is held and later carried out while everything else
    // is refused.
    server.Inject({.pattern = "", .kind = Fault::Kind::Drop, .times = Fault::kAlways});  // Stopped: refused at once.
    Buy("500 TICKETS", "btn_payment_trade");
    WaitForWindow("FailedPaymentPanel");
    ui.Tap("FailedPaymentPanel/btn_payment_cancel");
    RunFor(1);

    StartServer();
    WaitUntil([] { return ConnectionProxy::I().Connected(); }, "the app to see that it is online");
    RunFor(2);
    EXPECT_EQ(server.Balance(player.id, kTicketCode), 700);
    ExpectWalletOfServer("once the connection is back, without a press");
    ui.Tap("TabBar/btn_tab_compete");
    ui.Settle();
    ExpectWalletOfServer("after a tab switch");
    EXPECT_EQ(server.Count(kPurchase), 1) << "nothing is sent for the box walked away from";
}

// Differs from the cancel in the earlier tests in its order: the box is bought while the panel is
// still up, and the cancel comes after. The tickets must show as spent at once, and the box must
// remain to be opened.
TEST_F(LateOutcomesTest, ABoxCancelledAfterItsLateAnswerShowsWhatWasPaidAndIsOpenedAtTheNextPress) {
    server.SetBalance(player.id, kTicketCode, 1200);
    GamesparksConfigUpdater::I().RefreshPlayerState();
    Settle();
    ui.Tap("TabBar/btn_tab_store");
    Service<Settings>().Set("requestTimeout", kTimeout);
    server.Inject({.pattern = kPurchase, .kind = Fault::Kind::Late});
    Buy("500 TICKETS", "btn_payment_trade");
    WaitForWindow("FailedPaymentPanel");
    server.ClearFaults();  // The box is bought after all, and its answer lost.
    ui.Tap("FailedPaymentPanel/btn_payment_cancel");
    Settle();
    ExpectWalletOfServer("after the cancel");
    EXPECT_EQ(server.Count(kPurchase), 1) << "nothing more is sent for it";

    Buy("500 TICKETS", "btn_payment_trade");
    WaitForText("Your earlier purchase went through");
    ui.Tap("MessagePanel/btn_ok");
    WaitForWindow("ClaimMysteryBoxPanel");
    EXPECT_EQ(server.Balance(player.id, kTicketCode), 700) << "one box";
}

TEST_F(LateOutcomesTest, ABoxBoughtWhileTheAppWasEndedIsToldAtTheNextStartAndOpened) {
    server.SetBalance(player.id, kTicketCode, 1200);
    GamesparksConfigUpdater::I().RefreshPlayerState();
    Settle();
    ui.Tap("TabBar/btn_tab_store");
    server.Inject({.pattern = kPurchase, .kind = Fault::Kind::Late});
    Buy("500 TICKETS", "btn_payment_trade");
    // The app may be ended only when the request has reached the server. Ended sooner, it would
    // leave no box to be carried out while it is away.
    WaitUntil([this] { return server.Held().count > 0; }, "the box on its way");
    RestartRuntime();
    server.ClearFaults();  // Carried out while the app is away.
    Launch();
    WaitForLobby();
    WaitForText("Your earlier purchase went through");
    EXPECT_TRUE(ui.Shows("dsc_box_held"));
    ui.Settle();
    Snapshot("MessagePanel-box-learnt-at-start");
    ui.Tap("MessagePanel/btn_ok");
    WaitForWindow("ClaimMysteryBoxPanel");
    EXPECT_EQ(server.Balance(player.id, kTicketCode), 700) << "one box";
    EXPECT_EQ(server.Count(kPurchase), 2) << "sent again at the start, and answered as the first";
}

/// A box whose replies are lost, and the app ended while it waits: the box is bought, and the app does not know.
class BoxLeftForDaysTest : public LateOutcomesTest {
protected:
    // Leaves the app ended and the server free of faults, with 700 of 1200 tickets left. The
    // caller moves the calendar and then launches, in that order, so that the start already sees
    // the later date.
    void BuyABoxAndEndTheApp() {
        server.SetBalance(player.id, kTicketCode, 1200);
        GamesparksConfigUpdater::I().RefreshPlayerState();
        Settle();
        ui.Tap("TabBar/btn_tab_store");
        server.Inject({.pattern = kPurchase, .kind = Fault::Kind::LoseReply, .times = Fault::kAlways});
        Buy("500 TICKETS", "btn_payment_trade");
        WaitUntil([this] { return server.Count(kPurchase) > 0; }, "the box to be bought");
        RestartRuntime();
        server.ClearFaults();
    }
};

// Together with the next test this brackets how long an unanswered purchase may be sent again:
// after 30 hours it still is, after 50 hours it is not.
TEST_F(BoxLeftForDaysTest, ADayLaterItsIdIsSentOnceMoreAndTheBoxIsTold) {
    BuyABoxAndEndTheApp();
    AdvanceCalendar(std::chrono::hours(30));
    Launch();
    WaitForLobby();
    WaitForText("Your earlier purchase went through");
    EXPECT_TRUE(ui.Shows("dsc_box_held"));
    ui.Tap("MessagePanel/btn_ok");
    WaitForWindow("ClaimMysteryBoxPanel");
    EXPECT_EQ(server.Balance(player.id, kTicketCode), 700) << "one box";
    EXPECT_EQ(server.Count(kPurchase), 2) << "sent once more, and answered as the first";
}

// The box was in fact bought, as the 700 tickets show, but the app cannot know that. It gives up
// the id, tells the player, and takes the balance from the server.
TEST_F(BoxLeftForDaysTest, TwoDaysLaterItIsNotSentAndThePlayerIsToldWhatWasGivenUp) {
    BuyABoxAndEndTheApp();
    AdvanceCalendar(std::chrono::hours(50));
    Launch();
    WaitForLobby();
    WaitForText("An earlier payment is not confirmed");
    EXPECT_TRUE(ui.Shows("dsc_payment_given_up"));
    Snapshot("MessagePanel-payment-given-up");
    ui.Tap("MessagePanel/btn_ok");
    ui.Settle();
    EXPECT_EQ(server.Count(kPurchase), 1) << "the service may have forgotten its id: sent again, it would buy again";
    EXPECT_EQ(server.Balance(player.id, kTicketCode), 700);
    ExpectWalletOfServer("after the notice");
}

TEST_F(LateOutcomesTest, APurchaseThatTheDeviceCannotKeepIsNotSent) {
    // A directory under the file's name makes the write fail whatever room there is. The file has
    // to go first, because a directory cannot be created over it.
    const std::filesystem::path pending = Service<Folders>().data / "pending.json";
    std::filesystem::remove(pending);
    std::filesystem::create_directory(pending);  // Unwritable, and not for want of room.
    ui.Tap("TabBar/btn_tab_store");
    const int gems = server.Balance(player.id, kGemCode);
    Buy("1 LIFE");
    WaitForWindow("MessagePanel");
    EXPECT_TRUE(ui.Shows("dsc_action_not_written"));
    Snapshot("MessagePanel-not-written");
    ui.Tap("MessagePanel/btn_ok");
    ui.Settle();
    EXPECT_FALSE(ui.Shows("StoreTab/spinner"));
    // The purchase is written down before it is sent. If that fails, nothing may go out, since
    // after a restart the app would have no id with which to ask for the outcome.
    EXPECT_EQ(server.Count(kPurchase), 0);
    EXPECT_EQ(server.Balance(player.id, kGemCode), gems);
}

// The run is played as practice with the server answering, and the submission alone meets the
// stopped server. Once it is learnt, the score must be stored a single time and the window must no
// longer offer to submit it.
TEST_F(LateOutcomesTest, APracticeSubmissionLearntLateIsOfficialAndCostsNoMoreLives) {
    OpenPlayScene(PlayTypes::Practice, "cloud-hopper-1");
    PlayRun(1200);
    WaitForWindow("GameScoreScreen");
    Settle();
    Service<Settings>().Set("requestTimeout", kTimeout);
    StopServer();
    ui.Tap("sendPracticeLikeoOfficialButton");
    ui.Tap("Submit");
    WaitForWindow("MessagePanel");
    EXPECT_TRUE(ui.Shows("dsc_no_connection"));

    StartServer();
    WaitForWindow("SuccessSubmitScore");
    EXPECT_TRUE(ui.Shows("lbl_score_submitted"));
    Settle();
    EXPECT_THAT(StoredScores(), testing::ElementsAre(1200));
    EXPECT_EQ(Lives(), 3);
    EXPECT_TRUE(ui.Shows("btn_use_my_practice_score1_already")) << "no offer to pay for it again";
    ui.Tap("btn_score_thanks");
    WaitForWindow("NowWhatScreen");
}

}  // namespace
}  // namespace zelto
