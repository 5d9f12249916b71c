/*
 * Buys tokens, lives and boxes through the real windows and checks that the screen, the server's
 * balances and the analytics tell the same story. The fixture stores a signed-in player; a test
 * then sets balances, time-outs and faults, opens the store and taps tiles, and
 * ExpectBalancesOfServer compares what is shown with what the server holds. Under lost, late or
 * refused replies the common rule is that one purchase keeps one requestId through its retries and
 * a restart, so it is paid and delivered once. Request counts add up until ForgetRequests, which
 * loops call to count each round alone.
 */
#include "app/common/BackpackPrizeUtils.h"
#include "app/common/TransitionManager.h"
#include "app/common/catalogue/CompetitionWexorsUpdater.h"
#include "app/lobby/LobbyScreen.h"
#include "app/lobby/tiles/LobbyBannerTileItem.h"
#include "app/rewards/prizes/PrizeAppearAnimation.h"
#include "app/store/StoreTab.h"
#include "foundation/Localization.h"
#include "platform/core/Format.h"
#include "platform/core/Settings.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Label.h"
#include "server/UserData.h"
#include "server/backend/GamesparksCurrencyHelper.h"
#include "server/backend/GamesparksManager.h"
#include "support/Reports.h"
#include "support/app/JourneyTest.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

using namespace GamesparksCurrencyHelper;
using namespace WindowNames;
using sandbox::Fault;
using testing::ElementsAre;
using testing::HasSubstr;

// Picks out purchases both when a fault is injected and when requests are counted or read back, so
// the two always mean the same requests.
constexpr const char* kPurchase = "PURCHASE_INTERNAL_4";
/// The backend's refusal of a purchase, as an answer that sending again would not change.
constexpr const char* kRefusal = R"({"errors": {"DETAILS": "the shop is closed"}})";
// What Shelves returns for the untouched list. Texts are joined by one space, so each piece but
// the last ends in one; a change to the seeded shelves or their order has to be repeated here.
constexpr const char* kSeededStore =
    "Mystery box Prizes, tokens and gems inside. 500 TICKETS "
    "Tokens 50 TOKENS 5 GEMS 120 TOKENS 10 GEMS 300 TOKENS 20 GEMS "
    "Extra lives 1 LIFE 4 GEMS 3 LIVES 10 GEMS 10 LIVES 30 GEMS "
    "Invite a friend You both get an extra life.";

// The constructor stores the player before a test's body runs, so any launch in the body finds a
// returning player. The tests' sums show what that player starts with: 60 tokens, 30 gems and 5
// lives, unless SetBalance says otherwise.
class StoreTest : public JourneyTest {
protected:
    StoreTest() { StoreSignedInPlayer(); }

    void LaunchToStore() {
        LaunchToLobby();
        ui.Tap("TabBar/btn_tab_store");
    }

    // Looked up at each call, because a relaunch builds another lobby and a kept reference would
    // point into the old one. The lobby has to be open, as the result of Find is used unchecked.
    static StoreTab& Store() { return LobbyScreen::Find()->GetStoreTab(); }

    /// The texts of the list, from the top down.
    std::string Shelves() const {
        std::string shelves;
        for (const std::string& text : ui.Texts("StoreTab/ScrollView")) {
            // Empty labels are left out, as they would put double spaces into the result:
            // "Tokens", "" and "50 TOKENS" give "Tokens 50 TOKENS". A list without texts gives an
            // empty string.
            if (!text.empty()) shelves += (shelves.empty() ? "" : " ") + text;
        }
        return shelves;
    }

    // Reads the server's books, not the app's copy, so comparing it with a text on screen checks
    // the whole way between them.
    int Balance(const char* currency) const { return server.Balance(player.id, currency); }

    // Settles first, so that the comparison does not run ahead of replies still under way. The
    // store tab must be on screen, since gems and lives are read from its labels; the argument
    // only names the moment in a failure's message.
    void ExpectBalancesOfServer(const std::string& when) {
        Settle();
        ExpectWalletOfServer(when);
        EXPECT_EQ(ui.Text("StoreTab/gemsText"), std::to_string(Balance(kGemCode))) << when;
        EXPECT_EQ(ui.Text("StoreTab/extraLivesText"), std::to_string(Balance(kExtraLifeCode))) << when;
    }

