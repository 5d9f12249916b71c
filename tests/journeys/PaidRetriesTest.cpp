/*
 * Drives purchases, time bonuses, referral codes and run entries through lost, late, hung and
 * replaced replies, and checks that the player pays once and hears of it correctly. The fixture
 * prepares a signed-in player but does not launch the app, so that a test can first change the
 * player on the server. A test then injects a fault, acts through the interface until the outcome
 * is reported as unknown, clears the fault and lets the action be tried again. Server balances,
 * the recorded requests and the amounts shown in the app are compared at the end.
 */
#include <set>

#include "app/rewards/TopBar.h"
#include "platform/core/Format.h"
#include "platform/core/Services.h"
#include "platform/core/Settings.h"
#include "server/ConnectionProxy.h"
#include "server/PaidActions.h"
#include "server/backend/GamesparksConfigUpdater.h"
#include "server/backend/GamesparksCurrencyHelper.h"
#include "support/app/JourneyTest.h"
#include "ui/windows/Windows.h"

// A paid action tried more than once is one request: the same id with the same attributes, whatever happened between
// the tries, so that the server carries it out once and the player is told that once.

namespace zelto {
namespace {

using namespace GamesparksCurrencyHelper;
using sandbox::Fault;

// Waits in the tests are derived from this value, so it must stay the same as the setting made in
// the constructor.
constexpr double kTimeout = 5;
constexpr const char* kPurchase = "PURCHASE_INTERNAL_4";
constexpr const char* kSignIn = "/backend/authenticate";

class PaidRetriesTest : public JourneyTest {
protected:
    PaidRetriesTest() {
        AllowError("response with errors");  // The tries that had no answer.
        ServeTinyGame(1200);
        // Set before any launch, so the app runs with this time-out from its first request.
        Service<Settings>().Set("requestTimeout", kTimeout);
        StoreSignedInPlayer();
    }

    // The server's own figure, not the one the app shows; tests compare the two where the app has
    // to have caught up.
    int Balance(const char* currency) const { return server.Balance(player.id, currency); }

    void Buy(const std::string& tile) {
        ui.Tap(tile);
        ui.Tap("btn_payment_buy");
    }

    /// The request ids and the attributes that the event was sent with, each once.
    std::set<std::string> Sent(const std::string& event, const char* member) const {
        // Values are kept as dumped text in a set, so identical tries collapse into one element,
        // and a single differing id or attribute makes a second.
        std::set<std::string> sent;
        for (const sandbox::Request& request : server.Requests(event))
            sent.insert(Json::Parse(request.body)[member].Dump());
        return sent;
    }

    // A size of exactly one also fails when the event was not sent at all, because the set is then
    // empty. The recorded requests reach back to the last ForgetRequests, so a test that makes
    // several purchases has to call that between them.
    void ExpectOneRequest(const std::string& event) const {
        EXPECT_EQ(Sent(event, "requestId").size(), 1u) << event << ": every try under the same id";
        EXPECT_EQ(Sent(event, "attributes").size(), 1u) << event << ": every try with the same attributes";
    }

