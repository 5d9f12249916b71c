#include <cstdlib>

#include "app/competitions/play/PlayManager.h"
#include "app/lobby/LobbyScreen.h"
#include "app/rewards/TopBar.h"
#include "platform/core/Settings.h"
#include "platform/core/Strings.h"
#include "platform/graphics/Screen.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Selectable.h"
#include "server/PaidActions.h"
#include "server/ScoreOutbox.h"
#include "server/UserData.h"
#include "server/backend/GamesparksConfigUpdater.h"
#include "server/backend/GamesparksCurrencyHelper.h"
#include "support/app/SignInJourneyTest.h"
#include "ui/windows/Windows.h"

// Each paid road is walked once undisturbed, and then again with one of its requests going wrong, or with the app
// killed while the server carries that request out and started again. A stubborn player must still get to its end,
// pay once for what they got however often they tried, and see the balances that the server holds; once the server is
// back, every score of theirs is on its board, once. The tests try a sample of the requests; ZELTO_SWEEP=all tries
// every one in every way.

namespace zelto {
namespace {

using namespace GamesparksCurrencyHelper;
using sandbox::Fault;

constexpr double kSecondsBetweenTaps = 0.5;
/// Longer than the loader waits, so that a held reply also comes too late.
constexpr double kHangSeconds = 35;
/// The client's time-out on roads with late replies, well before the held requests are carried out.
constexpr double kLateTimeoutSeconds = 5;
constexpr double kRoadSeconds = 150;
constexpr std::size_t kSampleSize = 2;

/// What goes wrong with one request of a walk.
enum class Disturbance {
    Fail,
    Hang,
    /// Carried out after the client gave up, and after the player's next try went out.
    Late,
    /// Carried out after the client gave up, but before the player's next try.
    LateFirst,
    Rubbish,
    /// The app is killed while the server holds the request, and started again; the request is carried out before
    /// the app starts,
    Restart,
    /// once it has started and resolved what it kept,
    RestartLandsAfterStartUp,
    /// or once the player has pressed again.
    RestartLandsAfterNextPress,
};

bool IsRestart(Disturbance disturbance) {
    return disturbance == Disturbance::Restart || disturbance == Disturbance::RestartLandsAfterStartUp ||
           disturbance == Disturbance::RestartLandsAfterNextPress;
}

/// The sandbox's fault that acts it out; the walk does the rest.
Fault::Kind FaultFor(Disturbance disturbance) {
    switch (disturbance) {
        case Disturbance::Fail: return Fault::Kind::Fail;
        case Disturbance::Hang: return Fault::Kind::Hang;
        case Disturbance::Rubbish: return Fault::Kind::Rubbish;
        default: return Fault::Kind::Late;
    }
}

/// One walk along a road, with an app and a sandbox of its own.
class Road : public SignInJourneyTest {
public:
    /// Answers a fault for each request that was made on the way.
    std::vector<Fault> Walk(const std::optional<Fault>& fault, Disturbance disturbance = Disturbance::Fail) {
        if (fault) AllowError("");  // Failures may be logged, though not as exceptions.
        Prepare();
        const std::size_t earlier = server.Requests().size();
        isLate = fault && fault->kind == Fault::Kind::Late;
        ShortenTimeOut();
        if (fault) server.Inject(*fault);
        Begin();

        const double start = TestClock().Seconds();
        bool isDisturbed = !fault || (!IsRestart(disturbance) && disturbance != Disturbance::LateFirst);
        while (!HasArrived()) {
            const double elapsed = TestClock().Seconds() - start;
            if (elapsed > kHangSeconds) server.ClearFaults();
            if (elapsed > kRoadSeconds) throw std::runtime_error("Stuck at: " + Strings::Join(ui.Texts(), " | "));
            if (!isDisturbed && server.Held().count > 0) isDisturbed = Disturb(disturbance);
            Step();
            RunFor(kSecondsBetweenTaps);
        }
        const std::vector<sandbox::Request> requests = server.Requests();
        server.ClearFaults();
        Settle();
        Check();
        EXPECT_THAT(Logged(LogLevel::Error), testing::Each(testing::Not(testing::HasSubstr("Unhandled exception"))));
        TearDown();
        return FaultsFor(std::span(requests).subspan(earlier));
    }

protected:
    virtual void Prepare() = 0;
    virtual void Begin() = 0;
    /// Goes on after the app was started again, where the player would: by default, from the lobby.
    virtual void Resume() {
        WaitForLobby();
        Begin();
    }
    virtual void Step() = 0;
    /// Notes what the player has seen before the app is killed.
    virtual void BeforeKill() {}
    virtual bool HasArrived() = 0;
    virtual void Check() = 0;

    bool TryTap(const std::string& target) {
        if (!ui.CanTap(target)) return false;
        ui.Tap(target);
        return true;
    }

