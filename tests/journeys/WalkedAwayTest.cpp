#include <set>

#include "app/competitions/play/PlayManager.h"
#include "platform/core/Settings.h"
#include "server/ConnectionProxy.h"
#include "server/UserData.h"
#include "server/backend/GamesparksCurrencyHelper.h"
#include "support/app/JourneyTest.h"
#include "ui/windows/Windows.h"

// Once the player has walked away from a paid action whose outcome is not known (OK to "no connection", or the window
// closed while it waited), nothing is sent for it: not after another score's answer, nor on reconnection, nor at the
// next start. The next press for the same thing sends the same id, and a try that did land is told as the earlier one.
// A referral code that did land is learnt without a press, from the player's record, which shows it taken.

namespace zelto {
namespace {

using namespace GamesparksCurrencyHelper;
using sandbox::Fault;

constexpr float kScore = 1200;
constexpr const char* kGame = "cloud-hopper-1";

enum class Road { Official, Tournament, Stage, PracticeSubmission, Referral };
/// How the first press ends: its tries never reach the server and the player answers OK; or they do, and the player
/// closes the window while the last waits (an entry), or answers OK (a submission, a code).
enum class Loss { NeverLanded, Landed };

struct Walk {
    const char* name;
    Road road;
    Loss loss;
};

void PrintTo(const Walk& walk, std::ostream* out) {
    *out << walk.name;
}

class WalkedAwayTest : public JourneyTest, public testing::WithParamInterface<Walk> {
protected:
    WalkedAwayTest() {
        AllowError("response with errors");
        ServeTinyGame(kScore);
        StoreSignedInPlayer();
        inviter = server.CreateUser("inviter");
        server.AddScore(player.id, "/wexors/cloud-hopper-1", 10);  // So that an official run costs a life.
        LaunchToLobby();
    }

    Road Of() const { return GetParam().road; }
    bool IsLearntFromTheRecord() const { return Of() == Road::Referral && GetParam().loss == Loss::Landed; }
    bool IsEntry() const { return Of() == Road::Official || Of() == Road::Tournament || Of() == Road::Stage; }

    /// The request that carries the action.
    const char* Request() const {
        switch (Of()) {
            case Road::Tournament: return "PLAY_TOURNAMENT";
            case Road::Stage: return "PLAY_ARCADE_GAME_4";
            case Road::Referral: return "POST /api/meta/referral_code";
            default: return "POST /api/scores";
        }
    }

    std::set<std::string> Ids() const {
        std::set<std::string> ids;
        for (const sandbox::Request& request : server.Requests(Request())) {
            const std::string id = request.eventKey.empty() ? request.Field("request_id")
                                                            : Json::Parse(request.body)["requestId"].AsString();
            ids.insert(id);
        }
        return ids;
    }

    void OpenRun(Road road) {
        switch (road) {
            case Road::Tournament: return OpenPlayScene(PlayTypes::ArcadeTournament_Official, "sky-cup-1");
            case Road::Stage: return OpenPlayScene(PlayTypes::Arcade, "1");
            case Road::PracticeSubmission: return OpenPlayScene(PlayTypes::Practice, kGame);
            default: return OpenPlayScene(PlayTypes::Official, kGame);
        }
    }

    /// Up to the press that pays: an official run's score window, a pre-play window, a practice run's score window,
    /// the profile's referral panel.
    void ComeToThePress() {
        if (Of() == Road::Referral) {
            ui.Tap("TabBar/btn_tab_profile");
            ui.Tap("lbl_enter_referral");
            WaitForWindow("EnterRefferalCodePanel");
            return ui.Type("codeInputField", "inviter");
        }
        OpenRun(Of());
        if (Of() == Road::Official || Of() == Road::PracticeSubmission) {
            PlayRun();
            WaitForWindow("GameScoreScreen");
            Settle();
        } else {
            WaitForPlayButton();
        }
    }