    /// Sets every A/B value that a paid event carries.
    static void SetVersions(int version) {
        for (const char* name :
             {"MissionsVersion", "StagesVersion", "BonusCollectorVersion", "CurrencyExchangeVersion"})
            Service<Settings>().Set(std::string("abValues.") + name, version);
    }
};

TEST_F(PaidRetriesTest, AnExpiredSignInIsRenewedAndThePurchaseThatLandedIsPaidOnce) {
    struct Case {
        const char* name;
        bool signsInAgain;
    };
    // The first walk recovers without the player doing anything; the second blocks the new sign-in
    // as well, so the player has to press again.
    for (const Case& walk : {Case{"signed in again at once", true}, Case{"signed in again later", false}}) {
        SCOPED_TRACE(walk.name);
        LaunchToLobby();
        ui.Tap("TabBar/btn_tab_store");
        const int gems = Balance(kGemCode), lives = Balance(kExtraLifeCode);
        server.ForgetRequests();
        // The purchase lands and its reply is lost; meanwhile the backend has ended the session's sign-in.
        server.Inject({.pattern = kPurchase, .kind = Fault::Kind::LoseReply});
        // Two faults on one event are met in turn: the first try is carried out and loses its
        // reply, and the second finds the sign-in ended.
        server.Inject({.pattern = kPurchase, .kind = Fault::Kind::Expire});
        // With sign-in answered by 503 the expired session cannot be renewed, and the purchase
        // ends without a known outcome.
        if (!walk.signsInAgain) server.Inject({.pattern = kSignIn, .times = Fault::kAlways, .status = 503});
        Buy("1 LIFE");
        Settle();
        if (!walk.signsInAgain) {
            WaitForWindow(WindowNames::kFailedPaymentPanel);
            EXPECT_TRUE(ui.Shows("FailedPaymentPanel/noConnectionIcon")) << "its outcome is not known";
            EXPECT_FALSE(ui.ShowsPart("401") || ui.ShowsPart("Unauthorized")) << "nothing of the transport's words";
            EXPECT_TRUE(UntranslatedTexts().empty());
            // Sign-in has to work again before the button is pressed, or this try would end like
            // the last.
            server.ClearFaults();
            ui.Tap("btn_payment_try_again");
            // The player had been told that the outcome was unknown, so the success of the earlier
            // try is now said outright.
            WaitForText("Your earlier purchase went through");
            ui.Tap("MessagePanel/btn_ok");
        }
        ui.Settle();
        EXPECT_FALSE(Windows::IsOpen(WindowNames::kFailedPaymentPanel));
        // The life costs 4 gems. Had the repeated try counted as a new purchase, 8 would be gone
        // and two lives added.
        EXPECT_EQ(Balance(kGemCode), gems - 4) << "paid once";
        EXPECT_EQ(Balance(kExtraLifeCode), lives + 1);
        ExpectOneRequest(kPurchase);
        // A lower bound, because the second walk also has sign-ins that were refused before the
        // one that worked.
        EXPECT_GE(server.Count(kSignIn), 1) << "signed in again";
        Settle();
        ExpectWalletOfServer("once the purchase is known");
        EXPECT_EQ(ui.Text("StoreTab/gemsText"), std::to_string(Balance(kGemCode)));
        // Ends the session so that the next walk starts afresh. What this walk bought stays on the
        // server, which is why balances are read anew inside the loop.
        Relaunch();
    }
}

/// A paid road whose event carries A/B values.
struct Road {
    // Chooses the taps in Press and TryAgain; the rest of the test is shared by the four roads.
    enum class Kind { Purchase, TimeBonus, StageEntry, TournamentEntry };
    const char* name;
    Kind kind;
    const char* event;
    // Signed: a purchase of 50 tokens is 50, an entry that costs 5 is -5.
    int tokens;  ///< What the action does to the player's tokens.
};

void PrintTo(const Road& road, std::ostream* out) {
    *out << road.name;
}

class ChangedVersionsTest : public PaidRetriesTest, public testing::WithParamInterface<Road> {
protected:
    using Kind = Road::Kind;

    /// Presses for the action, until the player is told that its outcome is not known.
    void Press() {
        // The purchase and the time bonus return from inside the switch, because their panel or
        // message must stay open for TryAgain. The two entries break out and have their message
        // closed below.
        switch (GetParam().kind) {
            case Kind::Purchase:
                ui.Tap("TabBar/btn_tab_store");
                Buy("50 TOKENS");
                return WaitForWindow(WindowNames::kFailedPaymentPanel);
            case Kind::TimeBonus:
                ui.Tap("ClaimTimeBonus");
                WaitForWindow(WindowNames::kMessagePanel);
                EXPECT_TRUE(ui.Shows("MessagePanel/dsc_no_connection"));
                return;
            case Kind::StageEntry:
            case Kind::TournamentEntry:
                OpenPlayScene(
                    GetParam().kind == Kind::StageEntry ? PlayTypes::Arcade : PlayTypes::ArcadeTournament_Official,
                    GetParam().kind == Kind::StageEntry ? "1" : "sky-cup-1");
                WaitForPlayButton();
                ui.Tap("playButton");
                break;
        }
        WaitForWindow(WindowNames::kMessagePanel);
        EXPECT_TRUE(ui.Shows("MessagePanel/dsc_no_connection"));
        // Closing the message gives the play screen back. The entry is not lost by this: TryAgain
        // starts the run on the earlier one.
        ui.Tap("MessagePanel/btn_ok");
    }