    bool IsInLobby() const {
        return Scene::CurrentName() == "Main" && ui.Shows("TabBar") && !LobbyScreen::Find()->IsLoading();
    }
    int Balance(const char* currency) const { return server.Balance(player.id, currency); }
    /// The app shows what the server holds: every currency of the player state, and the lives.
    void ExpectBalancesOfServer(const std::string& when) {
        for (const char* currency : {kTokenCode, kTicketCode, kGemCode}) {
            EXPECT_EQ(GamesparksConfigUpdater::I().GetCurrencyAmount(currency), Balance(currency))
                << currency << " " << when;
        }
        EXPECT_EQ(UserData::I().CurrentUser().extraLives, Balance(kExtraLifeCode)) << "lives " << when;
        if (TopBar::Find()) ExpectWalletOfServer(when);
    }
    /// How many actions the requests of the event were: each sends its own request id with every try.
    std::size_t Actions(const std::string& eventKey) const {
        std::set<std::string> ids;
        for (const sandbox::Request& request : server.Requests(eventKey)) {
            ids.insert(Json::Parse(request.body)["requestId"].AsString());
        }
        return ids.size();
    }

private:
    void TestBody() override {}

    /// On roads with late replies the client gives up well before the held requests are carried out.
    void ShortenTimeOut() {
        if (isLate) Service<Settings>().Set("requestTimeout", kLateTimeoutSeconds);
    }

    /// Acts out the disturbance of a request that the sandbox holds, once its moment has come.
    bool Disturb(Disturbance disturbance) {
        if (disturbance == Disturbance::LateFirst) {
            if (!HasGivenUpOnHeldRequests()) return false;
            server.ClearFaults();
            return true;
        }
        BeforeKill();
        RestartRuntime();                                               // The reply, when it comes, finds nobody.
        if (disturbance == Disturbance::Restart) server.ClearFaults();  // Carried out while the app is away.
        ShortenTimeOut();
        Launch();
        if (disturbance == Disturbance::RestartLandsAfterStartUp) {
            Settle();
            server.ClearFaults();
        }
        Resume();  // Otherwise it lands when the walk no longer waits for it.
        return true;
    }

    bool isLate = false;

    /// Names each request by what stays the same from walk to walk.
    static std::vector<Fault> FaultsFor(std::span<const sandbox::Request> made) {
        std::vector<Fault> faults;
        std::map<std::string, int> seen;
        for (const sandbox::Request& request : made) {
            const std::size_t end = std::min(request.target.find("_access_token"), request.target.find("_user_agent"));
            const std::string pattern =
                request.eventKey.empty() ? request.method + " " + request.target.substr(0, end) : request.eventKey;
            faults.push_back({.pattern = pattern, .skip = seen[pattern]++});
        }
        return faults;
    }
};

class StartUpRoad : public Road {
    void Prepare() override { StoreSignedInPlayer(); }
    void Begin() override { Launch(); }
    void Step() override { TryTap("MessagePanel/btn_ok"); }
    bool HasArrived() override { return IsInLobby(); }
    void Check() override { EXPECT_EQ(UserData::I().UserHref(), player.href); }
};

class SigningInRoad : public Road {
    void Prepare() override {
        StoreSignedInPlayer();
        UserData::I().ClearAllData();
        LaunchToSignIn();
    }
    void Begin() override { ui.Tap("Get started"); }
    void Step() override {
        if (TryTap("btn_ok") || TryTap("Get started")) return;
        if (ui.CanTap("phoneNumberInput")) {
            ui.Type("phoneNumberInput", player.phone.substr(2));
            ui.Tap("Send code");
        }
        if (!ui.CanTap("verifyCodeInput")) return;
        // The code is sent once more when its answer was lost; one that did not come, or did not work, is asked for
        // again.
        const std::string code = server.SmsCode(player.phone);
        if (code.empty() || ++tries[code] > kTriesOfACode) return void(TryTap("Send a new code"));
        EnterCode(code);
    }
    bool HasArrived() override { return IsInLobby(); }
    void Check() override { EXPECT_EQ(UserData::I().UserHref(), player.href); }
    /// The app starts again where a new player starts, and the player goes on from there.
    void Resume() override { Settle(); }