    // Returns right after the tap on the buy button, without waiting for an answer, so callers
    // settle or wait for a window next. It does not fit the box, whose window confirms with
    // btn_payment_trade.
    void Buy(const std::string& tile) {
        ui.Tap(tile);
        ui.Tap("btn_payment_buy");
    }

    // The same button serves twice: the first tap opens the box, the second collects what was in
    // it.
    void OpenAndCollectBox() {
        ui.Tap("buttonContinue");
        ui.Tap("buttonContinue");
        ui.Settle();
    }

    /// Each analytics event of that name, as its currency, its direction and its amount.
    static std::vector<std::string> Transactions(const std::string& event) {
        std::vector<std::string> lines;
        for (const Json& properties : TrackedEvents(event)) {
            lines.push_back(Format("{0} {1} {2}", properties["currency_type"].AsString(),
                                   properties["transaction_type"].AsString(), properties["amount"].AsInt()));
        }
        return lines;
    }

    // Brings edits made to the server's placements into the tab. The lambda asks for the tab
    // afresh on each check and ends the wait once the list is built.
    void RefreshCatalogue() {
        CompetitionWexorsUpdater::I().TryUpdateWexors();
        Settle();
        WaitUntil([] { return Store().Inited(); }, "the covers");
    }
};

TEST_F(StoreTest, SellsTokensAndLivesDownToTheLastGem) {
    // Just enough for the two purchases below: 5 gems for 50 tokens and 10 for 3 lives leave 0, so
    // the next tile priced in gems must be refused.
    server.SetBalance(player.id, kGemCode, 15);
    LaunchToStore();
    EXPECT_EQ(Shelves(), kSeededStore);
    Snapshot("StoreTab");

    ui.Tap("50 TOKENS");
    WaitForWindow(kConfirmPaymentPanel);
    EXPECT_THAT(ui.Text(kConfirmPaymentPanel), HasSubstr("Get more tokens"));
    EXPECT_EQ(ui.Text("ConfirmPaymentPanel/costSummary"), "Costs 5 · you have 15");
    Snapshot("ConfirmPaymentPanel");
    ui.Tap("btn_payment_cancel");
    EXPECT_FALSE(ui.Shows("StoreTab/spinner"));

    ui.Tap("50 TOKENS");
    WaitForWindow(kConfirmPaymentPanel);
    // The position is taken once and tapped twice, because after the first tap the button itself
    // may no longer be there to find. The second tap must not buy again.
    const Vec2 buy = Ui::CentreOf(ui.Get("btn_payment_buy"));
    ui.TapAt(buy);
    ui.TapAt(buy);
    ExpectBalancesOfServer("tokens");
    // 60 tokens at the start and one purchase of 50; had both taps counted, it would be 160.
    EXPECT_EQ(Balance(kTokenCode), 110);

    Buy("3 LIVES");
    ExpectBalancesOfServer("lives");
    EXPECT_EQ(Balance(kExtraLifeCode), 8);
    EXPECT_EQ(Balance(kGemCode), 0);
    EXPECT_TRUE(ui.Shows("extraNotification"));

    ui.Tap("500 TICKETS");
    WaitForWindow(kInsufficientFundsPanel);
    EXPECT_TRUE(ui.Shows("lbl_insufficient_funds_tickets"));
    EXPECT_EQ(ui.Text("InsufficientFundsPanel/costSummary"), Format("Costs 500 · you have {0}", Balance(kTicketCode)));
    Snapshot("InsufficientFundsPanel");
    ui.Tap("btn_ok");
    ui.Tap("1 LIFE");
    WaitForWindow(kInsufficientFundsPanel);
    EXPECT_TRUE(ui.Shows("lbl_insufficient_funds"));
    EXPECT_EQ(ui.Text("InsufficientFundsPanel/costSummary"), "Costs 4 · you have 0");
    EXPECT_FALSE(ui.Shows("StoreTab/spinner"));
    // Two purchases reached the server. The cancelled one, the second tap and the two that the
    // player could not afford sent nothing.
    EXPECT_EQ(server.Count(kPurchase), 2);
    EXPECT_THAT(Transactions("RS_purchase"),
                ElementsAre("gem debit 5", "token credit 50", "gem debit 10", "el credit 3"));
    EXPECT_NE(TrackedEvents("RS_purchase").at(0)["store_item"].AsString(), "");
}

