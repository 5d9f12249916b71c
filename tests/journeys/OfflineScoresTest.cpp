/*
 * Plays official, stage and tournament runs against a sandbox server that drops, spoils or refuses
 * requests, and checks where the score ends up. A run starts while the server still answers, since
 * its entry is made there, and the score is sent at the end. KeptScores reads what waits on the
 * disk, StoredScores and the board rows show what the server took, and the waiting note is what
 * the player is told. Most tests then end the fault, and either stay in the session until the
 * probe notices or relaunch the app.
 */
#include <sys/stat.h>

#include "app/competitions/play/PlayManager.h"
#include "app/rewards/TopBar.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/core/Services.h"
#include "platform/core/Settings.h"
#include "server/ConnectionProxy.h"
#include "server/UserData.h"
#include "server/backend/GamesparksCurrencyHelper.h"
#include "support/app/JourneyTest.h"
#include "ui/windows/Windows.h"

// A score that cannot be sent at the end of a run waits in the data folder, and goes out once the server can be
// reached again: in the same session when the connection comes back, or at the next start.

namespace zelto {
namespace {

using namespace GamesparksCurrencyHelper;
using sandbox::Fault;
using testing::ElementsAre;

constexpr const char* kGame = "cloud-hopper-1";
// An official score changes a record that exists since the start of the run, hence a PATCH; the
// stage and tournament scores below go out as events. The strings serve both as fault patterns and
// as keys for counting requests.
constexpr const char* kScoreUpdate = "PATCH /api/scores";
constexpr const char* kStageScore = "SEND_SCORE_4";
constexpr const char* kTournamentScore = "SEND_TOURNAMENT_SCORE";
constexpr const char* kWaitingNote = "scoreWaitingNote";
constexpr float kScore = 2350;

class OfflineScoresTest : public JourneyTest {
protected:
    OfflineScoresTest() {
        AllowError("response with errors");  // The score events that found no server.
        ServeTinyGame(kScore);
        LaunchToLobby();
    }

    /// Nothing reaches the server, the reachability probe included.
    void TakeServerDown() { server.Inject({.pattern = "", .kind = Fault::Kind::Drop, .times = Fault::kAlways}); }
    void BringServerBack() { server.ClearFaults(); }

    /// Plays a run of that kind whose end finds the server down, and waits for the score window's word on it.
    void PlayOffline(PlayTypes type, const std::string& id, const std::string& window) {
        // The order matters: the run is opened and started with the server up, so that its entry
        // exists, and only the score at the end meets the dropped connection.
        OpenPlayScene(type, id);
        StartRun();
        TakeServerDown();
        FinishRun();
        WaitForWindow(window);
        WaitUntil([&] { return ui.Shows(kWaitingNote); }, "the note that the score waits");
        EXPECT_THAT(ui.Text(kWaitingNote), testing::HasSubstr("will be sent when the connection is back"));
        WaitForProbe();
        // The app itself must have noticed that it is offline, so that a later return of the
        // server is a change it can react to.
        EXPECT_FALSE(ConnectionProxy::I().Connected());
    }

    /// Long enough for the probe to notice either way.
    void WaitForProbe() {
        RunFor(2.5);
        Settle();
    }

    // Gives the values of this player's records for the one game. A run that has started but whose
    // score has not arrived shows as -1, so ElementsAre(-1) means one entry without a result, and
    // an empty list means no entry at all.
    std::vector<int> StoredScores() const {
        std::vector<int> values;
        for (const Json& score :
             server.Documents("scores", "user.href=" + player.href + "&wexor.href=/wexors/" + std::string(kGame))
                 .Items()) {
            values.push_back(score["value"].AsInt());
        }
        return values;
    }