    static constexpr int kTriesOfACode = 2;
    std::map<std::string, int> tries;
};

/// From the lobby through a paid run back to the lobby.
class RunRoad : public Road {
protected:
    void Prepare() override {
        ServeTinyGame(kRunScore, 1);
        StoreSignedInPlayer();
        server.AddScore(player.id, "/wexors/cloud-hopper-1", 10);
        LaunchToLobby();
        livesBefore = Balance(kExtraLifeCode);
        tokensBefore = Balance(kTokenCode);
        ticketsBefore = Balance(kTicketCode);
    }
    void Step() override {
        if (Scene::CurrentName() != "PlayScene") return;
        hasRun |= PlayManager::I().IsRunned();
        if (!hasRun && TryTap("playButton")) return void(++presses);
        if (TryTap("Leave") || TryTap("Love it")) return;
        // Whatever else is asked, such as to load again or to collect a reward, the answer is the lowest button.
        const std::vector<Selectable*> controls = Ui::LiveControls();
        const auto lowest =
            std::ranges::min_element(controls, {}, [](auto* control) { return Ui::CentreOf(control->GetNode()).y; });
        if (lowest != controls.end() && Ui::CentreOf((*lowest)->GetNode()).y < Screen::I().Size().y / 2)
            ui.TapAt(Ui::CentreOf((*lowest)->GetNode()));
    }
    bool HasArrived() override { return hasRun && IsInLobby(); }
    /// A run that the kill cut short is spent, as a run left in any other way is: the player pays for another.
    void BeforeKill() override {
        if (PlayManager::I().IsRunned()) ++runsCutShort;
    }
    /// A run that was played before the app was killed is over; one that was not is still to play.
    void Resume() override {
        WaitForLobby();
        if (!hasRun) Begin();
    }

    /// Once the server is back, the run's score reaches it: at once, or at the next start.
    void WaitForTheScore() {
        const auto isSent = [] { return !ScoreOutbox::I().HasWaitingScores(); };
        RunFor(kSecondsBetweenTaps);
        if (!isSent()) {
            Relaunch();
            WaitForLobby();  // Until the player is signed in, nothing of theirs waits.
        }
        WaitUntil(isSent, "the score to be sent", 60);
        Settle();
    }
    /// The player's rows on the boards of stages and tournaments.
    Json BoardRows() const { return server.Documents("board_rows", "player=" + player.id); }

    static constexpr float kRunScore = 1200;
    /// Each paid run: the one that the player got to the end of, and those cut short.
    int Runs() const { return 1 + runsCutShort; }

    int presses = 0;
    int runsCutShort = 0;
    bool hasRun = false;
    int livesBefore = 0, tokensBefore = 0, ticketsBefore = 0;
};

class OfficialRunRoad : public RunRoad {
    void Begin() override { OpenPlayScene(PlayTypes::Official, "cloud-hopper-1"); }
    void Check() override {
        WaitForTheScore();
        const Json records =
            server.Documents("scores", "user.href=" + player.href + "&wexor.href=/wexors/cloud-hopper-1");
        std::vector<int> values;
        for (const Json& record : records.Items()) values.push_back(record["value"].AsInt());
        std::vector<int> expected = {10, static_cast<int>(kRunScore)};
        expected.insert(expected.end(), runsCutShort, -1);
        EXPECT_THAT(values, testing::UnorderedElementsAreArray(expected))
            << "The run's score is on the board once, and no entry but that of a run cut short is left without one";
        EXPECT_LE(server.Count("POST /api/scores"), 3 * presses);  // With the quick tries again of each press.
        EXPECT_EQ(Balance(kExtraLifeCode), livesBefore - Runs()) << "Each run that was played is paid for once";
        ExpectBalancesOfServer("after the run");
    }
};

class ArcadeRunRoad : public RunRoad {
    void Begin() override { OpenPlayScene(PlayTypes::Arcade, "1"); }
    void Check() override {
        EXPECT_LE(server.Count("PLAY_ARCADE_GAME_4"), 3 * presses);  // With the quick tries again of each press.
        EXPECT_EQ(Actions("PLAY_ARCADE_GAME_4"), Runs()) << "Each run that was played is paid for once";
        WaitForTheScore();
        EXPECT_EQ(Actions("SEND_SCORE_4"), 1) << "Its score is sent as one action";
        const Json rows = BoardRows();
        ASSERT_EQ(rows.Size(), 1u) << "The score is on the stage's board";
        EXPECT_EQ(rows[0]["score"].AsInt(), kRunScore);
        ExpectBalancesOfServer("after the run");
    }
};

/// On a board where a player's runs add up, so that a score counted twice shows.
class TournamentRunRoad : public RunRoad {
    void Begin() override { OpenPlayScene(PlayTypes::ArcadeTournament_Official, kTournament); }
    void Check() override {
        EXPECT_LE(server.Count("PLAY_TOURNAMENT"), 3 * presses);  // With the quick tries again of each press.
        EXPECT_EQ(Actions("PLAY_TOURNAMENT"), Runs());
        WaitForTheScore();
        const Json rows = BoardRows();
        ASSERT_EQ(rows.Size(), 1u) << "The score is on the tournament's board";
        EXPECT_EQ(rows[0]["score"].AsInt(), kRunScore) << "The one run counts once";
        const Json cost = server.Document("tournaments", kTournament)["cost"];
        EXPECT_EQ(Balance(kTokenCode), tokensBefore - Runs() * cost[0]["amount"].AsInt()) << "Each run is paid once";
        EXPECT_EQ(Balance(kTicketCode), ticketsBefore - Runs() * cost[1]["amount"].AsInt());
        ExpectBalancesOfServer("after the run");
    }

