/*
 * Carries paid actions through faults, restarts, full disks and changes of player, and checks that
 * each is paid for once and that its outcome is told. The "purchase" road goes to the sandbox
 * backend; the "scripted" road takes its outcomes from a global script and notes each call. An
 * action without an answer stays in "pending.json" under its request id, and a later press, a
 * resolution or the next start sends that id again, which the backend answers as a repeat without
 * charging twice. The tests therefore compare request counts, distinct ids and the server's gem
 * balance. After a restart the roads have to be added again before the player signs in.
 */
#include "server/PaidActions.h"

#include <filesystem>

#include "platform/core/Clock.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/core/Services.h"
#include "platform/core/Settings.h"
#include "server/UserData.h"
#include "server/backend/GamesparksConfigUpdater.h"
#include "server/backend/GamesparksCurrencyHelper.h"
#include "server/backend/GamesparksManager.h"
#include "support/FailingFileCreation.h"
#include "support/FailingFolderSync.h"
#include "support/FullDisk.h"
#include "support/server/SandboxTest.h"

namespace zelto {
namespace {

using sandbox::Fault;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kPurchase = "PURCHASE_INTERNAL_4";
/// 5 gems for 50 tokens.
constexpr const char* kTokens = "shopPurchase_010";

// The id comes from the caller, so that a repeat goes out under the id of the first try. The
// parameters are taken by value because a coroutine keeps its own copies across a suspension,
// while references could outlive the caller's temporaries.
Task<PaidResult> SendPurchase(Json action, std::string requestId) {
    co_return AsPaidResult(
        co_await GamesparksManager::I().PurchaseInternalM4(action["itemRef"].AsString(), 0, 0, requestId));
}

/// What a road without a service does: the outcomes that its tries and look-ups answer, in turn, and each call.
struct Script {
    // Taken from the front, one per call; once the list is empty, a call ends with NoAnswer.
    std::vector<PaidOutcome> outcomes;
    // An entry reads like "send 1a2b": the call, a space and the first four characters of the id.
    // "send" and "look" are equally long, so the id starts at position 5 in both.
    std::vector<std::string> calls;
};
// Global, so it outlives a restart of the runtime; the fixture's constructor clears what an
// earlier test left.
Script script;

/// Each call takes longer than a quick failure: a tenth of the time-out of 5 seconds that the test sets.
Task<PaidResult> Scripted(std::string call, std::string requestId) {
    co_await Seconds(1);
    // Noted after the wait, so a call still on its way is not in the list yet.
    script.calls.push_back(call + " " + requestId.substr(0, 4));
    const PaidOutcome outcome = script.outcomes.empty() ? PaidOutcome::NoAnswer : script.outcomes.front();
    if (!script.outcomes.empty()) script.outcomes.erase(script.outcomes.begin());
    co_return PaidResult{.outcome = outcome, .reason = outcome == PaidOutcome::Refused ? "no" : ""};
}

class PaidActionsTest : public SandboxTest {
protected:
    PaidActionsTest() {
        AllowError("response with errors");
        account = SignIn("ann");
        // Cleared before the roads are added, as their functions read it.
        script = {};
        AddRoads();
    }

    void AddRoads() {
        // This road has no look-up, which decides what happens to its old actions: they can be
        // sent a last time but not asked about. The scripted road has a look-up and reports no
        // settlements.
        PaidActions::I().AddRoad(
            "purchase", {.send = SendPurchase, .settled = [this](const Json& action, const PaidResult& result) {
                             settled.push_back(action["itemRef"].AsString() + " " + OutcomeName(result));
                         }});
        PaidActions::I().AddRoad("scripted", {.send = [](Json, std::string id) { return Scripted("send", id); },
                                              .lookUp = [](Json, std::string id) { return Scripted("look", id); }});
    }

    /// Quits and starts again over the same data folder, and signs the same player in, as start-up does.
    void Restart() {
        // The new runtime knows no roads, so they are added before the sign-in, when kept actions
        // are sent again and need their send function. The final wait lets those sends be
        // answered.
        RestartRuntime();
        AddRoads();
        UserData::I().SetUserToken(account.token);
        Settle();
        Await(GamesparksManager::I().AuthenticateUser(
            account.id, account.handle, "", account.token, [] {}, [] {}));
        Settle();
    }

    static std::string OutcomeName(const PaidResult& result) {
        // There is no default case, so a compiler can warn when an outcome is added and not named
        // here.
        switch (result.outcome) {
            case PaidOutcome::Done: return "done";
            case PaidOutcome::Refused: return "refused: " + result.reason;
            case PaidOutcome::NotKept: return "not kept";
            case PaidOutcome::NoAnswer: return "no answer";
        }
        return "";
    }

