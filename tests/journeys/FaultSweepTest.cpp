#include <cstdlib>

#include "app/flow/PlayManager.h"
#include "app/lobby/LobbyScreen.h"
#include "platform/core/Settings.h"
#include "platform/core/Strings.h"
#include "platform/graphics/Screen.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Selectable.h"
#include "server/ScoreOutbox.h"
#include "server/UserData.h"
#include "server/backend/GamesparksConfigUpdater.h"
#include "server/backend/GamesparksCurrencyHelper.h"
#include "support/app/SignInJourneyTest.h"

// Each main road is walked once undisturbed, and then again with one of its requests going wrong. A stubborn player
// must still get to its end, pay once for what they got however often they tried, and see the balances that the
// server holds; once the server is back, no score of theirs is missing from it. The tests try a sample of the requests;
// ZELTO_SWEEP=all tries every one in every way.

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

/// One walk along a road, with an app and a sandbox of its own.
class Road : public SignInJourneyTest {
public:
    /// Answers a fault for each request that was made on the way.
    std::vector<Fault> Walk(const std::optional<Fault>& fault) {
        if (fault) AllowError("");  // Failures may be logged, though not as exceptions.
        Prepare();
        const std::size_t earlier = server.Requests().size();
        if (fault && fault->kind == Fault::Kind::Late) Service<Settings>().Set("requestTimeout", kLateTimeoutSeconds);
        if (fault) server.Inject(*fault);
        Begin();

        const double start = TestClock().Seconds();
        while (!HasArrived()) {
            const double elapsed = TestClock().Seconds() - start;
            if (elapsed > kHangSeconds) server.ClearFaults();
            if (elapsed > kRoadSeconds) throw std::runtime_error("Stuck at: " + Strings::Join(ui.Texts(), " | "));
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
    virtual void Step() = 0;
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

    static constexpr int kTriesOfACode = 2;
    std::map<std::string, int> tries;
};

/// From the lobby through a paid run back to the lobby.
class RunRoad : public Road {
protected:
    void Prepare() override {
        ServeTinyGame(1200, 1);
        StoreSignedInPlayer();
        server.AddScore(player.id, "/wexors/cloud-hopper-1", 10);
        LaunchToLobby();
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

    /// Once the server is back, the run's score reaches it from the outbox: at once, or at the next start.
    void WaitForTheScore() {
        const auto isSent = [] { return !ScoreOutbox::I().HasWaitingScores(); };
        RunFor(kSecondsBetweenTaps);
        if (!isSent()) {
            Relaunch();
            WaitForLobby();  // Until the player is signed in, no score of theirs waits.
        }
        WaitUntil(isSent, "the score to leave the outbox", 60);
        Settle();
    }
    /// The paid entry that the server keeps for a score until it comes.
    bool HoldsEntry(const std::string& member) const { return server.Document("players", player.id).Has(member); }

    int presses = 0;
    bool hasRun = false;
};

class OfficialRunRoad : public RunRoad {
    void Begin() override {
        livesBefore = Balance(kExtraLifeCode);
        OpenPlayScene(PlayTypes::Official, "cloud-hopper-1");
    }
    void Check() override {
        WaitForTheScore();
        const Json records =
            server.Documents("scores", "user.href=" + player.href + "&wexor.href=/wexors/cloud-hopper-1");
        EXPECT_TRUE(std::ranges::none_of(records.Items(), [](const Json& record) {
            return record["value"].AsFloat() < 0;
        })) << "No entry is left without its score";
        EXPECT_LE(server.Count("POST /api/scores"), 3 * presses);  // With the quick tries again of each press.
        EXPECT_EQ(Balance(kExtraLifeCode), livesBefore - 1) << "The one run that was played is paid for once";
    }

    int livesBefore = 0;
};

class ArcadeRunRoad : public RunRoad {
    void Begin() override { OpenPlayScene(PlayTypes::Arcade, "1"); }
    void Check() override {
        EXPECT_LE(server.Count("PLAY_ARCADE_GAME_4"), 3 * presses);  // With the quick tries again of each press.
        EXPECT_EQ(Actions("PLAY_ARCADE_GAME_4"), 1) << "The one run that was played is paid for once";
        WaitForTheScore();
        EXPECT_FALSE(HoldsEntry("arcadeEntry")) << "The score has used the entry";
        ExpectWalletOfServer("after the run");
    }
};

class TournamentRunRoad : public RunRoad {
    void Begin() override {
        tokensBefore = Balance(kTokenCode);
        OpenPlayScene(PlayTypes::ArcadeTournament_Official, "sky-cup-1");
    }
    void Check() override {
        EXPECT_LE(server.Count("PLAY_TOURNAMENT"), 3 * presses);  // With the quick tries again of each press.
        EXPECT_EQ(Actions("PLAY_TOURNAMENT"), 1);
        WaitForTheScore();
        EXPECT_FALSE(HoldsEntry("tournamentEntry")) << "The score has used the entry";
        const int price = server.Document("tournaments", "sky-cup-1")["cost"][0]["amount"].AsInt();
        EXPECT_EQ(Balance(kTokenCode), tokensBefore - price) << "The one run that was played is paid for once";
        ExpectWalletOfServer("after the run");
    }

    int tokensBefore = 0;
};

class PurchaseRoad : public Road {
    void Prepare() override {
        LaunchToLobby();
        gemsBefore = Balance(kGemCode);
        tokensBefore = Balance(kTokenCode);
    }
    void Begin() override { ui.Tap("TabBar/btn_tab_store"); }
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
        ExpectWalletOfServer("after the purchase");
    }

    int presses = 0, gemsBefore = 0, tokensBefore = 0;
};

/// The first few of the requests that change something, which are the ones that matter most.
std::vector<Fault> Sample(std::vector<Fault> faults) {
    std::erase_if(faults, [](const Fault& fault) {
        return fault.skip > 0 || fault.pattern.starts_with("GET") ||
               Strings::Contains(fault.pattern, "/backend/messages");
    });
    faults.resize(std::min(faults.size(), kSampleSize));
    return faults;
}

template <class SomeRoad>
void Sweep(Fault::Kind kind) {
    std::vector<Fault> faults = SomeRoad().Walk(std::nullopt);
    if (!std::getenv("ZELTO_SWEEP")) faults = Sample(faults);
    for (Fault& fault : faults) {
        fault.kind = kind;
        SCOPED_TRACE(fmt::format("{} (after {} like it)", fault.pattern, fault.skip));
        EXPECT_NO_THROW(SomeRoad().Walk(fault));
    }
    testing::Test::RecordProperty("walks", static_cast<int>(faults.size()));
}

using FaultSweepTest = testing::TestWithParam<Fault::Kind>;

TEST_P(FaultSweepTest, StartUp) {
    Sweep<StartUpRoad>(GetParam());
}

TEST_P(FaultSweepTest, SignIn) {
    Sweep<SigningInRoad>(GetParam());
}

TEST(FaultTest, RubbishForAPhoneLookupDoesNotMakeAReturningPlayerANewOne) {
    SigningInRoad().Walk(Fault{.pattern = "phone_number=", .kind = Fault::Kind::Rubbish});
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

std::string NameOf(const testing::TestParamInfo<Fault::Kind>& run) {
    switch (run.param) {
        case Fault::Kind::Fail: return "Fails";
        case Fault::Kind::Hang: return "Hangs";
        case Fault::Kind::Late: return "ComesLate";
        default: return "Rubbish";
    }
}

INSTANTIATE_TEST_SUITE_P(, FaultSweepTest,
                         testing::Values(Fault::Kind::Fail, Fault::Kind::Hang, Fault::Kind::Late, Fault::Kind::Rubbish),
                         NameOf);

}  // namespace
}  // namespace zelto