    static constexpr const char* kTournament = "brick-marathon-1";
};

/// A practice run, whose score the player then submits as official.
class PracticeSubmissionRoad : public RunRoad {
    void Begin() override { OpenPlayScene(PlayTypes::Practice, "cloud-hopper-1"); }
    void Resume() override {
        WaitForLobby();  // The practice score was the app's alone; the player has nothing left to submit.
        hasResumed = true;
    }
    void Step() override {
        if (Scene::CurrentName() != "PlayScene") return;
        hasRun |= PlayManager::I().IsRunned();
        if (!hasRun) return void(TryTap("playButton"));
        if (TryTap("Submit")) return void(++presses);
        if (TryTap("sendPracticeLikeoOfficialButton") || TryTap("btn_ok") || TryTap("Thanks")) return;
        TryTap("It's okay");
    }
    bool HasArrived() override { return IsInLobby() && (hasResumed || (hasRun && Submitted().Size() > 0)); }
    void Check() override {
        WaitForTheScore();
        // A restart before the submission leaves nothing to submit; after it, the submission stands.
        const std::size_t submitted = Submitted().Size();
        EXPECT_LE(submitted, 1u) << "The one score is submitted once";
        if (!hasResumed) EXPECT_EQ(submitted, 1u);
        const int paid = static_cast<int>(submitted) * kSubmissionLives;
        EXPECT_EQ(Balance(kExtraLifeCode), livesBefore - paid) << "The one submission is paid for once";
        EXPECT_LE(server.Count("POST /api/scores"), 3 * presses);  // With the quick tries again of each press.
        ExpectBalancesOfServer("after the submission");
    }
    Json Submitted() const { return server.Documents("scores", "user.href=" + player.href + "&is_from_practice=true"); }
    void Prepare() override {
        ServeTinyGame(kRunScore, 1);
        StoreSignedInPlayer();
        LaunchToLobby();
        livesBefore = Balance(kExtraLifeCode);
    }

    static constexpr int kSubmissionLives = 2;
    bool hasResumed = false;
};

class PurchaseRoad : public Road {
    void Prepare() override {
        LaunchToLobby();
        gemsBefore = Balance(kGemCode);
        tokensBefore = Balance(kTokenCode);
    }
    void Begin() override { ui.Tap("TabBar/btn_tab_store"); }
    /// A purchase carried out while the app was away is told in the lobby.
    void Resume() override {
        WaitForLobby();
        Settle();
        if (!ui.CanTap("btn_ok")) Begin();
    }
    void Step() override {
        if (TryTap("btn_payment_buy") || TryTap("btn_payment_try_again")) return void(++presses);
        if (!TryTap("btn_ok")) TryTap("50 TOKENS");
    }
    bool HasArrived() override { return GamesparksConfigUpdater::I().GetCurrencyAmount(kTokenCode) > tokensBefore; }
    void Check() override {
        // A try that comes to nothing at once is made again at once, with the same id.
        EXPECT_LE(server.Count("PURCHASE_INTERNAL_4"), 3 * presses);
        EXPECT_EQ(Actions("PURCHASE_INTERNAL_4"), 1) << "The one purchase is one action";
        EXPECT_EQ(Balance(kGemCode), gemsBefore - 5);
        EXPECT_EQ(Balance(kTokenCode), tokensBefore + 50);
        ExpectBalancesOfServer("after the purchase");
    }

    int presses = 0, gemsBefore = 0, tokensBefore = 0;
};

/// Trades tickets for a mystery box in the store and opens it.
class BoxRoad : public Road {
    void Prepare() override {
        StoreSignedInPlayer();
        server.SetBalance(player.id, kTicketCode, kPrice + 100);
        LaunchToLobby();
    }
    void Begin() override { ui.Tap("TabBar/btn_tab_store"); }
    /// A box bought while the app was away is told in the lobby, and opened from there.
    void Resume() override {
        WaitForLobby();
        Settle();
        if (!ui.CanTap("btn_ok")) Begin();
    }
    void Step() override {
        if (TryTap("btn_payment_trade") || TryTap("btn_payment_try_again")) return void(++presses);
        if (TryTap("buttonContinue") || TryTap("btn_ok")) return;
        if (GamesparksConfigUpdater::I().GetCurrencyAmount(kTicketCode) > 100) TryTap("500 TICKETS");
    }
    bool HasArrived() override {
        return GamesparksConfigUpdater::I().GetCurrencyAmount(kTicketCode) <= 100 && IsInLobby() &&
               !Windows::IsOpen(WindowNames::kClaimMysteryBoxPanel);
    }
    void Check() override {
        EXPECT_EQ(Actions("PURCHASE_INTERNAL_4"), 1) << "One box is bought once";
        EXPECT_EQ(Balance(kTicketCode), 100);
        ExpectBalancesOfServer("after the box");
    }