TEST_F(StoreTest, AFailedPurchaseIsGivenUpOrTriedAgain) {
    AllowError("response with errors");
    LaunchToStore();
    // Three refusals are used up one by one: the first by the purchase that is cancelled, the
    // others by the second purchase and its first retry. The second retry goes through, which
    // makes four requests in all.
    server.Inject({.pattern = kPurchase, .times = 3, .status = 200, .body = kRefusal});
    othersWords = {"the shop is closed"};
    Buy("120 TOKENS");
    WaitForWindow(kFailedPaymentPanel);
    EXPECT_TRUE(ui.Shows("The shop is closed.")) << "the service's own reason";
    EXPECT_FALSE(ui.Shows("FailedPaymentPanel/noConnectionIcon")) << "a refusal is not a lost connection";
    Snapshot("FailedPaymentPanel");
    // The spinner stays while the window leaves the purchase undecided, and goes when the player
    // cancels.
    EXPECT_TRUE(ui.Shows("StoreTab/spinner"));
    ui.Tap("FailedPaymentPanel/btn_payment_cancel");
    EXPECT_FALSE(ui.Shows("StoreTab/spinner"));
    ExpectBalancesOfServer("the failure");

    Buy("120 TOKENS");
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Lets the answer to the latest attempt come in first, as the window found without it may
        // still be that of the attempt before.
        Settle();
        WaitForWindow(kFailedPaymentPanel);
        ui.Tap("btn_payment_try_again");
    }
    ExpectBalancesOfServer("the retry");
    EXPECT_EQ(server.Count(kPurchase), 4);
    // 60 tokens and a single 120, although the second purchase was sent three times.
    EXPECT_EQ(Balance(kTokenCode), 180);
    EXPECT_THAT(Transactions("RS_purchase"), ElementsAre("gem debit 10", "token credit 120"));
    EXPECT_FALSE(ui.Shows("StoreTab/spinner"));
}

TEST_F(StoreTest, ARefusalInTheBackendsOwnFormIsToldInItsWordsWhateverItsStatus) {
    AllowError("response with errors");
    LaunchToStore();
    const int gems = Balance(kGemCode);
    othersWords = {"the request id was used for another request"};
    for (const int status : {422, 403}) {
        SCOPED_TRACE(status);
        server.Inject({.pattern = kPurchase,
                       .status = status,
                       .body = R"({"errors": {"DETAILS": "the request id was used for another request"}})"});
        Buy("1 LIFE");
        WaitForWindow(kFailedPaymentPanel);
        EXPECT_TRUE(ui.Shows("The request id was used for another request."));
        EXPECT_TRUE(ui.Shows("FailedPaymentPanel/lbl_payment_failed"));
        // The player reads the backend's reason; neither 422 nor 403 may appear anywhere on
        // screen.
        EXPECT_FALSE(ui.ShowsPart(std::to_string(status))) << "nothing of the transport's words";
        EXPECT_EQ(server.Count(kPurchase), 1) << "a refusal is not tried again";
        ui.Tap("FailedPaymentPanel/btn_payment_cancel");
        ExpectBalancesOfServer("the refusal");
        EXPECT_EQ(Balance(kGemCode), gems);
        // Clears the tally, so that the next status again expects a count of 1 rather than 2.
        server.ForgetRequests();
    }
    // Works without ClearFaults, because each fault was used up by the one request it refused.
    Buy("1 LIFE");  // Another purchase, under an id of its own.
    ExpectBalancesOfServer("the next purchase");
    EXPECT_EQ(Balance(kGemCode), gems - 4);
}