    static std::filesystem::path PendingFile() { return Service<Folders>().data / "pending.json"; }
    // Reads the file instead of asking the running app, so the count is what a restart would find.
    // Kinds are matched by their ending, which covers the different sorts of score and leaves
    // other waiting actions out.
    static std::size_t KeptScores() {
        std::size_t scores = 0;
        for (const Json& action : Json::Parse(Files::ReadText(PendingFile()).value_or(""))["actions"].Items()) {
            scores += action["kind"].AsString().ends_with("Score") ? 1 : 0;
        }
        return scores;
    }
};

TEST_F(OfflineScoresTest, AnOfficialScoreIsPostedWhenTheConnectionComesBack) {
    PlayOffline(PlayTypes::Official, kGame, "GameScoreScreen");
    EXPECT_TRUE(ui.Shows(std::to_string(static_cast<int>(kScore))));
    // The record was made when the run started; the score itself is still missing on the server.
    EXPECT_THAT(StoredScores(), ElementsAre(-1));
    EXPECT_EQ(KeptScores(), 1);
    struct stat status {};
    ASSERT_EQ(stat(PendingFile().c_str(), &status), 0);
    // The mask strips the file type from the mode and leaves the permission bits: 0600 is read and
    // write for the owner and nothing for anyone else.
    EXPECT_EQ(status.st_mode & 0777, 0600) << "The waiting scores are the player's alone";
    RunFor(0.6);
    Snapshot("GameScoreScreen-offline");

    BringServerBack();
    WaitForProbe();
    EXPECT_THAT(StoredScores(), ElementsAre(2350));
    EXPECT_EQ(UserData::I().currentScoreId, "");
    EXPECT_FALSE(ui.Shows(kWaitingNote));
    EXPECT_EQ(KeptScores(), 0);

    // The relaunch comes before the count on purpose: a score still on the disk would be sent
    // again at this start, and the total would be 3 + 1 + 1 = 5 instead of 4.
    Relaunch();
    WaitForLobby();
    Settle();
    EXPECT_EQ(server.Count("PATCH /api/scores"), 4) << "Three quick tries that found no server, one that got through";
}

TEST_F(OfflineScoresTest, AScoreThatWaitedIsSentAtTheNextStart) {
    PlayOffline(PlayTypes::Official, kGame, "GameScoreScreen");
    BringServerBack();
    Relaunch();  // Before the probe has seen the server again.
    WaitForLobby();
    Settle();
    EXPECT_THAT(StoredScores(), ElementsAre(2350));
    EXPECT_EQ(KeptScores(), 0);
}

TEST_F(OfflineScoresTest, AStageScoreGrantsItsTicketsOnceTheServerIsBack) {
    // Taken before the run. The stage's entry is paid in tokens, so it does not disturb a
    // comparison of tickets.
    const int ticketsBefore = server.Balance(player.id, kTicketCode);
    PlayOffline(PlayTypes::Arcade, "1", "ArcadeScoreScreen");
    // The reward is decided by the server, so the window shows a placeholder until the reply is
    // there; the same open window must change to 40 further down.
    EXPECT_EQ(ui.Text("ticketsValue"), "…");
    EXPECT_EQ(server.Balance(player.id, kTicketCode), ticketsBefore);
    RunFor(1);
    Snapshot("ArcadeScoreScreen-offline");

    BringServerBack();
    WaitForProbe();
    EXPECT_EQ(server.Balance(player.id, kTicketCode), ticketsBefore + 40);
    EXPECT_EQ(ui.Text("ticketsValue"), "40");
    EXPECT_FALSE(ui.Shows(kWaitingNote));
    ui.Tap("ArcadeScoreScreen/exitButton");
    WaitForLobby();
    ExpectWalletOfServer("the score that waited");

    // Read again after the payment, so that a second payment at the next start would show as a
    // difference.
    const int tickets = server.Balance(player.id, kTicketCode);
    Relaunch();
    WaitForLobby();
    Settle();
    EXPECT_EQ(server.Balance(player.id, kTicketCode), tickets) << "The score is not paid twice";
}

TEST_F(OfflineScoresTest, ATournamentScoreReachesTheBoardAfterARestart) {
    PlayOffline(PlayTypes::ArcadeTournament_Official, "sky-cup-1", "ArcadeTournamentScoreScreen");
    EXPECT_EQ(ui.Text("qualifyTierText"), "");
    EXPECT_EQ(server.Documents("board_rows", "player=" + player.id).Size(), 0);
    RunFor(0.6);
    Snapshot("ArcadeTournamentScoreScreen-offline");

    BringServerBack();
    Relaunch();
    WaitForLobby();
    Settle();
    EXPECT_EQ(server.Documents("board_rows", "player=" + player.id).Size(), 1);
    EXPECT_EQ(KeptScores(), 0);
}

TEST_F(OfflineScoresTest, AWaitingTournamentScoreGoesOutBeforeTheNextEntryIsPaid) {
    PlayOffline(PlayTypes::ArcadeTournament_Official, "sky-cup-1", "ArcadeTournamentScoreScreen");
    // Clearing has to come first, as it would also remove the fault injected next. With the
    // connection back but this event failing, the score stays on the device until the player asks
    // for another run.
    server.ClearFaults();
    server.Inject({.pattern = kTournamentScore, .kind = Fault::Kind::Fail});  // The try when the connection is back.
    WaitForProbe();
    EXPECT_TRUE(ui.Shows(kWaitingNote));

    ui.Tap("officialAgainButton");
    // The second score is far lower than the first. The single board row can show 2350 at the end
    // only if the first run's score arrived as well.
    FinishRun(10);
    WaitForWindow("ArcadeTournamentScoreScreen");
    Settle();
    EXPECT_FALSE(ui.Shows(kWaitingNote));
    EXPECT_NE(ui.Text("qualifyTierText"), "") << "The second run had an entry of its own";
    const Json rows = server.Documents("board_rows", "player=" + player.id);
    ASSERT_EQ(rows.Size(), 1);
    EXPECT_EQ(rows[0]["score"].AsInt(), 2350) << "The first run's score counts too";
    EXPECT_EQ(KeptScores(), 0);
}

// A 404 is a definite answer, unlike a lost or spoilt one, so trying again is pointless. One
// request over both sessions shows that neither the quick tries nor the next start repeated it,
// and the record stays at -1.
TEST_F(OfflineScoresTest, AScoreThatTheServerRefusesIsDropped) {
    server.Inject({.pattern = kScoreUpdate, .status = 404});
    OpenPlayScene(PlayTypes::Official, kGame);
    PlayRun();
    WaitForWindow("GameScoreScreen");
    Settle();
    EXPECT_FALSE(ui.Shows(kWaitingNote));
    EXPECT_EQ(KeptScores(), 0);

    Relaunch();
    WaitForLobby();
    Settle();
    EXPECT_EQ(server.Count(kScoreUpdate), 1);
    EXPECT_THAT(StoredScores(), ElementsAre(-1));
}

/// A reply that proves nothing: the score waits for the next try.
struct Unproven {
    const char* name;
    Fault fault;
    bool isMade = false;  ///< The server made the change before the reply was spoilt.
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// raw bytes of the struct.
void PrintTo(const Unproven& unproven, std::ostream* out) {
    *out << unproven.name;
}

/// A server error, a success whose body is not the changed record, or a gateway's page in place of the answer.
class UnprovenScoreTest : public OfflineScoresTest, public testing::WithParamInterface<Unproven> {};

TEST_P(UnprovenScoreTest, IsKeptUntilTheServerTakesIt) {
    Fault fault = GetParam().fault;
    // The parameter only says how the reply is spoilt; which request is hit, and how often, is the
    // same for the cases and is filled in here.
    fault.pattern = kScoreUpdate;
    fault.times = 3;  // Each of the quick tries in a row.
    server.Inject(fault);
    OpenPlayScene(PlayTypes::Official, kGame);
    PlayRun();
    WaitForWindow("GameScoreScreen");
    Settle();
    EXPECT_TRUE(ui.Shows(kWaitingNote));
    EXPECT_EQ(KeptScores(), 1);
    // Where the change was made before the reply was spoilt, the server already has 2350, yet the
    // app still keeps the score because it cannot know that. The choice yields a float, which
    // equals the stored int because both values are exact in a float.
    EXPECT_THAT(StoredScores(), ElementsAre(GetParam().isMade ? kScore : -1));

    Relaunch();
    WaitForLobby();
    Settle();
    EXPECT_THAT(StoredScores(), ElementsAre(2350));
    EXPECT_EQ(KeptScores(), 0);
    // Three spoilt tries in the first session and one good one after the relaunch. Setting the
    // same value a second time leaves the record as it was.
    EXPECT_EQ(server.Count(kScoreUpdate), 4);
}

// The empty first argument gives the suite no prefix. The names become part of the test names, so
// they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    , UnprovenScoreTest,
    testing::Values(Unproven{"ServerError", {.kind = Fault::Kind::Fail}},
                    Unproven{"Rubbish", {.kind = Fault::Kind::Rubbish}},
                    Unproven{"GatewaysPage",
                             {.kind = Fault::Kind::Replace, .status = 403, .body = "<html>403 Forbidden</html>"},
                             true}),
    [](const testing::TestParamInfo<Unproven>& run) { return std::string(run.param.name); });

TEST_F(OfflineScoresTest, AScoreAnsweredWithATimeOutOrALimitOrAServerErrorWaitsWithItsId) {
    for (const int status : {408, 429, 503}) {
        SCOPED_TRACE(status);
        // Each round compares request ids, so the requests of the round before must be gone.
        server.ForgetRequests();
        server.Inject({.pattern = kTournamentScore, .times = Fault::kAlways, .status = status});
        OpenPlayScene(PlayTypes::ArcadeTournament_Official, "sky-cup-1");
        PlayRun();
        WaitForWindow("ArcadeTournamentScoreScreen");
        Settle();
        EXPECT_TRUE(ui.Shows(kWaitingNote));
        EXPECT_EQ(KeptScores(), 1) << "nothing is dropped";
        // The id is taken from the last try of the first session; the loop after the relaunch then
        // requires it of the earlier tries and of the one made at the new start.
        const std::string id = Json::Parse(LastRequest(kTournamentScore).body)["requestId"].AsString();

        server.ClearFaults();
        Relaunch();
        WaitForLobby();
        Settle();
        EXPECT_EQ(KeptScores(), 0);
        for (const sandbox::Request& again : server.Requests(kTournamentScore)) {
            EXPECT_EQ(Json::Parse(again.body)["requestId"].AsString(), id);
        }
    }
    EXPECT_EQ(server.Documents("board_rows", "player=" + player.id).Size(), 1);
    // The player begins with 60 tokens and an entry costs 10, so three rounds leave 30. The three
    // runs share one board row.
    EXPECT_EQ(server.Balance(player.id, kTokenCode), 60 - 3 * 10) << "three runs, each paid once";
}

TEST_F(OfflineScoresTest, AWaitingScoreWhoseTournamentHasClosedIsDroppedAtTheNextStartWithALogLine) {
    PlayOffline(PlayTypes::ArcadeTournament_Official, "sky-cup-1", "ArcadeTournamentScoreScreen");
    BringServerBack();
    server.ForgetRequests();
    // The tournament is closed before the app has seen the server again, so the score that goes
    // out at the start meets a settled tournament.
    server.Patch("tournaments", "sky-cup-1", R"({"phase": "settled"})");
    Relaunch();
    WaitForLobby();
    Settle();
    EXPECT_EQ(KeptScores(), 0);
    EXPECT_EQ(server.Documents("board_rows", "player=" + player.id).Size(), 0);
    EXPECT_THAT(Logged(LogLevel::Warning),
                testing::Contains(testing::HasSubstr("a tournament score was refused: the tournament has ended")));
    Relaunch();
    WaitForLobby();
    Settle();
    EXPECT_EQ(server.Count(kTournamentScore), 1) << "the refused one is not sent again";
}

TEST_F(OfflineScoresTest, AScoreRefusedForWantOfItsEntryIsToldInTheLobbyOnce) {
    struct Case {
        const char* what;
        const char* window;
        const char* entries;  ///< Where the server keeps the open entries of that kind of run.
    };
    for (const Case& each : {Case{"stage", "ArcadeScoreScreen", "arcadeEntries"},
                             Case{"tournament", "ArcadeTournamentScoreScreen", "tournamentEntries"}}) {
        SCOPED_TRACE(each.what);
        // The std::string makes this a comparison of the text; two plain character pointers would
        // be compared by address.
        if (each.window == std::string("ArcadeScoreScreen")) {
            OpenStage("1");
            ui.Tap("StageViewScreen/playButton");
        } else {
            OpenPlayScene(PlayTypes::ArcadeTournament_Official, "sky-cup-1");
        }
        StartRun();
        // Sent after the entry was paid and before the score goes out. For the stage the pieces
        // join to {"arcadeEntries": null}, which leaves the server with no entry to match the
        // score against.
        server.Patch("players", player.id, std::string(R"({")") + each.entries + R"(": null})");  // Lost.
        FinishRun();
        WaitForWindow(each.window);
        Settle();
        EXPECT_EQ(KeptScores(), 0);
        // The refusal is told only after the score window has been left for the lobby.
        ui.Tap(std::string(each.window) + "/exitButton");
        WaitForLobby();
        WaitForWindow("MessagePanel");
        ui.Settle();
        EXPECT_TRUE(ui.Shows("MessagePanel/A score did not count"));
        EXPECT_TRUE(ui.ShowsPart("so that run does not count."));
        EXPECT_TRUE(ui.ShowsPart("The server holds no paid entry for it."));
        Snapshot(std::string("MessagePanel-score-refused-") + each.what);
        ui.Tap("MessagePanel/btn_ok");
        // Both the interface and the requests come to rest first, so that a second message would
        // have had its chance to open.
        ui.Settle();
        Settle();
        EXPECT_FALSE(Windows::IsOpen("MessagePanel")) << "told once: " << ui.Text("MessagePanel");
        ExpectWalletOfServer("after the refused score");
    }
}

TEST_F(OfflineScoresTest, AScoreThatCannotBeWrittenDownIsSentOnceButNotPromisedAsKept) {
    OpenPlayScene(PlayTypes::Official, kGame);
    StartRun();
    // The started run has left a file here, and create_directories would fail on a path that is a
    // regular file, so it is removed first.
    std::filesystem::remove(PendingFile());
    std::filesystem::create_directories(PendingFile());  // No file can take its place.
    FinishRun();
    WaitForWindow("GameScoreScreen");
    Settle();
    EXPECT_THAT(StoredScores(), ElementsAre(2350));
    EXPECT_FALSE(ui.Shows(kWaitingNote));
    EXPECT_EQ(server.Count(kScoreUpdate), 1);
    EXPECT_EQ(UserData::I().currentScoreId, "");
}

// The opposite choice to a score that cannot be written down: that run is already paid, so its
// score is still sent, whereas here nothing has been paid yet and the run is stopped before its
// entry leaves the device.
TEST_F(OfflineScoresTest, AnEntryThatCannotBeWrittenDownIsNotSent) {
    std::filesystem::create_directories(PendingFile());  // No file can take its place.
    OpenPlayScene(PlayTypes::Official, kGame);
    WaitForPlayButton();
    ui.Tap("playButton");
    Settle();
    EXPECT_FALSE(PlayManager::I().IsRunned());
    EXPECT_THAT(StoredScores(), testing::IsEmpty()) << "nothing is paid for what the device cannot keep";
}

TEST_F(OfflineScoresTest, AStageScoreWhoseReplyWasLostIsPaidOnce) {
    server.Inject({.pattern = kStageScore, .kind = Fault::Kind::LoseReply, .times = 3});
    OpenStage("1");
    ui.Tap("StageViewScreen/playButton");
    StartRun();
    FinishRun();
    WaitForWindow("ArcadeScoreScreen");
    // The server has already paid by now, as only the replies were lost. The count of 4 below is
    // three tries here and one after the relaunch, and the balance must not move with the last.
    const int tickets = server.Balance(player.id, kTicketCode);
    Relaunch();
    WaitForLobby();
    Settle();
    EXPECT_EQ(server.Balance(player.id, kTicketCode), tickets);
    EXPECT_EQ(server.Count(kStageScore), 4);
    EXPECT_EQ(KeptScores(), 0);
}

TEST_F(OfflineScoresTest, AStageScoreWhoseTriesAllCameLateIsPaidOnce) {
    Service<Settings>().Set("requestTimeout", 5);
    // Three faults leave room for a full set of quick tries, but only one is used: the total of 2
    // below is this late try and one more after it.
    server.Inject({.pattern = kStageScore, .kind = Fault::Kind::Late, .times = 3});
    const int ticketsBefore = server.Balance(player.id, kTicketCode);
    OpenStage("1");
    ui.Tap("StageViewScreen/playButton");
    StartRun();
    FinishRun();
    WaitForWindow("ArcadeScoreScreen");
    EXPECT_TRUE(ui.Shows(kWaitingNote));

    server.ClearFaults();  // The one try, which took a whole time-out, is carried out now.
    Settle();
    ui.Tap("ArcadeScoreScreen/exitButton");
    WaitForLobby();
    Relaunch();
    WaitForLobby();
    Settle();
    EXPECT_EQ(server.Count(kStageScore), 2) << "a try that waited a whole time-out is not made again at once";
    // Both tries are carried out by the server in the end, yet the 40 tickets are added once.
    EXPECT_EQ(server.Balance(player.id, kTicketCode), ticketsBefore + 40);
    EXPECT_EQ(KeptScores(), 0);
    ExpectWalletOfServer("the score that came late");
}

}  // namespace
}  // namespace zelto