    static constexpr int kPrice = 500;
    int presses = 0;
};

/// Collects the free tokens that are due.
class TimeBonusRoad : public Road {
    void Prepare() override {
        StoreSignedInPlayer();
        server.Patch("players", player.id, R"({"userInfos": {"xpInfos": {"level": 2}}})");
        LaunchToLobby();
        tokensBefore = Balance(kTokenCode);
    }
    void Begin() override { TryTap("ClaimTimeBonus"); }
    void Step() override {
        if (TryTap("buttonClaim") || TryTap("btn_ok")) return;
        if (IsInLobby() && !Windows::IsOpen(WindowNames::kClaimTimeBonusPanel)) TryTap("ClaimTimeBonus");
    }
    bool HasArrived() override {
        return GamesparksConfigUpdater::I().GetCurrencyAmount(kTokenCode) > tokensBefore && IsInLobby() &&
               !Windows::IsOpen(WindowNames::kClaimTimeBonusPanel);
    }
    void Check() override {
        EXPECT_EQ(Actions("CLAIM_TIME_BONUS_5"), 1) << "The bonus is collected once";
        EXPECT_GT(Balance(kTokenCode), tokensBefore);
        ExpectBalancesOfServer("after the bonus");
    }

    int tokensBefore = 0;
};

/// Enters another player's referral code, which gives both a life.
class ReferralRoad : public Road {
    void Prepare() override {
        inviter = server.CreateUser("inviter");
        LaunchToLobby();
        livesBefore = Balance(kExtraLifeCode);
    }
    void Begin() override { ui.Tap("TabBar/btn_tab_profile"); }
    void Step() override {
        const bool isOpen = Windows::IsOpen("EnterRefferalCodePanel");
        // A player who has seen the life come stops trying.
        if (HasTheLife()) return void(isOpen && TryTap("EnterRefferalCodePanel/Close"));
        if (TryTap("btn_refferal_code_error") || TryTap("btn_ok")) return;
        if (ui.CanTap("codeInputField")) {
            ui.Type("codeInputField", "inviter");
            return void(TryTap("btn_refferal_code_ok"));
        }
        if (!isOpen) TryTap("lbl_enter_referral");
    }
    bool HasTheLife() const { return UserData::I().CurrentUser().extraLives > livesBefore; }
    bool HasArrived() override { return HasTheLife() && !Windows::IsOpen("EnterRefferalCodePanel"); }
    void Check() override {
        EXPECT_EQ(Balance(kExtraLifeCode), livesBefore + 1) << "The code counts once";
        EXPECT_EQ(server.Balance(inviter.id, kExtraLifeCode), livesBefore + 1);
        ExpectBalancesOfServer("after the code");
    }

    sandbox::Account inviter;
    int livesBefore = 0;
};

/// A store item whose purchase finds no connection three times, so that the player cancels it.
struct LeftItem {
    const char* tile;
    const char* buy;
    const char* currency;
    int price;
};

/// Cancel after "no connection" leaves the purchase: nothing is sent for it after a restart, until the player presses
/// the same item again, which is then the same purchase.
class LeftPurchaseWalk : public SignInJourneyTest {
public:
    void Walk(const LeftItem& item) {
        AllowError("");  // The failures are logged.
        StoreSignedInPlayer();
        server.SetBalance(player.id, item.currency, item.price + 100);
        LaunchToLobby();
        const int before = server.Balance(player.id, item.currency);
        server.Inject({.pattern = kPurchase, .kind = Fault::Kind::Drop, .times = 3});
        ui.Tap("TabBar/btn_tab_store");
        Press(item);
        WaitForWindow(WindowNames::kFailedPaymentPanel);
        EXPECT_EQ(server.Count(kPurchase), 3);
        ui.Tap("btn_payment_cancel");
        ui.Settle();

        Relaunch();
        WaitForLobby();
        RunFor(10);  // Past the next check of the connection, too.
        Settle();
        EXPECT_EQ(server.Count(kPurchase), 3) << "nothing is sent for a purchase that the player walked away from";
        EXPECT_EQ(server.Balance(player.id, item.currency), before);
        ExpectWalletOfServer("after the restart");

        ui.Tap("TabBar/btn_tab_store");
        Press(item);
        WaitUntil([&] { return server.Balance(player.id, item.currency) == before - item.price; }, "the purchase");
        Settle();
        std::set<std::string> ids;
        for (const sandbox::Request& request : server.Requests(kPurchase)) {
            ids.insert(Json::Parse(request.body)["requestId"].AsString());
        }
        EXPECT_EQ(ids.size(), 1u) << "pressed again, it is the same purchase";
        for (const char* currency : {kTokenCode, kTicketCode, kGemCode}) {
            EXPECT_EQ(GamesparksConfigUpdater::I().GetCurrencyAmount(currency), server.Balance(player.id, currency))
                << currency;
        }
        TearDown();
    }

private:
    void TestBody() override {}
    void Press(const LeftItem& item) {
        ui.Tap(item.tile);
        WaitUntil([&] { return ui.CanTap(item.buy); }, item.buy);
        ui.Tap(item.buy);
    }