TEST_F(StoreTest, APurchaseWhoseReplyNeverCameIsPaidAndDeliveredOnce) {
    AllowError("response with errors");
    Service<Settings>().Set("requestTimeout", 5);
    LaunchToStore();
    // Taken before the loop, as the checks below add up over the rounds: five purchases at 5 gems
    // take 25 of the 30, so the money lasts to the end.
    const int gems = Balance(kGemCode), tokens = Balance(kTokenCode);
    int bought = 0;
    std::string lastId;
    // A reply that came to nothing at once is asked for again at once; one that never came leaves the outcome open.
    const Fault faults[] = {{.kind = Fault::Kind::LoseReply},
                            {.kind = Fault::Kind::Drop},
                            {.status = 503},
                            {.status = 429},
                            {.kind = Fault::Kind::Late}};
    for (Fault fault : faults) {
        // Status is part of the label because two of the faults differ in nothing else: 503 and
        // 429 would otherwise carry the same number.
        SCOPED_TRACE(static_cast<int>(fault.kind) * 1000 + fault.status);
        server.ForgetRequests();
        // The list gives only what differs between the faults; the pattern is filled in on the
        // round's own copy.
        fault.pattern = kPurchase;
        server.Inject(fault);
        Buy("50 TOKENS");
        // With a late reply the app stops waiting and leaves the decision to the player. The other
        // faults are made good by a retry of its own, so no window is expected for them.
        if (fault.kind == Fault::Kind::Late) {
            WaitForWindow(kFailedPaymentPanel);
            EXPECT_TRUE(ui.Shows("FailedPaymentPanel/lbl_oops"));
            EXPECT_TRUE(ui.Shows("FailedPaymentPanel/dsc_no_connection"));
            Snapshot("FailedPaymentPanel-no-connection");
            // While the outcome is open, the wallet on screen must already agree with the server,
            // whether or not the purchase was carried out.
            ExpectBalancesOfServer("the purchase without a reply");
            server.ClearFaults();
            ui.Tap("btn_payment_try_again");
        }
        ExpectBalancesOfServer("the purchase");
        ++bought;
        EXPECT_EQ(Balance(kTokenCode), tokens + 50 * bought);
        EXPECT_EQ(Balance(kGemCode), gems - 5 * bought);
        ui.Settle();
        EXPECT_FALSE(Windows::IsOpen(kFailedPaymentPanel));
        EXPECT_FALSE(ui.Shows("StoreTab/spinner"));

        // A set folds equal ids into one, so two requests with one id give a size of 1, while a
        // retry under a fresh id would give 2.
        std::set<std::string> ids;
        for (const sandbox::Request& again : server.Requests(kPurchase)) {
            ids.insert(Json::Parse(again.body)["requestId"].AsString());
        }
        EXPECT_EQ(server.Count(kPurchase), 2);
        EXPECT_EQ(ids.size(), 1) << "every try of one purchase sends the same request";
        EXPECT_FALSE(ids.contains(lastId)) << "the next purchase is another";
        lastId = *ids.begin();
    }
    // Ten lines for five purchases, a debit and a credit each: the retries add none.
    EXPECT_EQ(Transactions("RS_purchase").size(), 2 * bought);
}

TEST_F(StoreTest, WithTheServerStoppedAPurchaseSaysSoWithinOneTimeOut) {
    AllowError("response with errors");
    Service<Settings>().Set("requestTimeout", 5);
    LaunchToStore();
    const int gems = Balance(kGemCode);
    // Holds everything, not just the purchase, so that reading the player's state afterwards gets
    // no answer either.
    server.Inject({.pattern = "", .kind = Fault::Kind::Hang, .times = Fault::kAlways});
    Buy("1 LIFE");
    const double start = TestClock().Seconds();
    WaitForWindow(kFailedPaymentPanel);
    // One time-out of 5 s and a second of margin. Waiting out the state as well would bring it to
    // about 10.
    EXPECT_LT(TestClock().Seconds() - start, 6) << "the state is read without a second wait";
    EXPECT_TRUE(ui.Shows("FailedPaymentPanel/dsc_no_connection"));
    // The held purchase is carried out when the server is back; trying again learns it and pays nothing more.
    server.ClearFaults();
    ui.Tap("btn_payment_try_again");
    ExpectBalancesOfServer("the server is back");
    EXPECT_EQ(Balance(kGemCode), gems - 4);
}