    void Press() {
        switch (Of()) {
            case Road::Official: return ui.Tap("extraLifeButton");
            case Road::PracticeSubmission: ui.Tap("sendPracticeLikeoOfficialButton"); return ui.Tap("Submit");
            case Road::Referral: return ui.Tap("btn_refferal_code_ok");
            default: return ui.Tap("playButton");
        }
    }

    /// The first press, and the player walks away from it.
    void PressAndWalkAway() {
        ComeToThePress();
        Service<Settings>().Set("requestTimeout", 3);
        if (GetParam().loss == Loss::NeverLanded || !IsEntry()) {
            const auto kind = GetParam().loss == Loss::NeverLanded ? Fault::Kind::Drop : Fault::Kind::LoseReply;
            server.Inject({.pattern = Request(), .kind = kind, .times = 3});  // Each quick try of the press.
            Press();
            if (IsLearntFromTheRecord()) {
                // The player's record, read again after the unknown outcome, shows the code taken: that is learnt.
                WaitUntil([] { return !Windows::IsOpen("EnterRefferalCodePanel") && !Windows::IsOpen("MessagePanel"); },
                          "the code to be learnt from the player's record");
                return SettleAfterThePress();
            }
            WaitForWindow("MessagePanel");
            EXPECT_TRUE(ui.Shows("dsc_no_connection"));
            ui.Tap("MessagePanel/btn_ok");
            ui.Settle();
            if (Of() == Road::Referral) ui.Tap("EnterRefferalCodePanel/Close");
            if (Of() == Road::Tournament || Of() == Road::Stage) ui.Tap("exitButton");
            if (Of() == Road::Official || Of() == Road::PracticeSubmission) LeaveScoreWindow();
        } else {
            server.Inject({.pattern = Request(), .kind = Fault::Kind::Late, .times = Fault::kAlways});
            Press();
            RunFor(1);
            EXPECT_TRUE(ui.Shows("lbl_waiting_server"));
            Of() == Road::Official ? LeaveScoreWindow() : ui.Tap("exitButton");
            WaitForLobby();
            server.ClearFaults();  // The held try is carried out now, and its reply lost.
        }
        SettleAfterThePress();
    }

    void SettleAfterThePress() {
        WaitForLobby();
        Settle();
        sentBefore = server.Count(Request());
    }

    /// From whichever score window is up, or from the lobby already.
    void LeaveScoreWindow() {
        ui.Settle();
        for (const char* window : {"GameScoreScreen", "ArcadeScoreScreen", "ArcadeTournamentScoreScreen"}) {
            if (Windows::IsOpen(window) && !Windows::IsOpen("NowWhatScreen"))
                ui.Tap(std::string(window) + "/exitButton");
        }
        ui.Settle();
        if (Windows::IsOpen("NowWhatScreen")) ui.Tap("Love it");
        WaitForLobby();
    }

    /// Another road's score is answered, the connection goes and comes back, and the app starts again.
    void GiveTheAppEveryOtherChance() {
        OpenRun(Of() == Road::Stage ? Road::Tournament : Road::Stage);
        PlayRun();
        RunFor(3);
        Settle();
        LeaveScoreWindow();
        EXPECT_EQ(server.Count(Request()), sentBefore) << "nothing after another score's answer";

        server.Inject({.pattern = "", .kind = Fault::Kind::Hang, .times = Fault::kAlways});
        WaitUntil([] { return !ConnectionProxy::I().Connected(); }, "the app to see that it is offline");
        server.ClearFaults();
        WaitUntil([] { return ConnectionProxy::I().Connected(); }, "the app to see that it is online");
        Settle();
        EXPECT_EQ(server.Count(Request()), sentBefore) << "nothing on reconnection";

        Relaunch();
        WaitForLobby();
        Settle();
        EXPECT_EQ(server.Count(Request()), sentBefore) << "nothing at the next start";
    }