    static constexpr const char* kPurchase = "PURCHASE_INTERNAL_4";
};

TEST(FaultTest, APurchaseLeftAfterNoConnectionIsSentOnlyWhenPressedAgain) {
    for (const LeftItem& item : {LeftItem{"50 TOKENS", "btn_payment_buy", kGemCode, 5},
                                 LeftItem{"500 TICKETS", "btn_payment_trade", kTicketCode, 500}}) {
        SCOPED_TRACE(item.tile);
        LeftPurchaseWalk().Walk(item);
    }
}

/// A kind of paid run, as its pre-play window is reached.
struct EntryOf {
    PlayTypes type;
    const char* id;
    const char* entry;  ///< The request that pays.
};

/// With the server stopped, the press of Play is answered within one time-out, and the window can be closed while it
/// waits. Once the server is back, the run is paid for once and the balances are the server's.
class StoppedServerEntryWalk : public SignInJourneyTest {
public:
    void Walk(const EntryOf& run) {
        AllowError("");  // The failures are logged.
        ServeTinyGame(kRunScore, 1);
        StoreSignedInPlayer();
        server.AddScore(player.id, "/wexors/cloud-hopper-1", 10);  // So that the official run costs a life.
        LaunchToLobby();
        const int livesBefore = server.Balance(player.id, kExtraLifeCode);
        OpenPlayScene(run.type, run.id);
        WaitForPlayButton();
        Service<Settings>().Set("requestTimeout", kTimeOut);
        server.Inject({.pattern = "", .kind = Fault::Kind::Hang, .times = Fault::kAlways});
        const double start = TestClock().Seconds();
        ui.Tap("playButton");
        RunFor(1);
        EXPECT_TRUE(ui.CanTap("exitButton")) << "the window can be closed while it waits";
        WaitUntil([&] { return Windows::IsOpen("MessagePanel"); }, "no connection", 3 * kTimeOut);
        EXPECT_LE(TestClock().Seconds() - start, kTimeOut + 1) << "one time-out";
        ui.Tap("MessagePanel/btn_ok");
        ui.Tap("exitButton");
        WaitForLobby();

        server.ClearFaults();  // The held entry is made now, too late for the app to hear of it.
        Settle();
        OpenPlayScene(run.type, run.id);
        StartRunOnEarlierEntry();
        FinishRun();
        RunFor(3);
        Settle();
        if (run.type == PlayTypes::Official) {
            EXPECT_EQ(server.Balance(player.id, kExtraLifeCode), livesBefore - 1) << "the run is paid for once";
        } else {
            std::set<std::string> ids;
            for (const sandbox::Request& request : server.Requests(run.entry)) {
                ids.insert(Json::Parse(request.body)["requestId"].AsString());
            }
            EXPECT_EQ(ids.size(), 1u) << "the run is paid for once";
        }
        for (const char* currency : {kTokenCode, kTicketCode, kGemCode}) {
            EXPECT_EQ(GamesparksConfigUpdater::I().GetCurrencyAmount(currency), server.Balance(player.id, currency))
                << currency;
        }
        EXPECT_EQ(UserData::I().CurrentUser().extraLives, server.Balance(player.id, kExtraLifeCode));
        TearDown();
    }

private:
    void TestBody() override {}