TEST_F(StoreTest, APurchaseWhoseReplyTricklesIsToldAsNoConnectionWithinTwoTimeOuts) {
    AllowError("response with errors");
    Service<Settings>().Set("requestTimeout", 2);
    LaunchToStore();
    const int gems = Balance(kGemCode);
    // Slows down the purchase alone. The player's state can still be read, and this is how the
    // window below can say that the purchase may have landed.
    server.Inject({.pattern = kPurchase, .kind = Fault::Kind::Trickle, .times = Fault::kAlways});
    Buy("1 LIFE");
    const double start = TestClock().Seconds();
    WaitForWindow(kFailedPaymentPanel);
    // Two time-outs of 2 s and one second of margin make 5.
    EXPECT_LT(TestClock().Seconds() - start, 2 * 2 + 1) << "a byte now and then holds nobody longer";
    EXPECT_TRUE(ui.Shows("FailedPaymentPanel/noConnectionIcon"));
    EXPECT_TRUE(ui.Shows("FailedPaymentPanel/dsc_purchase_may_have_landed")) << "the player state shows it paid";
    server.ClearFaults();
    ui.Tap("btn_payment_try_again");
    ExpectBalancesOfServer("the reply that trickled");
    EXPECT_EQ(Balance(kGemCode), gems - 4) << "carried out once, though its reply never came whole";
}

TEST_F(StoreTest, AReadOfTheLivesAnsweredAfterAPurchaseOfALifeLeavesTheLifeBought) {
    LaunchToStore();
    const int lives = Balance(kExtraLifeCode);
    // Read by the server before the purchase, its reply held up behind those of the reads that the purchase makes.
    server.Inject({.pattern = "GET /api/users/" + player.id, .kind = Fault::Kind::Delay});
    LobbyScreen::Find()->UpdateExtraLives();
    // The older read must have reached the server before the purchase is made; otherwise it would
    // already see the new life and the test would prove nothing.
    WaitUntil([this] { return server.Held().count == 1; }, "the read held");
    Buy("1 LIFE");
    WaitUntil([&] { return Balance(kExtraLifeCode) == lives + 1; }, "the purchase");
    Settle();
    // Checked while the old reply is still held: with 5 lives at the start, the screen must say 6.
    EXPECT_EQ(ui.Text("StoreTab/extraLivesText"), std::to_string(lives + 1));
    // Lets the held reply go. It still says 5, and the checks that follow fail if it overwrites
    // the 6.
    server.ClearFaults();
    ExpectBalancesOfServer("the older read answered last");
    EXPECT_EQ(Balance(kExtraLifeCode), lives + 1);
    EXPECT_EQ(UserData::I().CurrentUser().extraLives, lives + 1);
}