    /// The same press again, to its end: for a competition, that of a pre-play window, which is the same entry.
    void PressAgain() {
        if (IsLearntFromTheRecord()) return;  // Nothing is left to press for.
        if (Of() == Road::Official) {
            OpenRun(Of());
            WaitForPlayButton();
            ui.Tap("playButton");
        } else {
            ComeToThePress();
            Press();
        }
        const bool isEarlier = GetParam().loss == Loss::Landed;
        if (IsEntry()) {
            if (isEarlier) {
                WaitForText("Your entry went through earlier: this run is paid.");
                ui.Settle();
                Snapshot("MessagePanel-entry-earlier");
                ui.Tap("MessagePanel/btn_ok");
            }
            FinishRun();
            RunFor(3);
        } else if (Of() == Road::PracticeSubmission) {
            if (isEarlier) {
                WaitForText("Your earlier submission went through.\nNothing more was taken.");
                ui.Tap("MessagePanel/btn_ok");
            } else {
                WaitForWindow("SuccessSubmitScore");
                ui.Tap("Thanks");
            }
        } else {
            WaitUntil([] { return !Windows::IsOpen("EnterRefferalCodePanel"); }, "the code to be taken");
        }
        Settle();
    }

    sandbox::Account inviter;
    int sentBefore = 0;
};

TEST_P(WalkedAwayTest, NothingIsSentUntilTheSamePressWhichIsTheSameAction) {
    const int lives = server.Balance(player.id, kExtraLifeCode), tokens = server.Balance(player.id, kTokenCode);
    PressAndWalkAway();
    GiveTheAppEveryOtherChance();
    PressAgain();

    EXPECT_EQ(Ids().size() - (Of() == Road::Official ? 1 : 0), 1u) << "the press took up the same action";
    switch (Of()) {
        case Road::Official:
            EXPECT_EQ(Lives(), lives - 2) << "one entry for each run played";
            EXPECT_THAT(StoredScores(), testing::ElementsAre(10, kScore, kScore));
            break;
        case Road::Tournament:
        case Road::Stage:
            EXPECT_EQ(server.Balance(player.id, kTokenCode), tokens - 15) << "one entry for each run played";
            EXPECT_TRUE(server.Document("players", player.id)["arcadeEntries"].IsEmpty());
            EXPECT_TRUE(server.Document("players", player.id)["tournamentEntries"].IsEmpty());
            EXPECT_EQ(server.Documents("board_rows", "player=" + player.id).Size(), 2u) << "each score on its board";
            break;
        case Road::PracticeSubmission:
            EXPECT_EQ(Lives(), lives - 2) << "submitted once";
            EXPECT_EQ(server.Documents("scores", "user.href=" + player.href + "&is_from_practice=true").Size(), 1u);
            break;
        case Road::Referral: EXPECT_EQ(Lives(), lives + 1) << "the code counts once"; break;
    }
    EXPECT_EQ(UserData::I().CurrentUser().extraLives, Lives());
    LeaveScoreWindow();
    Settle();
    ExpectWalletOfServer("at the end");
}

INSTANTIATE_TEST_SUITE_P(, WalkedAwayTest,
                         testing::Values(Walk{"OfficialNeverLanded", Road::Official, Loss::NeverLanded},
                                         Walk{"OfficialLanded", Road::Official, Loss::Landed},
                                         Walk{"TournamentNeverLanded", Road::Tournament, Loss::NeverLanded},
                                         Walk{"TournamentLanded", Road::Tournament, Loss::Landed},
                                         Walk{"StageNeverLanded", Road::Stage, Loss::NeverLanded},
                                         Walk{"StageLanded", Road::Stage, Loss::Landed},
                                         Walk{"SubmissionNeverLanded", Road::PracticeSubmission, Loss::NeverLanded},
                                         Walk{"SubmissionLanded", Road::PracticeSubmission, Loss::Landed},
                                         Walk{"ReferralNeverLanded", Road::Referral, Loss::NeverLanded},
                                         Walk{"ReferralLanded", Road::Referral, Loss::Landed}),
                         [](const testing::TestParamInfo<Walk>& info) { return info.param.name; });

}  // namespace
}  // namespace zelto