    static constexpr double kTimeOut = 5;
    static constexpr float kRunScore = 1200;
};

TEST(FaultTest, AnEntryToAStoppedServerIsAnsweredWithinOneTimeOut) {
    for (const EntryOf& run : {EntryOf{PlayTypes::Official, "cloud-hopper-1", "POST /api/scores"},
                               EntryOf{PlayTypes::ArcadeTournament_Official, "brick-marathon-1", "PLAY_TOURNAMENT"},
                               EntryOf{PlayTypes::Arcade, "1", "PLAY_ARCADE_GAME_4"}}) {
        SCOPED_TRACE(static_cast<int>(run.type));
        StoppedServerEntryWalk().Walk(run);
    }
}

/// The first few of the requests that change something, which are the ones that matter most.
std::vector<Fault> Sample(std::vector<Fault> faults) {
    std::erase_if(faults, [](const Fault& fault) {
        return fault.skip > 0 || fault.pattern.starts_with("GET") ||
               Strings::Contains(fault.pattern, "/backend/messages");
    });
    faults.resize(std::min(faults.size(), kSampleSize));
    return faults;
}

/// Of every request, so many tests each walk a share: start-up alone makes some 160 requests, and a test that walks
/// them all runs into the test runner's limit on a loaded machine. The sample is walked by the first share.
constexpr int kShares = 4;

struct Sweeping {
    Disturbance disturbance;
    int share;
};

template <class SomeRoad>
void Sweep(const Sweeping& sweeping) {
    const bool isWhole = std::getenv("ZELTO_SWEEP") != nullptr;
    if (!isWhole && sweeping.share > 0) GTEST_SKIP() << "ZELTO_SWEEP=all walks the other shares";
    std::vector<Fault> faults = SomeRoad().Walk(std::nullopt);
    if (!isWhole) faults = Sample(faults);
    int walks = 0;
    for (std::size_t index = 0; index < faults.size(); ++index) {
        if (isWhole && static_cast<int>(index % kShares) != sweeping.share) continue;
        Fault& fault = faults[index];
        fault.kind = FaultFor(sweeping.disturbance);
        SCOPED_TRACE(fmt::format("{} (after {} like it)", fault.pattern, fault.skip));
        EXPECT_NO_THROW(SomeRoad().Walk(fault, sweeping.disturbance));
        ++walks;
    }
    testing::Test::RecordProperty("walks", walks);
}

using FaultSweepTest = testing::TestWithParam<Sweeping>;

TEST_P(FaultSweepTest, StartUp) {
    Sweep<StartUpRoad>(GetParam());
}

TEST_P(FaultSweepTest, SignIn) {
    Sweep<SigningInRoad>(GetParam());
}

TEST(FaultTest, RubbishForAPhoneLookupDoesNotMakeAReturningPlayerANewOne) {
    SigningInRoad().Walk(Fault{.pattern = "phone_number=", .kind = Fault::Kind::Rubbish}, Disturbance::Rubbish);
}

TEST_P(FaultSweepTest, OfficialRun) {
    Sweep<OfficialRunRoad>(GetParam());
}

TEST_P(FaultSweepTest, ArcadeRun) {
    Sweep<ArcadeRunRoad>(GetParam());
}

TEST_P(FaultSweepTest, TournamentRun) {
    Sweep<TournamentRunRoad>(GetParam());
}

TEST_P(FaultSweepTest, Purchase) {
    Sweep<PurchaseRoad>(GetParam());
}

TEST_P(FaultSweepTest, Box) {
    Sweep<BoxRoad>(GetParam());
}

TEST_P(FaultSweepTest, TimeBonus) {
    Sweep<TimeBonusRoad>(GetParam());
}

TEST_P(FaultSweepTest, PracticeSubmission) {
    Sweep<PracticeSubmissionRoad>(GetParam());
}

TEST_P(FaultSweepTest, Referral) {
    Sweep<ReferralRoad>(GetParam());
}

std::string DisturbanceName(Disturbance disturbance) {
    switch (disturbance) {
        case Disturbance::Fail: return "Fails";
        case Disturbance::Hang: return "Hangs";
        case Disturbance::Late: return "ComesLate";
        case Disturbance::LateFirst: return "ComesLateBeforeTheRetry";
        case Disturbance::Restart: return "Restarts";
        case Disturbance::RestartLandsAfterStartUp: return "RestartsAndLandsAfterStartUp";
        case Disturbance::RestartLandsAfterNextPress: return "RestartsAndLandsAfterTheNextPress";
        default: return "Rubbish";
    }
}

void PrintTo(const Sweeping& sweeping, std::ostream* out) {
    *out << DisturbanceName(sweeping.disturbance) << ", share " << sweeping.share + 1 << " of " << kShares;
}

std::string NameOf(const testing::TestParamInfo<Sweeping>& run) {
    return fmt::format("{}_{}of{}", DisturbanceName(run.param.disturbance), run.param.share + 1, kShares);
}

std::vector<Sweeping> EveryShareOf(std::initializer_list<Disturbance> disturbances) {
    std::vector<Sweeping> sweepings;
    for (const Disturbance disturbance : disturbances) {
        for (int share = 0; share < kShares; ++share) sweepings.push_back({disturbance, share});
    }
    return sweepings;
}

INSTANTIATE_TEST_SUITE_P(, FaultSweepTest,
                         testing::ValuesIn(EveryShareOf({Disturbance::Fail, Disturbance::Hang, Disturbance::Late,
                                                         Disturbance::LateFirst, Disturbance::Rubbish,
                                                         Disturbance::Restart, Disturbance::RestartLandsAfterStartUp,
                                                         Disturbance::RestartLandsAfterNextPress})),
                         NameOf);

/// A tier switch after a restart: the reply of a stage entry at bet tier 1 comes after the app was killed, so the entry
/// is the player's, kept for the next run at that tier, and a run at tier 2 in between pays for its own. Each score
/// takes its own run's entry, so each run is rewarded at its own tier.
class FaultSweepTierSwitch : public SignInJourneyTest {
protected:
    static constexpr double kTimeoutSeconds = 5;