TEST_F(StoreTest, APurchaseLeftOpenWhenTheAppWasEndedIsSettledAtTheNextStart) {
    AllowError("response with errors");
    Service<Settings>().Set("requestTimeout", 5);
    LaunchToStore();
    const int gems = Balance(kGemCode), lives = Balance(kExtraLifeCode);
    // The original arrives while the app starts again, or it never arrived and start-up sends it.
    const Fault faults[] = {{.kind = Fault::Kind::Late}, {.times = 3, .status = 503}};
    int bought = 0;
    for (Fault fault : faults) {
        SCOPED_TRACE(bought);
        server.ForgetRequests();
        fault.pattern = kPurchase;
        server.Inject(fault);
        Buy("1 LIFE");
        WaitForWindow(kFailedPaymentPanel);
        // Kept from before the restart, to compare with the purchases sent afterwards: one under
        // another id could be charged a second time.
        const std::string id = Json::Parse(LastRequest(kPurchase).body)["requestId"].AsString();

        Relaunch();
        // Comes after the relaunch, so the new start begins while the fault is still in force.
        server.ClearFaults();
        WaitForLobby();
        WaitForText("Your earlier purchase went through");  // The player learns what the start carried out.
        EXPECT_TRUE(ui.Shows("MessagePanel/You got 1 life."));
        if (bought == 0) {
            ui.Settle();
            Snapshot("MessagePanel-purchase-learnt-at-start");
        }
        ui.Tap("MessagePanel/btn_ok");
        ui.Settle();
        Settle();
        // Asked only after everything has settled, so that a second message that came late would
        // be seen.
        EXPECT_FALSE(Windows::IsOpen(kMessagePanel)) << "told once: " << ui.Text("MessagePanel");
        // The relaunch ended in the lobby, and the balance check needs the store tab's labels on
        // screen.
        ui.Tap("TabBar/btn_tab_store");
        ExpectBalancesOfServer("the start");
        ++bought;
        EXPECT_EQ(Balance(kExtraLifeCode), lives + bought);
        // 30 gems become 26 after the first round and 22 after the second; a purchase paid twice
        // would take 8 in one round.
        EXPECT_EQ(Balance(kGemCode), gems - 4 * bought);
        for (const sandbox::Request& again : server.Requests(kPurchase)) {
            EXPECT_EQ(Json::Parse(again.body)["requestId"].AsString(), id);
        }
    }
    // A debit and a credit for each of the two purchases, although each was begun in one run of
    // the app and finished in the next.
    EXPECT_THAT(Transactions("RS_purchase"), ElementsAre("gem debit 4", "el credit 1", "gem debit 4", "el credit 1"));
}

TEST_F(StoreTest, ABoxIsOpenedIntoTheBackpackEvenIfItsTileIsGoneMeanwhile) {
    server.SetBalance(player.id, kTicketCode, 600);
    LaunchToStore();
    ui.Tap("500 TICKETS");
    WaitForWindow(kConfirmBoxPurchase);
    EXPECT_TRUE(ui.ShowsPart("Trade in 500 tickets"));
    EXPECT_EQ(ui.Text("ConfirmBoxPurchase/costSummary"), "Costs 500 · you have 600");
    Snapshot("ConfirmBoxPurchase");
    server.Inject({.pattern = kPurchase, .kind = Fault::Kind::Hang});
    ui.Tap("btn_payment_trade");
    // The argument is the callback, left empty here. Building the list anew while the purchase is
    // held takes away the tile that began it, so the box has to open without that tile.
    Store().Init({});
    Settle();
    server.ClearFaults();

    WaitForWindow(kClaimMysteryBoxPanel);
    // The button does not take a tap at once; the second that follows gives the window time to
    // become ready for one.
    EXPECT_FALSE(ui.CanTap("buttonContinue"));
    RunFor(1);
    Snapshot("ClaimMysteryBoxPanel-closed");
    ui.Tap("buttonContinue");
    RunFor(6);
    Snapshot("ClaimMysteryBoxPanel");
    const auto rewards = ui.Texts("winItemContent");
    // What the window promises must be what the server paid out: balance less the starting 60
    // tokens, and in the next line less the starting 30 gems. If the server paid 25 tokens, the
    // balance is 85 and the label must read 25.
    EXPECT_EQ(rewards.at(0), std::to_string(Balance(kTokenCode) - 60));
    EXPECT_EQ(rewards.at(1), std::to_string(Balance(kGemCode) - 30));

    ui.Tap("buttonContinue");
    ui.Settle();
    RunFor(0.7);
    Snapshot("StoreTab-prize");
    WaitUntil([] { return !LobbyScreen::Find()->GetPrizeAppearAnimation()->AnimationIsPlaying(); }, "the prizes");
    ExpectBalancesOfServer("the box");
    EXPECT_EQ(Balance(kTicketCode), 100);
    // Only the price counts as a purchase here; what came out of the box is reported under an
    // event of its own.
    EXPECT_THAT(Transactions("RS_purchase"), ElementsAre("ticket debit 500"));
    // The purchase and the window each report the two currencies and the two prizes, in words of their own.
    EXPECT_THAT(Transactions("gachaBox_reward_receive"),
                testing::AllOf(testing::SizeIs(8), testing::IsSupersetOf({"Token credit " + rewards.at(0),
                                                                          "token credit " + rewards.at(0)})));
    EXPECT_EQ(Shelves(), kSeededStore);

    // The set holds names, and both prizes may be of one kind. Adding up the owned copies gives 2
    // either way, as 1 + 1 or as a single 2, where the set's size could be 1.
    const std::set<std::string> won = BackpackPrizeUtils::I().NewPrizes();
    int copies = 0;
    for (const std::string& prize : won) copies += BackpackPrizeUtils::OwnedAmount(prize);
    EXPECT_EQ(copies, 2);
    ui.Tap("TopBar/Backpack");
    WaitForWindow(kBackpackScreen);
    EXPECT_TRUE(ui.Shows("BackpackScreen/lbl_new_prize"));
}