    /// Tries again, and reads what came of it.
    void TryAgain() {
        switch (GetParam().kind) {
            case Kind::Purchase:
                ui.Tap("btn_payment_try_again");
                WaitForText("Your earlier purchase went through");
                EXPECT_TRUE(ui.ShowsPart("You got 50 tokens."));
                return ui.Tap("MessagePanel/btn_ok");
            case Kind::TimeBonus:
                // Sent again on reconnecting, while its message is up, which gives way to it.
                WaitForWindow(WindowNames::kClaimTimeBonusPanel);
                ui.Tap("buttonClaim");
                return WaitUntil([] { return !Windows::IsOpen(WindowNames::kClaimTimeBonusPanel); }, "the claim");
            case Kind::StageEntry:
            case Kind::TournamentEntry: return StartRunOnEarlierEntry();
        }
    }
};

TEST_P(ChangedVersionsTest, BetweenTwoTriesChangeNothingSentAndTheOutcomeIsToldOnce) {
    const Road& road = GetParam();
    // Patched before the launch, so that the app finds the bonus open when it loads the player.
    server.Patch("players", player.id, R"({"userInfos": {"xpInfos": {"level": 2}}})");  // The time bonus is open.
    SetVersions(1);
    LaunchToLobby();
    const int tokens = Balance(kTokenCode);
    // The time bonus is tried again once the server is back; the others when the player presses again.
    const bool isStopped = road.kind == Kind::TimeBonus;
    // The empty pattern matches every request, so the whole server hangs and the app goes offline.
    // For the other roads only the action's own event is late, and only once, so the connection
    // stays up.
    server.Inject({.pattern = isStopped ? "" : road.event,
                   .kind = isStopped ? Fault::Kind::Hang : Fault::Kind::Late,
                   .times = isStopped ? Fault::kAlways : 1});
    Press();
    // This must fall between the two tries. Set before Press, both tries would carry version 2 and
    // the comparison of attributes would prove nothing.
    SetVersions(2);
    // The time bonus is sent again on reconnecting, so the app must first have seen that it is
    // offline; clearing the fault sooner could leave no reconnection to react to.
    if (isStopped) WaitUntil([] { return !ConnectionProxy::I().Connected(); }, "the app to see that it is offline");
    server.ClearFaults();  // The first try is carried out after all; its reply is lost.
    if (!isStopped) Settle();
    TryAgain();
    Settle();
    // For the tournament entry this is tokens - 10; a second execution would give tokens - 20.
    EXPECT_EQ(Balance(kTokenCode), tokens + road.tokens) << "carried out once";
    ExpectOneRequest(road.event);
    // The app's own amount must agree with the server, even though the reply that first carried
    // the change was lost.
    EXPECT_EQ(GamesparksConfigUpdater::I().GetCurrencyAmount(kTokenCode), Balance(kTokenCode));
    EXPECT_FALSE(Windows::IsOpen(WindowNames::kFailedPaymentPanel));
    ui.Settle();
    EXPECT_FALSE(Windows::IsOpen(WindowNames::kMessagePanel)) << "nothing else is said";
}

INSTANTIATE_TEST_SUITE_P(, ChangedVersionsTest,
                         testing::Values(Road{"Purchase", Road::Kind::Purchase, kPurchase, 50},
                                         Road{"TimeBonus", Road::Kind::TimeBonus, "CLAIM_TIME_BONUS_5", 20},
                                         Road{"StageEntry", Road::Kind::StageEntry, "PLAY_ARCADE_GAME_4", -5},
                                         Road{"TournamentEntry", Road::Kind::TournamentEntry, "PLAY_TOURNAMENT", -10}),
                         [](const testing::TestParamInfo<Road>& info) { return info.param.name; });

TEST_F(PaidRetriesTest, APurchaseWhoseRepliesAreAllLostSaysItMayHaveGoneThroughOnceTheStateShowsIt) {
    struct Case {
        const char* tile;
        const char* button;
        const char* currency;
        int price;
    };
    // Enough for the trade of 500 tickets, and set before the launch so that the app loads it.
    server.SetBalance(player.id, kTicketCode, 700);
    LaunchToLobby();
    ui.Tap("TabBar/btn_tab_store");
    for (const Case& item :
         {Case{"1 LIFE", "btn_payment_buy", kGemCode, 4}, Case{"500 TICKETS", "btn_payment_trade", kTicketCode, 500}}) {
        SCOPED_TRACE(item.tile);
        // Compared as text by way of std::string, since the struct holds plain character pointers.
        const bool isLife = item.currency == std::string(kGemCode);
        const int held = Balance(item.currency), lives = Balance(kExtraLifeCode);
        // Every try reaches the server, and every reply is lost.
        server.Inject({.pattern = kPurchase, .kind = Fault::Kind::LoseReply, .times = Fault::kAlways});
        ui.Tap(item.tile);
        ui.Tap(item.button);
        WaitForWindow(WindowNames::kFailedPaymentPanel);
        WaitForText("Your purchase may have gone through.");
        EXPECT_TRUE(ui.ShowsPart("Try again to check: you will not pay twice."));
        // The plain message about a missing connection would be wrong here: the state fetched from
        // the server already shows the charge.
        EXPECT_FALSE(ui.Shows("FailedPaymentPanel/dsc_no_connection"));
        // The amount is the one after the charge. For the tickets that is 700 - 500, so the line
        // reads "Costs 500 · you have 200".
        EXPECT_EQ(ui.Text("FailedPaymentPanel/costSummary"),
                  Format("Costs {0} · you have {1}", item.price, held - item.price))
            << "what the top bar shows";
        // Time for the notification to appear if it were not held back, so that its absence means
        // something.
        RunFor(3);
        if (isLife) EXPECT_FALSE(ui.Shows("extraNotification")) << "the lives wait for the panel";
        Snapshot(std::string("FailedPaymentPanel-may-have-gone-through-") + item.currency);

        // Trying again while no reply comes in time: the panel is away for a whole time-out, and then says so again.
        // The lives wait for it all the while.
        server.ClearFaults();
        server.Inject({.pattern = kPurchase, .kind = Fault::Kind::Late, .times = Fault::kAlways});
        bool isToastShown = false;
        ui.Tap("btn_payment_try_again");
        // 12 * 5 = 60 steps of 0.25 make 15, which is three time-outs. Looking after each short
        // step catches a notification that comes and goes between the start and the end.
        for (int step = 0; step < 12 * kTimeout; ++step) {
            RunFor(0.25);
            isToastShown = isToastShown || ui.Shows("extraNotification");
        }
        EXPECT_TRUE(ui.ShowsPart("Your purchase may have gone through.")) << "said again";
        if (isLife) EXPECT_FALSE(isToastShown) << "the lives wait for the panel, through the try as well";
        if (isLife) Snapshot("FailedPaymentPanel-after-try-again");

        // Clearing lets the late tries be carried out too; they bear the id of the purchase
        // already made, so the balance must not drop further.
        server.ClearFaults();
        ui.Tap("btn_payment_try_again");
        if (isLife) {
            WaitForText("Your earlier purchase went through");
            ui.Tap("MessagePanel/btn_ok");
            WaitUntil([&] { return ui.Shows("extraNotification"); }, "the lives");
            EXPECT_EQ(Balance(kExtraLifeCode), lives + 1);
        } else {
            WaitForText("Your earlier purchase went through");
            ui.Tap("MessagePanel/btn_ok");
            // The trade for tickets yields a box that has to be clicked through before the store
            // can be used again.
            WaitForWindow("ClaimMysteryBoxPanel");
            ui.Tap("buttonContinue");
            ui.Tap("buttonContinue");
        }
        Settle();
        EXPECT_EQ(Balance(item.currency), held - item.price) << "charged once";
        ExpectOneRequest(kPurchase);
        ExpectWalletOfServer("once the purchase is known");
        EXPECT_EQ(ui.Text("StoreTab/gemsText"), std::to_string(Balance(kGemCode)));
        // Both items use the same event, so without this the second round would find two ids and
        // ExpectOneRequest would fail.
        server.ForgetRequests();
    }
}

TEST_F(PaidRetriesTest, APurchaseAnsweredByAGatewaysPageIsNotKnownAndTryAgainPaysNothingMore) {
    struct Case {
        const char* what;
        int status;
        const char* body;
    };
    LaunchToLobby();
    ui.Tap("TabBar/btn_tab_store");
    for (const Case& page : {Case{"plain text", 403, "Forbidden"},
                             Case{"an HTML page", 403, "<html><head><title>403 Forbidden</title></head></html>"},
                             Case{"an empty body", 502, ""}}) {
        SCOPED_TRACE(page.what);
        server.ForgetRequests();
        // Read in each round, as every page leaves the player 4 gems poorer and one life richer.
        const int gems = Balance(kGemCode), lives = Balance(kExtraLifeCode);
        // The server makes every try of the purchase, and the gateway before it answers each.
        server.Inject({.pattern = kPurchase,
                       .kind = Fault::Kind::Replace,
                       .times = Fault::kAlways,
                       .status = page.status,
                       .body = page.body});
        Buy("1 LIFE");
        WaitForWindow(WindowNames::kFailedPaymentPanel);
        WaitForText("Your purchase may have gone through.");
        EXPECT_TRUE(ui.Shows("FailedPaymentPanel/noConnectionIcon"));
        EXPECT_EQ(ui.Text("FailedPaymentPanel/costSummary"), Format("Costs 4 · you have {0}", gems - 4));
        // The words of both statuses are looked for with each page, including the reason phrase of
        // the 502, whose body is empty.
        for (const char* words : {"403", "502", "Forbidden", "Bad Gateway"})
            EXPECT_FALSE(ui.ShowsPart(words)) << "nothing of the gateway's words: " << words;
        Snapshot(std::string("FailedPaymentPanel-behind-a-gateway-") + std::to_string(page.status));

        server.ClearFaults();
        ui.Tap("btn_payment_try_again");
        WaitForText("Your earlier purchase went through");
        ui.Tap("MessagePanel/btn_ok");
        Settle();
        EXPECT_EQ(Balance(kGemCode), gems - 4) << "paid once";
        EXPECT_EQ(Balance(kExtraLifeCode), lives + 1);
        ExpectOneRequest(kPurchase);
        ExpectWalletOfServer("once the purchase is known");
        EXPECT_EQ(ui.Text("StoreTab/gemsText"), std::to_string(Balance(kGemCode)));
        EXPECT_EQ(GamesparksConfigUpdater::I().GetCurrencyAmount(kGemCode), Balance(kGemCode));
    }
}

TEST_F(PaidRetriesTest, TwoActionsWithoutAnAnswerHaveAMessageEachThatAnswersForItsOwn) {
    server.Patch("players", player.id, R"({"userInfos": {"xpInfos": {"level": 2}}})");  // The time bonus is open.
    // The code typed below is this user's name, so the account has to exist before it is used.
    const sandbox::Account inviter = server.CreateUser("inviter");
    LaunchToLobby();
    const int tokens = Balance(kTokenCode);
    // The server is stopped: the time bonus is claimed, and meanwhile a referral code is used.
    server.Inject({.pattern = "", .kind = Fault::Kind::Hang, .times = Fault::kAlways});
    ui.Tap("ClaimTimeBonus");
    ui.Tap("TabBar/btn_tab_profile");
    ui.Tap("lbl_enter_referral");
    WaitForWindow("EnterRefferalCodePanel");
    ui.Type("codeInputField", "inviter");
    ui.Tap("btn_refferal_code_ok");
    WaitForWindow(WindowNames::kMessagePanel);
    RunFor(kTimeout + 1);  // Both are told, one after the other.
    EXPECT_TRUE(ui.Shows("MessagePanel/dsc_no_connection"));

    // Both actions are taken up again by the return of the connection, which the app can only
    // notice after it has seen the loss.
    WaitUntil([] { return !ConnectionProxy::I().Connected(); }, "the app to see that it is offline");
    server.ClearFaults();
    // Each message gives way to its own action's outcome, which the connection's return learns.
    WaitForWindow(WindowNames::kClaimTimeBonusPanel);
    ui.Tap("buttonClaim");
    WaitUntil([] { return !Windows::IsOpen(WindowNames::kClaimTimeBonusPanel); }, "the claim");
    Settle();
    EXPECT_FALSE(ui.Shows("MessagePanel/dsc_no_connection")) << "no message stays for an outcome that is known";
    EXPECT_FALSE(Windows::IsOpen("EnterRefferalCodePanel"));
    EXPECT_EQ(Balance(kTokenCode), tokens + 20);
    EXPECT_EQ(TopBar::Find()->Tokens(), tokens + 20);
    // The player who used the code and the one who owns it are both checked; a referral carried
    // out twice would go past this number.
    for (const std::string& id : {player.id, inviter.id}) EXPECT_EQ(server.Balance(id, kExtraLifeCode), 6);
    // Nothing may be left waiting for either action, or it would be sent again later.
    EXPECT_TRUE(PaidActions::I().Pending("referral").empty());
    EXPECT_TRUE(PaidActions::I().Pending("timeBonus").empty());
    ExpectOneRequest("CLAIM_TIME_BONUS_5");
    ExpectWalletOfServer("once both are known");
}

TEST_F(PaidRetriesTest, TheOkOfEachActionsMessageWalksAwayFromThatActionAlone) {
    server.Patch("players", player.id, R"({"userInfos": {"xpInfos": {"level": 2}}})");
    server.CreateUser("inviter");
    LaunchToLobby();
    // Only these two requests are late, one time each, so the app does not go offline and no
    // reconnection sends them again behind the player's back.
    server.Inject({.pattern = "CLAIM_TIME_BONUS_5", .kind = Fault::Kind::Late});
    server.Inject({.pattern = "meta/referral_code", .kind = Fault::Kind::Late});
    ui.Tap("ClaimTimeBonus");
    ui.Tap("TabBar/btn_tab_profile");
    ui.Tap("lbl_enter_referral");
    WaitForWindow("EnterRefferalCodePanel");
    ui.Type("codeInputField", "inviter");
    ui.Tap("btn_refferal_code_ok");
    WaitForWindow(WindowNames::kMessagePanel);
    RunFor(kTimeout + 1);
    // Each message names its own action.
    EXPECT_TRUE(ui.Shows("MessagePanel/Your free tokens are not confirmed"));
    // Pressing OK gives up the time bonus only. The message for the referral code follows, and its
    // action must still be pending.
    ui.Tap("MessagePanel/btn_ok");
    ui.Settle();
    WaitForWindow(WindowNames::kMessagePanel);
    EXPECT_TRUE(ui.Shows("MessagePanel/dsc_no_connection")) << "the referral code's own message";
    EXPECT_TRUE(ui.Shows("MessagePanel/Your referral code is not confirmed"));
    Snapshot("MessagePanel-no-connection-second");
    // The predicate accepts anything, so this asks whether any referral action is waiting.
    EXPECT_TRUE(PaidActions::I().IsPending("referral", [](const Json&) { return true; }));
    ui.Tap("MessagePanel/btn_ok");
    ui.Settle();
    EXPECT_FALSE(Windows::IsOpen(WindowNames::kMessagePanel));
    // Lets the late requests through to the server after the player has walked away from both.
    server.ClearFaults();
    Settle();

    Relaunch();
    WaitForLobby();
    Settle();
    // The count spans both sessions: the one request is the original try, and the relaunch added
    // none.
    EXPECT_EQ(server.Count("CLAIM_TIME_BONUS_5"), 1) << "nothing is sent for an action walked away from";
    EXPECT_EQ(server.Count("meta/referral_code"), 1);
    // The late requests may have changed the player's balances on the server, so the new session
    // has to show the server's figures.
    ExpectWalletOfServer("at the next start");
}

}  // namespace
}  // namespace zelto