    void SetUp() override {
        SignInJourneyTest::SetUp();
        ServeTinyGame(1200);
        StoreSignedInPlayer();
        server.Patch("players", player.id, R"({"userInfos": {"xpInfos": {"level": 2}}})");
        LaunchToLobby();
    }

    void OpenStageAt(int tier) {
        WaitUntil([this] { return GetOutOfTheWay(); }, "the lobby");
        OpenStage("1");
        for (int step = 1; step < tier; ++step) ui.Tap("BetUp");
        ui.Tap("StageViewScreen/playButton");
    }

    /// Plays the run of the stage opened at its tier, and answers the tickets that its score window shows.
    std::string PlayAndLeave() {
        StartRun();
        FinishRun();
        WaitForWindow(WindowNames::kArcadeScoreScreen);
        WaitUntil([this] { return ui.Text("ticketsValue") != "…"; }, "the tickets");
        const std::string tickets = ui.Text("ticketsValue");
        paidBets.push_back(ui.Text("paidBetText"));
        ui.Tap("ArcadeScoreScreen/exitButton");
        WaitForLobby();
        return tickets;
    }

    /// Whether the lobby is in view, after the pop-overs that a level shows in it have been dismissed.
    bool GetOutOfTheWay() {
        if (ui.CanTap("btn_got_it")) ui.Tap("btn_got_it");
        if (ui.CanTap("MessagePanel/btn_ok")) ui.Tap("MessagePanel/btn_ok");  // The entry learnt at the start.
        return !Windows::IsOpen(WindowNames::kUnlockTokenCollectorPopOver) && ui.CanTap("ArcadeTab/STAGE 1");
    }

    std::size_t EntryActions() const {
        std::set<std::string> ids;
        for (const sandbox::Request& request : server.Requests("PLAY_ARCADE_GAME_4"))
            ids.insert(Json::Parse(request.body)["requestId"].AsString());
        return ids.size();
    }

    std::vector<std::string> paidBets;
};

TEST_F(FaultSweepTierSwitch, EachRunAfterARestartIsRewardedAtItsOwnTier) {
    AllowError("");  // The held entry's failure may be logged.
    const int tokens = server.Balance(player.id, kTokenCode);
    Service<Settings>().Set("requestTimeout", kTimeoutSeconds);
    server.Inject({.pattern = "PLAY_ARCADE_GAME_4", .kind = Fault::Kind::Late});
    OpenStageAt(1);
    WaitForPlayButton();
    ui.Tap("playButton");
    WaitUntil([this] { return server.Held().count > 0; }, "the entry on its way");
    RestartRuntime();      // The reply, when it comes, finds nobody.
    server.ClearFaults();  // Carried out while the app is away.
    Service<Settings>().Set("requestTimeout", kTimeoutSeconds);
    Launch();
    WaitForLobby();
    WaitUntil([] { return PaidActions::I().Pending("stageEntry").empty(); }, "the entry's outcome");
    EXPECT_EQ(server.Balance(player.id, kTokenCode), tokens - 5);

    OpenStageAt(2);
    EXPECT_EQ(PlayAndLeave(), "80") << "the run at tier 2 on an entry of its own";
    OpenStageAt(1);
    EXPECT_EQ(PlayAndLeave(), "40") << "the run at tier 1 on the entry kept for it";
    EXPECT_THAT(paidBets, testing::ElementsAre("Bet 10 · Win 2.0x", "Bet 5 · Win 1.0x"));

    EXPECT_EQ(EntryActions(), 2u) << "one entry for each run";
    EXPECT_EQ(server.Balance(player.id, kTokenCode), tokens - 5 - 10);
    EXPECT_TRUE(server.Document("players", player.id)["arcadeEntries"].IsEmpty()) << "each score took its run's entry";
    WaitUntil([] { return !ScoreOutbox::I().HasWaitingScores(); }, "the scores to be sent");
    Settle();
    for (const char* currency : {kTokenCode, kTicketCode, kGemCode}) {
        EXPECT_EQ(GamesparksConfigUpdater::I().GetCurrencyAmount(currency), server.Balance(player.id, currency))
            << currency;
    }
    ExpectWalletOfServer("after the runs");
}

}  // namespace
}  // namespace zelto