TEST_F(StoreTest, TheBackpackTradesForBoxesUntilOneCompletesASet) {
    // Twenty boxes at 500 tickets cost 10,000, so the loop cannot end for want of tickets.
    server.SetBalance(player.id, kTicketCode, 50'000);
    LaunchToLobby();
    ui.Tap("TopBar/Backpack");
    const Ref<PrizeAppearAnimation> animation = LobbyScreen::Find()->PrizeAppearAnimationForBackpack();
    for (int boxes = 0; !Windows::IsOpen(kPrizeSetCompleteScreen); ++boxes) {
        // Ends the test if no set is complete after twenty boxes, where the loop would otherwise
        // go on opening them.
        ASSERT_LT(boxes, 20);
        ui.Tap("getPrizesBtn");
        ui.Tap("btn_payment_trade");
        OpenAndCollectBox();
        RunFor(0.7);
        Snapshot("BackpackScreen-prize");
        // The prizes are still flying at this point, and the screen for a completed set must wait
        // until they have landed.
        EXPECT_FALSE(Windows::IsOpen(kPrizeSetCompleteScreen));
        WaitUntil([&] { return !animation->AnimationIsPlaying(); }, "the prizes");
        // Gives that screen two frames to open before the loop's condition looks for it; without
        // them another box would be bought first.
        RunFrames(2);
    }
    EXPECT_TRUE(ui.Shows("BackpackScreen/lbl_set_completed"));
    EXPECT_FALSE(ui.Shows("BackpackScreen/spinner"));
}

TEST_F(StoreTest, ABoxThatIsNotCollectedStartsNoAnimation) {
    server.SetBalance(player.id, kTicketCode, 500);
    LaunchToStore();
    ui.Tap("500 TICKETS");
    ui.Tap("btn_payment_trade");
    WaitForWindow(kClaimMysteryBoxPanel);
    // Takes the window away without a tap on its button, so the prizes are never collected and
    // must not fly.
    Windows::CloseAtOnce(kClaimMysteryBoxPanel);
    EXPECT_FALSE(LobbyScreen::Find()->GetPrizeAppearAnimation()->AnimationIsPlaying());
}

TEST_F(StoreTest, TheInvitationCardCopiesTheInvitationAndSaysSo) {
    LaunchToStore();
    auto* card = Store().GetNode().GetComponentInChildren<LobbyBannerTileItem>();
    ASSERT_TRUE(card);
    // It says what it is in the words of its competition, without the link.
    std::vector<std::string> words;
    // Collects the labels of the card alone. The exact match with two texts means that a link
    // shown as a third label would fail.
    for (const Label* label : card->GetNode().GetComponentsInChildren<Label>()) words.push_back(label->Text());
    EXPECT_THAT(words, ElementsAre("Invite a friend", "You both get an extra life."));
    ui.Tap(card->GetNode());
    RunFor(0.5);
    EXPECT_TRUE(ui.Shows("Your invite code is copied"));
    EXPECT_THAT(Input::I().Clipboard(), HasSubstr(UserData::I().CurrentUser().handle));
    Snapshot("StoreTab-copied");
}

TEST_F(StoreTest, FollowsTheCatalogueAndKeepsItsOrder) {
    LaunchToStore();
    Edit("store-tokens-1", "name", "Loose[grid:1,pos:0-1][itemRef:shopPurchase_010]");
    // A reference that fits no item leaves the tile in the list without a price, and the tap below
    // must open no payment window.
    Edit("store-tokens-2", "name", "Sold out[grid:1,pos:1-2][itemRef:nothing]");
    // Sets this tile apart from the other lives: the heading "Extra lives" now stands twice, once
    // over 1 LIFE and once over the remaining two.
    Edit("store-lives-1", "name", "One[grid:3,pos:1-1][itemRef:shopPurchase_020]");
    RefreshCatalogue();
    EXPECT_EQ(Shelves(),
              "Mystery box Prizes, tokens and gems inside. 500 TICKETS 50 TOKENS 5 GEMS 300 TOKENS 20 GEMS SOLD OUT "
              "Extra lives 1 LIFE 4 GEMS Extra lives 3 LIVES 10 GEMS 10 LIVES 30 GEMS "
              "Invite a friend You both get an extra life.")
        << "a tile of lives names its amount in the player's language";
    Snapshot("StoreTab-changed");
    ui.Tap("SOLD OUT");
    EXPECT_FALSE(Windows::IsOpen(kConfirmPaymentPanel));

    // With these gone, 300 TOKENS stands alone under its heading again and the lives are back on a
    // single shelf.
    for (const char* id : {"store-box", "store-tokens-1", "store-tokens-2", "store-lives-1"}) {
        server.Remove("placements", std::string("_id=") + id);
    }
    RefreshCatalogue();
    EXPECT_EQ(Shelves(),
              "Tokens 300 TOKENS 20 GEMS Extra lives 3 LIVES 10 GEMS 10 LIVES 30 GEMS Invite a friend You both get an "
              "extra life.");
}

TEST_F(StoreTest, NeitherFailedCoversNorAListWithoutTilesHoldTheLobbyUp) {
    // The covers fail on every request, yet the list must be complete and the lobby must open.
    server.Inject({.pattern = "/storage/store-", .times = Fault::kAlways});
    AllowError("response with errors");
    LaunchToStore();
    EXPECT_EQ(Shelves(), kSeededStore);
    Snapshot("StoreTab-no-covers");

    // An entry with a tag and a name that names no item, so no tile can be made of it and the list
    // stays empty.
    const auto gems = std::make_shared<ZeltoBuilder::ApiDataWexor>();
    gems->header.tagList = {"a:b:gems"};
    gems->header.SetName("Gems[grid:1,pos:1-1]");
    bool reported = false;
    Store().SetWexors({gems});
    Store().Init([&reported](ILobbyTab&) { reported = true; });
    // No frame runs between Init and this line, so an empty list has to report itself within the
    // call. A lobby waiting for that report would otherwise be held up.
    EXPECT_TRUE(reported);
    EXPECT_EQ(Shelves(), "");
    EXPECT_TRUE(ui.Shows("dsc_store_empty"));
}

TEST_F(StoreTest, ThePlaySceneSellsTheLifeForAnotherRunButNoBoxes) {
    // With no life left, the first tap on extraLifeButton has to lead to the store instead of
    // another run.
    server.SetBalance(player.id, kExtraLifeCode, 0);
    ServeTinyGame(10);
    LaunchToLobby();
    // Loaded once the lobby is up, so the store opened later in the play scene must label its
    // tiles in the new language. The tiles are therefore looked for by their Russian texts.
    Localization::I().LoadLocalization("ru");
    OpenPlayScene(PlayTypes::Official, "cloud-hopper-1");
    PlayRun();
    ui.Tap("extraLifeButton");
    WaitForWindow(kStoreScreen);
    Snapshot("StoreScreen");
    EXPECT_FALSE(ui.Shows("500 БИЛЕТОВ"));

    Buy("1 ЖИЗНЬ");
    Settle();
    // 30 gems less the 4 that one life costs.
    EXPECT_EQ(ui.Text("gemsText"), "26");
    ui.Tap("StoreScreen/Back");
    // The same button now finds the life just bought and spends it, so the balance goes from 0 to
    // 1 and back to 0 by the end.
    ui.Tap("extraLifeButton");
    FinishRun();
    EXPECT_EQ(Balance(kExtraLifeCode), 0);
}

}  // namespace
}  // namespace zelto