    // The JSON is what identifies an action: while one with the same item is pending, another call
    // carries that one on under its id instead of starting a new purchase.
    PaidResult Buy(const std::string& itemRef = kTokens) {
        return Await(PaidActions::I().Carry("purchase", Json::Object({{"itemRef", itemRef}})));
    }

    /// The distinct request ids of the purchases that reached the sandbox.
    std::set<std::string> PurchaseIds() const {
        // Repeats fall together in the set, so one purchase sent twice counts as 2 requests but 1
        // id.
        std::set<std::string> ids;
        for (const sandbox::Request& request : server.Requests(kPurchase)) {
            ids.insert(Json::Parse(request.body)["requestId"].AsString());
        }
        return ids;
    }

    // The balance on the server, which shows what was really paid, and not the copy that the
    // client holds.
    int Gems() const { return server.Balance(account.id, GamesparksCurrencyHelper::kGemCode); }
    std::filesystem::path File() const { return Service<Folders>().data / "pending.json"; }

    sandbox::Account account;
    // Belongs to the fixture and not to the runtime, so it gathers the settlements from before and
    // after a restart.
    std::vector<std::string> settled;
};

TEST_F(PaidActionsTest, AReplyThatCameToNothingIsTriedAgainAtOnceWithTheSameId) {
    struct Case {
        const char* what;
        Fault fault;
    };
    const Case cases[] = {
        {"a cut connection", {.kind = Fault::Kind::Drop}},
        {"a reply lost after the purchase", {.kind = Fault::Kind::LoseReply}},
        {"an unreadable reply", {.kind = Fault::Kind::Rubbish, .body = "<html>Sign in to this network</html>"}},
        {"a server error", {.status = 503}},
        {"a request time-out", {.status = 408}},
        {"too many requests", {.status = 429}},
        // Pages that a gateway or a proxy answers after the purchase was made: none is the backend's own answer.
        {"a gateway's page", {.kind = Fault::Kind::Replace, .status = 403, .body = "<html>403 Forbidden</html>"}},
        {"a proxy's text", {.kind = Fault::Kind::Replace, .status = 502, .body = "Bad Gateway"}},
        {"an empty 4xx", {.kind = Fault::Kind::Replace, .status = 403}},
        {"a stranger's JSON", {.kind = Fault::Kind::Replace, .status = 400, .body = R"({"error": "blocked"})"}},
    };
    // Each case costs 5 gems, so the ten cases use up exactly 50.
    server.SetBalance(account.id, GamesparksCurrencyHelper::kGemCode, 5 * std::size(cases));
    int gems = Gems();
    std::set<std::string> earlierIds;
    // Taken by value, as the pattern is filled in on the copy.
    for (Case each : cases) {
        SCOPED_TRACE(each.what);
        server.ForgetRequests();
        each.fault.pattern = kPurchase;
        server.Inject(each.fault);
        const PaidResult result = Buy();
        EXPECT_TRUE(result.IsDone());
        EXPECT_EQ(result.reply["purchasedItem"]["itemRef"].AsString(), kTokens);
        // The try that met the fault and one repeat. The repeat has to carry the same id, because
        // in some cases the first try had already been paid for.
        EXPECT_EQ(server.Count(kPurchase), 2);
        const std::set<std::string> ids = PurchaseIds();
        ASSERT_EQ(ids.size(), 1);
        EXPECT_FALSE(earlierIds.contains(*ids.begin())) << "each purchase is an action of its own";
        earlierIds.insert(*ids.begin());
        // The expected balance goes down by 5 once per case, whether the first try or the repeat
        // was the one carried out.
        EXPECT_EQ(Gems(), gems -= 5);
        EXPECT_TRUE(PaidActions::I().Pending("purchase").empty());
    }
    EXPECT_EQ(settled, std::vector<std::string>(std::size(cases), std::string(kTokens) + " done"));
}

TEST_F(PaidActionsTest, AnActionWhoseSignInLapsedGoesOnlyUnderItsOwnPlayersSession) {
    const int gems = Gems();
    // The sign-in has lapsed when the purchase arrives, and signing in again takes a while.
    server.Inject({.pattern = kPurchase, .kind = Fault::Kind::Expire});
    // Holds the new sign-in open, which leaves time to change the player while the purchase waits
    // for it.
    server.Inject({.pattern = "/backend/authenticate", .kind = Fault::Kind::Hang});
    const Task<PaidResult> bought = PaidActions::I().Carry("purchase", Json::Object({{"itemRef", kTokens}}));
    Settle();
    ASSERT_EQ(server.Held().count, 1) << "the sign-in again";
    // Meanwhile the player signs out and another signs in on this device.
    UserData::I().ResetUser();
    const sandbox::Account bob = SignIn("bob");
    server.ClearFaults();
    // The session now belongs to another player, so the purchase is not sent and is kept for its
    // own player instead.
    EXPECT_EQ(OutcomeName(Await(bought)), "no answer");
    Settle();
    EXPECT_EQ(server.Balance(bob.id, GamesparksCurrencyHelper::kGemCode), 30)
        << "nothing bought on the other's session";
    EXPECT_EQ(Gems(), gems);

    UserData::I().ResetUser();  // The first player is back, and the purchase goes under its own id.
    UserData::I().SetUserToken(account.token);
    Settle();
    Await(GamesparksManager::I().AuthenticateUser(
        account.id, account.handle, "", account.token, [] {}, [] {}));
    Settle();
    EXPECT_EQ(Gems(), gems - 5);
    EXPECT_EQ(server.Balance(bob.id, GamesparksCurrencyHelper::kGemCode), 30);
    // The try that met the lapse and the one sent on the player's return share one id.
    EXPECT_EQ(PurchaseIds().size(), 1u);
    EXPECT_THAT(settled, ElementsAre(std::string(kTokens) + " done"));
    std::set<std::string> bobsSessions;
    for (const sandbox::Request& signIn : server.Requests("/backend/authenticate")) {
        const Json body = Json::Parse(signIn.body);
        if (body["userName"].AsString() == bob.id) bobsSessions.insert(body["session"].AsString());
    }
    // Without a session collected here the loop below would pass without comparing anything.
    ASSERT_FALSE(bobsSessions.empty());
    for (const sandbox::Request& purchase : server.Requests(kPurchase))
        EXPECT_FALSE(bobsSessions.contains(Json::Parse(purchase.body)["session"].AsString()));
}

TEST_F(PaidActionsTest, ARefusalIsToldWithItsReasonAndNotTriedAgain) {
    // One gem short of the price of 5.
    server.SetBalance(account.id, GamesparksCurrencyHelper::kGemCode, 4);
    const PaidResult result = Buy();
    EXPECT_EQ(OutcomeName(result), "refused: not enough hard_currency_1");
    EXPECT_EQ(server.Count(kPurchase), 1);
    EXPECT_THAT(settled, ElementsAre(std::string(kTokens) + " refused: not enough hard_currency_1"));
    // Gives the read that follows a refusal time to finish. The balance was changed on the server
    // alone, so the client learns the 4 from that read.
    Settle();
    EXPECT_EQ(GamesparksConfigUpdater::I().GetCurrencyAmount(GamesparksCurrencyHelper::kGemCode), 4)
        << "the player state is read after a refusal";
}

TEST_F(PaidActionsTest, AnActionWithoutAnAnswerIsKeptAcrossARestartAndCarriedOutOnce) {
    Service<Settings>().Set("requestTimeout", 5);
    Settle();
    const int gems = Gems();
    server.Inject({.pattern = kPurchase, .kind = Fault::Kind::Late});
    const double start = Service<Clock>().Seconds();
    EXPECT_EQ(OutcomeName(Buy()), "no answer");
    // The time-out is 5 seconds, with one second to spare. A try that timed out is not followed by
    // quick repeats, which would keep the player waiting.
    EXPECT_LT(Service<Clock>().Seconds() - start, 6) << "the player learns it within one time-out";
    EXPECT_TRUE(settled.empty());
    EXPECT_TRUE(PaidActions::I().IsPending("purchase",
                                           [](const Json& action) { return action["itemRef"].AsString() == kTokens; }));
    // The file may be read and written by its owner and nobody else, as it holds what the player
    // is buying.
    EXPECT_EQ(std::filesystem::status(File()).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    const std::string id = *PurchaseIds().begin();
    // The id has to be on disk while the outcome is open, or a restart could only send the
    // purchase under a new id and pay again.
    EXPECT_THAT(Files::ReadText(File()).value_or(""), HasSubstr(id));

    server.ClearFaults();  // The original arrives after all, and is carried out.
    Settle();
    EXPECT_EQ(Gems(), gems - 5);
    Restart();
    EXPECT_EQ(PurchaseIds(), std::set<std::string>{id}) << "start-up sent the same action again";
    // One send from the press and one from the start. The second is answered as a repeat, so the
    // balance below stays at one price.
    EXPECT_EQ(server.Count(kPurchase), 2);
    EXPECT_THAT(settled, ElementsAre(std::string(kTokens) + " done"));
    EXPECT_TRUE(PaidActions::I().Pending("purchase").empty());
    EXPECT_EQ(Gems(), gems - 5);
    EXPECT_EQ(GamesparksConfigUpdater::I().GetCurrencyAmount(GamesparksCurrencyHelper::kGemCode), gems - 5);
    // Once settled, the id leaves the file, or the next start would send it yet again.
    EXPECT_THAT(Files::ReadText(File()).value_or(""), testing::Not(HasSubstr(id)));
}

TEST_F(PaidActionsTest, AnAnswerToTheIdOfAnEarlierPressSaysSo) {
    Service<Settings>().Set("requestTimeout", 5);
    const int gems = Gems();
    // The first try is paid for and its reply lost; the quick repeat within the same press then
    // gets the answer, so nothing earlier is involved.
    server.Inject({.pattern = kPurchase, .kind = Fault::Kind::LoseReply});
    const PaidResult quick = Buy();
    EXPECT_TRUE(quick.IsDone());
    EXPECT_FALSE(quick.isEarlier) << "the repeat of a try of the same press is that press's outcome";

    server.Inject({.pattern = kPurchase, .kind = Fault::Kind::Late});
    EXPECT_EQ(OutcomeName(Buy()), "no answer");
    server.ClearFaults();  // The original lands.
    Settle();
    // Carries the pending purchase on under its id. `isEarlier` tells the caller that this answer
    // belongs to the press before, so this press bought nothing more.
    const PaidResult again = Buy();
    EXPECT_TRUE(again.IsDone());
    EXPECT_TRUE(again.isEarlier) << "the press before it went through";
    // Three presses, but two purchases of 5.
    EXPECT_EQ(Gems(), gems - 10);
    EXPECT_EQ(PurchaseIds().size(), 2);
}

TEST_F(PaidActionsTest, AnActionThatFindsNoRoomIsNotSentAndWhatWasKeptStays) {
    Service<Settings>().Set("requestTimeout", 5);
    Settle();
    const int gems = Gems();
    server.Inject({.pattern = kPurchase, .kind = Fault::Kind::Drop, .times = Fault::kAlways});
    EXPECT_EQ(OutcomeName(Buy()), "no answer");
    // The file as it stands with one action kept; the full disk below must leave it exactly so.
    const std::string kept = Files::ReadText(File()).value();
    server.ClearFaults();
    server.ForgetRequests();
    {
        AllowError("Cannot");  // The preferences cannot be written either.
        const FullDisk full;
        // An action is written before it is sent. If it cannot be written it is not sent, since a
        // lost reply would leave no id to ask with.
        EXPECT_EQ(OutcomeName(Buy("shopPurchase_011")), "not kept");
        EXPECT_EQ(server.Count(kPurchase), 0);
        EXPECT_THAT(Logged(LogLevel::Warning),
                    testing::Contains(HasSubstr("is not sent, as the device cannot keep it")));
        // This one is on disk from before, so sending it needs no new write.
        EXPECT_EQ(OutcomeName(Buy()), "done") << "what was kept is still carried";
        EXPECT_EQ(Files::ReadText(File()), kept) << "and its settling, unwritten, leaves the file as it was";
    }
    EXPECT_EQ(Gems(), gems - 5);
    // The restart comes straight after the disk is freed, before the settlement is written, so the
    // file still lists the action as open.
    Restart();
    // The record was cleared earlier, so these are the send on the full disk and the one from the
    // start.
    EXPECT_EQ(server.Count(kPurchase), 2) << "the kept one is sent again with its id, and answered as a repeat";
    EXPECT_EQ(PurchaseIds().size(), 1);
    EXPECT_EQ(Gems(), gems - 5);
    EXPECT_TRUE(PaidActions::I().Pending("purchase").empty());
    // Writing goes through a draft file, and the failed writes must not leave theirs behind.
    for (const auto& entry : std::filesystem::directory_iterator(File().parent_path())) {
        EXPECT_FALSE(entry.path().filename().string().starts_with(".draft")) << entry;
    }
}

TEST_F(PaidActionsTest, AFolderThatCannotBeSyncedAfterTheWriteNeitherDropsTheActionNorPaysTwice) {
    Service<Settings>().Set("requestTimeout", 5);
    Settle();
    const int gems = Gems();
    server.Inject({.pattern = kPurchase, .kind = Fault::Kind::Late});
    {
        const FailingFolderSync failing;
        // The write itself went through and just the folder's sync failed. Treating that as not
        // kept would tell the player that nothing was sent while the file still lists the action.
        EXPECT_EQ(OutcomeName(Buy()), "no answer") << "it was kept, so it was sent";
    }
    EXPECT_THAT(Logged(LogLevel::Warning), testing::Contains(HasSubstr("its folder cannot be synced")));
    EXPECT_EQ(PaidActions::I().Pending("purchase").size(), 1u);
    const std::set<std::string> ids = PurchaseIds();
    server.ClearFaults();  // The first try lands after all.
    Settle();

    Restart();
    // A new id here would be a second purchase, since the first try has been carried out by now.
    EXPECT_EQ(PurchaseIds(), ids) << "the next start sends the same id";
    EXPECT_EQ(Gems(), gems - 5);
    EXPECT_THAT(settled, ElementsAre(std::string(kTokens) + " done"));
    EXPECT_TRUE(PaidActions::I().Pending("purchase").empty());
}

TEST_F(PaidActionsTest, ALeftActionIsSentOnlyWhenItIsCarriedAgainAndThenWithItsId) {
    Service<Settings>().Set("requestTimeout", 5);
    const int gems = Gems();
    // The purchase is carried out on the server at the first try, but no reply gets back, so the
    // client cannot know.
    server.Inject({.pattern = kPurchase, .kind = Fault::Kind::LoseReply, .times = Fault::kAlways});
    EXPECT_EQ(OutcomeName(Buy()), "no answer");
    const std::set<std::string> ids = PurchaseIds();
    // Leaving keeps the id but stops the sends in the background; the player's next press takes
    // the action up again.
    PaidActions::I().Leave("purchase", Json::Object({{"itemRef", kTokens}}));
    server.ClearFaults();
    server.ForgetRequests();

    Restart();
    Await(PaidActions::I().ResolvePending());
    EXPECT_EQ(server.Count(kPurchase), 0) << "neither the start nor a resolution sends it";
    EXPECT_EQ(PaidActions::I().Pending("purchase").size(), 1u) << "its id is kept";
    EXPECT_TRUE(settled.empty());

    const PaidResult again = Buy();
    EXPECT_TRUE(again.IsDone());
    EXPECT_TRUE(again.isEarlier) << "the press that was left went through";
    // The press after the leave went out under the kept id, so the purchase from before the leave
    // was not made twice.
    EXPECT_EQ(PurchaseIds(), ids);
    EXPECT_EQ(Gems(), gems - 5);
}

TEST_F(PaidActionsTest, AWalkAwayWhileTheQuickTriesGoOnSendsNoMoreOfThem) {
    Service<Settings>().Set("requestTimeout", 5);
    server.Inject({.pattern = kPurchase, .kind = Fault::Kind::Drop, .times = Fault::kAlways});
    const Json tokens = Json::Object({{"itemRef", kTokens}});
    // The first try is on its way as soon as the action is carried, so the leave below comes too
    // late for that one.
    Task<PaidResult> carried = PaidActions::I().Carry("purchase", tokens);
    EXPECT_TRUE(PaidActions::I().Leave("purchase", tokens));
    EXPECT_EQ(OutcomeName(Await(std::move(carried))), "no answer");
    EXPECT_EQ(server.Count(kPurchase), 1) << "the try on its way, and none after it";
}

TEST_F(PaidActionsTest, ASettlementThatCannotBeWrittenIsWrittenOnceItCanAndNotSettledAgainAtTheNextStart) {
    Service<Settings>().Set("requestTimeout", 5);
    const int gems = Gems();
    // Three lost replies use up the quick tries of one press, so the send by the resolution below
    // is the first to be answered.
    server.Inject({.pattern = kPurchase, .kind = Fault::Kind::LoseReply, .times = 3});
    EXPECT_EQ(OutcomeName(Buy()), "no answer");
    const std::string kept = Files::ReadText(File()).value();
    {
        AllowError("Cannot");  // The preferences cannot be written either.
        const FullDisk full;
        Await(PaidActions::I().ResolvePending());
        // The outcome is booked in this run although the disk could not take it.
        EXPECT_THAT(settled, ElementsAre(std::string(kTokens) + " done"));
        EXPECT_EQ(Files::ReadText(File()), kept) << "the settlement is not kept yet";
        // Time passes with the disk still full, so writes tried again meanwhile fail too.
        RunFor(5);
    }
    // No action is carried here: the pending settlement is written by the passing of time alone.
    RunFor(3);
    EXPECT_THAT(Files::ReadText(File()).value(), testing::Not(HasSubstr(kTokens))) << "it is kept once it can be";
    server.ForgetRequests();
    settled.clear();

    Restart();
    Await(PaidActions::I().ResolvePending());
    // The settlement reached the file, so the start finds nothing open and neither sends nor books
    // it.
    EXPECT_EQ(server.Count(kPurchase), 0);
    EXPECT_TRUE(settled.empty()) << "what was booked is not booked again";
    EXPECT_EQ(Gems(), gems - 5);
}

/// A disk without inodes takes no draft, nor a new marker beside "pending.json": the spare marker that an action is
/// given when first kept is renamed to keep its leave, which then holds at a start that finds the disk still full. An
/// action without one, as an older version kept it, is left for this run, and written once the folder takes writes.
TEST_F(PaidActionsTest, ALeaveOnADiskWithoutInodesHoldsAtEveryLaterStart) {
    // The three cases cost 5, 10 and 20 gems, so 100 covers them all.
    server.SetBalance(account.id, GamesparksCurrencyHelper::kGemCode, 100);
    struct Case {
        const char* itemRef;
        int price;
        bool hasSpare;
        bool isFullToo;
    };
    // In turn: a spare marker with room on the disk, a spare marker on a full disk, and no spare
    // marker.
    for (const Case& each : {Case{kTokens, 5, true, false}, Case{"shopPurchase_011", 10, true, true},
                             Case{"shopPurchase_012", 20, false, false}}) {
        SCOPED_TRACE(each.itemRef);
        Service<Settings>().Set("requestTimeout", 5);
        const Json action = Json::Object({{"itemRef", each.itemRef}});
        const int gems = Gems();
        server.Inject({.pattern = kPurchase, .kind = Fault::Kind::LoseReply, .times = 3});
        EXPECT_EQ(OutcomeName(Await(PaidActions::I().Carry("purchase", action))), "no answer");
        // Deleting the spare markers puts the action in the state of one that was kept without
        // one.
        if (!each.hasSpare) {
            for (const auto& entry : std::filesystem::directory_iterator(File().parent_path())) {
                if (entry.path().filename().string().starts_with("pending.json.spare-"))
                    std::filesystem::remove(entry.path());
            }
        }
        {
            AllowError("Cannot");
            const FailingFileCreation noInodes;
            // Optional, so that the full disk can be added for one case and still ends with this
            // block.
            std::optional<FullDisk> full;
            if (each.isFullToo) full.emplace();
            // The result tells whether the leave will hold at later starts: true when a spare
            // marker could be renamed, false when it is known to this run alone.
            EXPECT_EQ(PaidActions::I().Leave("purchase", action), each.hasSpare);
            if (each.hasSpare) {
                server.ForgetRequests();
                Restart();
                Await(PaidActions::I().ResolvePending());
                EXPECT_EQ(server.Count(kPurchase), 0) << "nothing that was left goes out while the disk is full";
            } else {
                EXPECT_THAT(Logged(LogLevel::Warning), testing::Contains(HasSubstr("it holds for this run only")));
                // No restart in this case, as the leave is held in memory and a new runtime would
                // not know of it yet.
                RunFor(5);
            }
        }
        RunFor(3);  // The folder takes writes again, with nothing else to write.
        server.ForgetRequests();

        Restart();
        Await(PaidActions::I().ResolvePending());
        EXPECT_EQ(server.Count(kPurchase), 0) << "nothing that was left goes out";
        // A left action is not sent, but its id stays for a later press.
        EXPECT_EQ(PaidActions::I().Pending("purchase").size(), 1u);
        EXPECT_EQ(Gems(), gems - each.price) << "the try that landed, once";
        // Empties the list, so that the next case counts just its own action.
        PaidActions::I().Drop(
            "purchase", [](const Json&) { return true; }, "the next case");
    }
}

TEST_F(PaidActionsTest, TheSameActionIsCarriedOnceWhileItIsOnItsWayAndAnotherIsNot) {
    server.Inject({.pattern = kPurchase, .kind = Fault::Kind::Hang, .times = Fault::kAlways});
    const Json tokens = Json::Object({{"itemRef", kTokens}});
    Task<PaidResult> first = PaidActions::I().Carry("purchase", tokens);
    // Joins the carry that is already under way and gets its outcome, without a request of its
    // own.
    Task<PaidResult> again = PaidActions::I().Carry("purchase", tokens);
    Task<PaidResult> other = PaidActions::I().Carry("purchase", Json::Object({{"itemRef", "shopPurchase_011"}}));
    Settle();
    // Three carries, two requests: one for each distinct item.
    EXPECT_EQ(server.Count(kPurchase), 2);
    server.ClearFaults();
    EXPECT_TRUE(Await(first).IsDone());
    EXPECT_TRUE(Await(again).IsDone());
    EXPECT_TRUE(Await(other).IsDone());
    EXPECT_EQ(PurchaseIds().size(), 2);
    // The 60 tokens from the start, 50 from the item carried twice and 120 from the other. A
    // second payment for the first item would add another 50.
    EXPECT_EQ(server.Balance(account.id, GamesparksCurrencyHelper::kTokenCode), 60 + 50 + 120);
    EXPECT_EQ(settled.size(), 2);
}

TEST_F(PaidActionsTest, WithoutAnAnswerTheSameIdIsSentAgainUntilItIsAnswered) {
    const Json action = Json::Object({{"stage", "1"}, {"tier", 2}});
    const auto carry = [&](Json what) { return OutcomeName(Await(PaidActions::I().Carry("scripted", what))); };

    Service<Settings>().Set("requestTimeout", 5);
    // One outcome for the carry and one for the resolution after it. A scripted call takes too
    // long to be repeated as a quick try, so a carry makes one call.
    script.outcomes = {PaidOutcome::NoAnswer, PaidOutcome::NoAnswer};
    EXPECT_EQ(carry(action), "no answer");
    Await(PaidActions::I().ResolvePending());  // In the background, as at the next start.
    script.outcomes = {PaidOutcome::Done};
    EXPECT_EQ(carry(action), "done");
    // The action before was settled as done, so this is a new one with a new id, and its refusal
    // settles it in turn.
    script.outcomes = {PaidOutcome::Refused};
    EXPECT_EQ(carry(action), "refused: no") << "a settled action is not carried again";
    // One for the action with tier 2 and one for that with tier 3; both stay pending.
    script.outcomes = {PaidOutcome::NoAnswer, PaidOutcome::NoAnswer};
    EXPECT_EQ(carry(action), "no answer");
    EXPECT_EQ(carry(Json::Object({{"stage", "1"}, {"tier", 3}})), "no answer") << "another tier is another action";

    // Two carries and a resolution for the first action, one for the refused one and two without
    // an answer.
    ASSERT_EQ(script.calls.size(), 6);
    const auto id = [&](int call) { return script.calls.at(call).substr(5); };
    for (int call : {0, 1, 2}) EXPECT_EQ(script.calls[call], "send " + id(0)) << "nothing looked up, nothing given up";
    EXPECT_EQ(script.calls[3], "send " + id(3));
    EXPECT_NE(id(3), id(0));
    EXPECT_EQ(script.calls[4], "send " + id(4));
    EXPECT_NE(id(5), id(4));

    // The condition matches just tier 3, so of the two pending actions the one with tier 2 is
    // left.
    PaidActions::I().Drop(
        "scripted", [](const Json& what) { return what["tier"].AsInt() == 3; }, "the stage closed");
    EXPECT_EQ(PaidActions::I().Pending("scripted").size(), 1);
    EXPECT_THAT(Logged(LogLevel::Info), testing::Contains(HasSubstr("given up: the stage closed")));
}

TEST_F(PaidActionsTest, AnIdOlderThanTheHorizonIsNotSentAgain) {
    Service<Settings>().Set("requestTimeout", 5);
    server.Inject({.pattern = kPurchase, .kind = Fault::Kind::LoseReply, .times = Fault::kAlways});
    const int gems = Gems();
    const Json remembered = Json::Object({{"stage", "1"}});
    EXPECT_EQ(OutcomeName(Buy()), "no answer");
    EXPECT_EQ(OutcomeName(Await(PaidActions::I().Carry("scripted", remembered))), "no answer");
    EXPECT_EQ(OutcomeName(Buy("shopPurchase_011")), "no answer");
    PaidActions::I().Leave("purchase", Json::Object({{"itemRef", "shopPurchase_011"}}));
    // The items cost 5 and 10. The repeats of a lost reply are not charged, so the sum is 15
    // however many tries were made.
    EXPECT_EQ(Gems(), gems - 15) << "the purchases were carried out; their replies were lost";
    const std::size_t sent = server.Count(kPurchase);
    // The calls are counted anew from here; with no outcomes listed, the next scripted send gets
    // no answer and stays pending.
    script = {};

    TestClock().SetUtc(TestClock().Utc() + kResendHorizon - std::chrono::minutes(1));
    Restart();                                 // Just within the horizon, across a restart: the same id once more.
    Await(PaidActions::I().ResolvePending());  // Until the scripted road has answered.
    const std::size_t sentWithin = server.Count(kPurchase);
    EXPECT_GT(sentWithin, sent);
    EXPECT_EQ(PurchaseIds().size(), 2);
    // Within the horizon the action is simply sent again, without a look-up.
    ASSERT_EQ(script.calls.size(), 1);
    EXPECT_EQ(script.calls[0].substr(0, 4), "send");

    // One minute short of the horizon before, so this is about one minute past it.
    TestClock().SetUtc(TestClock().Utc() + std::chrono::minutes(2));
    // For the look-up and then the send: "refused" from the look-up means that the action was not
    // carried out, so it is sent, and that send is done.
    script.outcomes = {PaidOutcome::Refused, PaidOutcome::Done};
    Restart();
    Await(PaidActions::I().ResolvePending());
    EXPECT_EQ(server.Count(kPurchase), sentWithin + 1)
        << "the purchase has no look-up: its id is sent a last time, and the one left is not sent";
    EXPECT_TRUE(PaidActions::I().Pending("purchase").empty()) << "both are given up, that reply lost too";
    EXPECT_THAT(Logged(LogLevel::Warning),
                testing::Contains(HasSubstr("a purchase action first carried 24 hours ago")));
    // Two entries: the purchase whose last reply was lost and the one that had been left and was
    // not sent.
    EXPECT_THAT(PaidActions::I().TakeGivenUp(), ElementsAre("purchase", "purchase")) << "for the player to be told";
    ASSERT_EQ(script.calls.size(), 3) << "a look-up that finds it not carried out lets it be sent";
    EXPECT_EQ(script.calls[1].substr(0, 4), "look");
    EXPECT_EQ(script.calls[2].substr(0, 4), "send");
    EXPECT_TRUE(PaidActions::I().Pending("scripted").empty());

    server.ClearFaults();
    EXPECT_TRUE(Buy().IsDone()) << "a press after it is another purchase";
    // The old id was given up, so this press gets a third id and is charged, which takes the total
    // spent from 15 to 20.
    EXPECT_EQ(PurchaseIds().size(), 3);
    EXPECT_EQ(Gems(), gems - 20);
}

TEST_F(PaidActionsTest, PastTheHorizonAnIdIsSentALastTimeWhoseAnswerSettlesItAndPastThatNone) {
    Service<Settings>().Set("requestTimeout", 5);
    const int gems = Gems();
    // Three faults for the three tries of a press. This purchase lands and loses its replies,
    // while the next one does not reach the server.
    server.Inject({.pattern = kPurchase, .kind = Fault::Kind::LoseReply, .times = 3});
    EXPECT_EQ(OutcomeName(Buy()), "no answer");
    server.Inject({.pattern = kPurchase, .kind = Fault::Kind::Drop, .times = 3});
    EXPECT_EQ(OutcomeName(Buy("shopPurchase_011")), "no answer");
    const std::size_t sent = server.Count(kPurchase);

    // Past the horizon for ordinary repeats but before the one for the last send, so each id may
    // go out once more.
    AdvanceCalendar(kResendHorizon + std::chrono::hours(6));
    Restart();
    Await(PaidActions::I().ResolvePending());
    EXPECT_EQ(server.Count(kPurchase), sent + 2) << "each sent a last time";
    EXPECT_THAT(settled, ElementsAre(std::string(kTokens) + " done", "shopPurchase_011 done"));
    EXPECT_TRUE(PaidActions::I().TakeGivenUp().empty());
    // The first purchase was paid for at its press, 5, and the second at this last send, 10.
    EXPECT_EQ(Gems(), gems - 15) << "the one that had landed was answered as a repeat";

    server.Inject({.pattern = kPurchase, .kind = Fault::Kind::LoseReply, .times = 3});
    EXPECT_EQ(OutcomeName(Buy()), "no answer");
    AdvanceCalendar(kLastSendHorizon + std::chrono::hours(1));
    server.ForgetRequests();
    Restart();
    Await(PaidActions::I().ResolvePending());
    // Past the second horizon a repeat could be taken for a new purchase and charged again, so the
    // id is given up unsent.
    EXPECT_EQ(server.Count(kPurchase), 0) << "the service may have forgotten its id";
    EXPECT_THAT(PaidActions::I().TakeGivenUp(), ElementsAre("purchase"));
    // Another 5 on top of the 15: the purchase had landed at its press, though its reply was lost.
    EXPECT_EQ(Gems(), gems - 20);
}

TEST_F(PaidActionsTest, AnOutcomeLearntInTheBackgroundAnswersTheNextTryOfThatAction) {
    Service<Settings>().Set("requestTimeout", 5);
    const Json action = Json::Object({{"code", "friend"}});
    // The carry gets no answer, and the resolution in the background then learns that the action
    // was done.
    script.outcomes = {PaidOutcome::NoAnswer, PaidOutcome::Done};
    EXPECT_FALSE(Await(PaidActions::I().Carry("scripted", action)).IsDone());
    Await(PaidActions::I().ResolvePending());
    EXPECT_TRUE(PaidActions::I().Pending("scripted").empty());

    // Answered from the outcome learnt in the background, without a call: the script has none left
    // and would give no answer.
    EXPECT_TRUE(Await(PaidActions::I().Carry("scripted", action)).IsDone()) << "the player learns it";
    EXPECT_EQ(script.calls.size(), 2);
    script.outcomes = {PaidOutcome::Done};
    EXPECT_TRUE(Await(PaidActions::I().Carry("scripted", action)).IsDone());
    ASSERT_EQ(script.calls.size(), 3) << "once told, the same again is another action";
    // The kept outcome is told once. After that the same JSON starts a new action, which must not
    // go out under the settled id.
    EXPECT_NE(script.calls[2].substr(5), script.calls[0].substr(5));
}

}  // namespace
}  // namespace zelto
