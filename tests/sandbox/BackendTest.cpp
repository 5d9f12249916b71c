/*
 * Drives the sandbox backend with the requests a client sends: sign-in, purchases, messages, time
 * bonus and tournaments. The fixture signs in one player, and its helpers wrap the common events;
 * most refusals arrive as "errors" in the reply, while tests that care about the HTTP status send
 * the raw request. Time moves by advancing the server's clock, and balances are checked on the
 * server as well as in replies. A new player owns 60 tokens, 30 gems and 100 tickets, which many
 * of the expected numbers build on.
 */
#include <climits>

#include "sandbox/SandboxTest.h"

namespace sandbox {
namespace {

class BackendTest : public SandboxTest {
protected:
    BackendTest() { Authenticate(ann); }

    int Balance(const std::string& currency) const { return server->Balance(ann.id, currency); }
    Json Buy(const std::string& item) const { return Event("PURCHASE_INTERNAL_4", {{"ITEM_REF", item}}); }
    // Takes the waiting messages along: a second poll does not return them again.
    Json Poll() const { return Backend("messages", {})["scriptData"]["messages"]; }
    Json Tournament(const std::string& key, const std::string& ref, int score = 0) const {
        return Event(key, {{"TOURNAMENT_REF", ref}, {"SCORE", score}});
    }
    // Tells a refusal that the backend expresses in the body; it says nothing about the HTTP
    // status.
    static bool Failed(const Json& reply) { return reply.contains("errors"); }
};

TEST_F(BackendTest, RegisteringNeedsAPassedTokenCheckOnTheSameSession) {
    // Forgets the player record, while the token stays valid, so that the sign-in meets somebody
    // it does not know.
    server->Remove("players", "");
    const Json registration = {{"userName", ann.id}, {"displayName", "ann"}, {"scriptData", {{"AVATAR_URL", ""}}}};
    // Pairs one player's id with another's token. The check fails, and so registering on this
    // session is refused.
    const Json impostor = Authenticate({.id = ann.id, .token = server->CreateUser("bob").token});
    EXPECT_NE(impostor["scriptData"]["API_AUTHENTICATION_RESPONSE"]["status"], "ok");
    EXPECT_TRUE(Failed(Backend("register", registration)));

    // The token check passes although the player is unknown. Both facts are in the reply: the
    // status is ok, and the error asks for a registration, which this session may now do.
    const Json unknown = Authenticate(ann);
    EXPECT_EQ(unknown["scriptData"]["API_AUTHENTICATION_RESPONSE"]["status"], "ok");
    EXPECT_EQ(unknown["errors"]["DETAILS"], "UNRECOGNISED");
    EXPECT_EQ(Backend("register", registration)["scriptData"]["initialCredits"].size(), 3);
    Buy("shopPurchase_010");
    // The 60 initial tokens and the 50 of the pack. The purchase lands in the player's wallet
    // without another sign-in.
    EXPECT_EQ(Balance(kTokens), 110) << "the session is signed in";
    EXPECT_FALSE(Failed(Authenticate(ann)));
}

TEST_F(BackendTest, AGuestsStateBelongsToTheSession) {
    const auto tokens = [&] { return Event("GET_CONFIGS_AND_INFOS_4")["userInfos"]["currencyInfos"][kTokens]; };
    session = "the-first-guest-session";
    // The helper buys under whatever session is set, here a guest's. The pack raises 60 tokens to
    // 110 there, and the next guest starts at 60 again.
    Buy("shopPurchase_010");
    EXPECT_EQ(tokens(), 110);
    // Guests cannot enter tournaments.
    EXPECT_TRUE(Failed(Tournament("PLAY_TOURNAMENT", "sky-cup-1")));
    session = "the-second-guest-session";
    EXPECT_EQ(tokens(), 60);
}

TEST_F(BackendTest, MalformedRequestsAreRefused) {
    // The last body nests a hundred thousand arrays, which has to end in a plain refusal and not
    // exhaust the parser's stack.
    for (const std::string& body :
         std::vector<std::string>{"", "[]", "{}", R"({"session": "short", "eventKey": "MSG_TEST"})",
                                  R"({"session": 5})", std::string(100'000, '[')}) {
        EXPECT_EQ(Send("POST", "/backend/event", body).status, 400) << body.substr(0, 50);
    }
    EXPECT_TRUE(Failed(Event("NO_SUCH_EVENT")));
    EXPECT_TRUE(Failed(Event("PURCHASE_INTERNAL_4", {{"ITEM_REF", 10}})));
    // 1e30 is a valid JSON number but far outside the range of an int, so it must be refused
    // before it is converted.
    EXPECT_TRUE(Failed(Event("SEND_PRACTICE_SCORE", {{"TOURNAMENT_REF", "sky-cup-1"}, {"SCORE", 1e30}})));
}

TEST_F(BackendTest, BoardNamesFollowTheRulesOfHandles) {
    const auto rename = [&](const std::string& name) {
        return Event("UPDATE_PLAYER_PROFILE_INFOS", {{"DISPLAY_NAME", name}, {"AVATAR_URL", ""}});
    };
    // The board lists a player's name beside a score, so one has to exist before the name can be
    // read back.
    Tournament("PLAY_TOURNAMENT", "sky-cup-1");
    Tournament("SEND_TOURNAMENT_SCORE", "sky-cup-1", 4000);
    // Two characters are too few and 31 too many. The name with a zero byte gives its length, 4,
    // because the string would otherwise end before that byte. The others hold an escape sequence,
    // a character that reverses the writing direction, markup, a space and a letter outside ASCII.
    for (const std::string& name :
         {std::string("an"), std::string(31, 'a'), std::string("ann\0", 4), std::string("ann\x1b[1m"),
          std::string("ann\u202e"), std::string("<b>ann</b>"), std::string("ann bob"), std::string("éann")}) {
        EXPECT_TRUE(Failed(rename(name))) << name;
    }
    EXPECT_FALSE(Failed(rename("Ann.B-2_")));
    EXPECT_EQ(Tournament("GET_TOURNAMENT_LEADERBOARD", "sky-cup-1")["playerEntry"]["userName"], "Ann.B-2_");

    server->Remove("players", "");
    Authenticate(ann);
    // Registering applies the same rules, so a name refused on renaming cannot come in this way.
    EXPECT_TRUE(Failed(Backend("register", {{"userName", ann.id}, {"displayName", "ann\u202e"}})));
}

TEST_F(BackendTest, AMessageArrivesOnceAndStaysInTheHistory) {
    Event("MSG_TEST", {{"MSG_TEXT", "first"}});
    EXPECT_EQ(Poll(), Json::parse(R"([{"msgType": "simple", "sender": "Zelto", "body": "first"}])"));
    server->PushMessage(ann.id, "Bob", "second");
    const Json history = Event("GET_MESSAGES_HISTORY")["messages"];
    // Two messages were there before the test's own.
    ASSERT_EQ(history.size(), 4);
    EXPECT_EQ(history[2]["body"], "first");
    EXPECT_EQ(history[3]["body"], "second");
    // The second message was never polled, but reading the history counts as delivery.
    EXPECT_TRUE(Poll().empty());
}

TEST_F(BackendTest, PurchasesDebitAndCreditOrDoNeither) {
    // Costs 10 of the 30 gems, which is why 20 are left below.
    EXPECT_EQ(Buy("shopPurchase_021")["userInfos"]["currencyInfos"][kLives], 8);
    EXPECT_EQ(Get("/api" + ann.href).Body()["extra_lives"], 8);
    // The box, for one, costs 500 tickets and a new player has 100. After the refusals both
    // balances are as they were.
    for (const char* item : {"shopPurchase_022", "shopPurchase_015", "none"}) EXPECT_TRUE(Failed(Buy(item))) << item;
    EXPECT_EQ(Balance(kGems), 20);
    EXPECT_EQ(Balance(kLives), 8);
}

TEST_F(BackendTest, AnEventWithARequestIdIsCarriedOutOncePerPlayer) {
    const Json pack = {{"ITEM_REF", "shopPurchase_010"}};
    const Json first = Event("PURCHASE_INTERNAL_4", pack, "press-1");
    // The repeat gets the same reply and books nothing: the pack's 50 tokens and its price of 5
    // gems show up once.
    EXPECT_EQ(Event("PURCHASE_INTERNAL_4", pack, "press-1"), first);
    EXPECT_EQ(Balance(kTokens), 110);
    EXPECT_EQ(Balance(kGems), 25);

    server->SetBalance(ann.id, kGems, 0);
    const Json refused = Event("PURCHASE_INTERNAL_4", pack, "press-2");
    ASSERT_TRUE(Failed(refused));
    // The purchase would be affordable now, yet the id is bound to its first answer. Trying again
    // takes a new id.
    server->SetBalance(ann.id, kGems, 20);
    EXPECT_EQ(Event("PURCHASE_INTERNAL_4", pack, "press-2"), refused) << "a refusal is the answer to its repeats";
    EXPECT_EQ(Balance(kGems), 20);

    Event("PURCHASE_INTERNAL_4", pack);
    Event("PURCHASE_INTERNAL_4", pack);
    // Two more packs: 110 + 2 * 50.
    EXPECT_EQ(Balance(kTokens), 210) << "without an id every request counts";

    const Json repeat = Event("PURCHASE_INTERNAL_4", pack, "press-1");
    // What was bought comes from the first answer, the wallet from the present.
    EXPECT_EQ(repeat["purchasedItem"], first["purchasedItem"]);
    EXPECT_EQ(repeat["userInfos"]["currencyInfos"][kTokens], 210) << "a repeat shows the wallet as it is now";
    EXPECT_EQ(repeat["userInfos"]["currencyInfos"][kGems], 10);
    EXPECT_EQ(Balance(kTokens), 210);

    session = "a-guest-session-of-this-test";
    // The id is known for the player, not for this guest, so the purchase is carried out on the
    // guest's own 60 tokens.
    EXPECT_EQ(Event("PURCHASE_INTERNAL_4", pack, "press-1")["userInfos"]["currencyInfos"][kTokens], 110);
    EXPECT_EQ(Backend("event", {{"eventKey", "MSG_TEST"}, {"requestId", 7}})["errors"]["DETAILS"],
              "requestId must be a text");
}

TEST_F(BackendTest, AnExpiredSessionIsRefusedUntilItSignsInAgain) {
    // Sends the raw request to see the HTTP status.
    const auto buy = [&] {
        return Send("POST", "/backend/event",
                    Json({{"session", session},
                          {"eventKey", "PURCHASE_INTERNAL_4"},
                          {"attributes", {{"ITEM_REF", "shopPurchase_010"}}}})
                        .dump());
    };
    // The fault strikes once and signs out the session that runs into it. The same purchase from
    // another session goes through later on.
    server->Inject({.pattern = "PURCHASE_INTERNAL_4", .kind = Fault::Kind::Expire});
    EXPECT_EQ(buy().status, 401);
    EXPECT_EQ(buy().status, 401) << "the session stays signed out";
    EXPECT_EQ(Send("POST", "/backend/messages", Json({{"session", session}}).dump()).status, 401);
    // Keeps the lapsed session aside, so that it can be tried again after the other one.
    const std::string other = std::exchange(session, "another-session-of-this-test");
    EXPECT_EQ(buy().status, 200) << "only that session lapsed";
    session = other;
    EXPECT_EQ(Balance(kGems), 30) << "nothing was carried out for the expired one";

    Authenticate({.id = ann.id, .token = server->CreateUser("bob").token});
    EXPECT_EQ(buy().status, 401) << "a sign-in that did not pass";
    Authenticate(ann);
    EXPECT_EQ(buy().status, 200);
    // One pack at 5 gems: of this player's purchases, just the last was carried out.
    EXPECT_EQ(Balance(kGems), 25);
}

TEST_F(BackendTest, ARequestIdBelongsToOneEventAndIsForgottenAfterTwoDays) {
    const Json pack = {{"ITEM_REF", "shopPurchase_010"}};
    Event("PURCHASE_INTERNAL_4", pack, "press-1");
    // The same id with another item, and with another event. Both are conflicts and not repeats,
    // so they must neither run nor receive the first answer.
    for (const Json& other :
         {Json{{"eventKey", "PURCHASE_INTERNAL_4"}, {"attributes", {{"ITEM_REF", "shopPurchase_011"}}}},
          Json{{"eventKey", "CLAIM_TIME_BONUS_5"}, {"attributes", Json::object()}}}) {
        // A copy, because the cases of the list are const.
        Json body = other;
        body.update({{"session", session}, {"requestId", "press-1"}});
        const Response reused = Send("POST", "/backend/event", body.dump());
        EXPECT_EQ(reused.status, 422) << other;
        EXPECT_EQ(reused.Body()["errors"]["DETAILS"], "the request id was used for another request");
    }
    EXPECT_EQ(Balance(kTokens), 110);
    EXPECT_EQ(Balance(kGems), 25);

    // At 47 hours the id is still known. Two hours later it is 49 hours old and forgotten, so the
    // repeat in between did not extend its life.
    server->Advance(47h);
    Event("PURCHASE_INTERNAL_4", pack, "press-1");
    EXPECT_EQ(Balance(kTokens), 110);
    server->Advance(2h);
    Event("PURCHASE_INTERNAL_4", pack, "press-1");
    EXPECT_EQ(Balance(kTokens), 160) << "after two days the id is new again";
}

TEST_F(BackendTest, BoxesHoldPrizesOfTheMissionsReached) {
    // Exactly the price of ten boxes, which is why the balance ends at 0.
    server->SetBalance(ann.id, kTickets, 10 * 500);
    std::map<std::string, int> drawn, held;
    Json reply;
    for (int box = 0; box < 10; ++box) {
        reply = Buy("shopPurchase_015");
        for (const Json& prize : reply["purchasedItem"]["boxPrizes"]) ++drawn[prize["prizeRef"]];
    }
    // The last reply holds the inventory after all ten boxes. Its amounts must match what the
    // boxes announced one by one, prize by prize.
    for (const Json& prize : reply["userInfos"]["userInventoryInfos"]["prizes"]) held[prize["item"]] = prize["amount"];
    EXPECT_EQ(held, drawn);
    EXPECT_GT(held.size(), 3);
    // These prizes belong to missions a new player has not reached.
    EXPECT_FALSE(held.contains("prize_planet") || held.contains("prize_saucer") || held.contains("prize_robot"));
    EXPECT_EQ(Balance(kTickets), 0);
}

TEST_F(BackendTest, TheTimeBonusWaitsForItsCooldownAndForRoomInTheWallet) {
    // The bonus is 20 tokens, on top of 60.
    EXPECT_EQ(Event("CLAIM_TIME_BONUS_5")["userInfos"]["currencyInfos"][kTokens], 80);
    server->Advance(10min);
    EXPECT_TRUE(Failed(Event("CLAIM_TIME_BONUS_5")));
    // The elapsed time is given in minutes.
    EXPECT_NEAR(Event("GET_CONFIGS_AND_INFOS_4")["bonusTimerConfigInfos"]["bonusTimerElapsed"], 10, 5);
    server->Advance(50min);
    // An hour has passed, so the cooldown is over and the wallet alone decides. At 120 tokens the
    // claim is refused; at 119 it is paid in full, even though that ends above 120.
    server->SetBalance(ann.id, kTokens, 120);
    EXPECT_TRUE(Failed(Event("CLAIM_TIME_BONUS_5")));
    server->SetBalance(ann.id, kTokens, 119);
    Event("CLAIM_TIME_BONUS_5");
    EXPECT_EQ(Balance(kTokens), 139);
}

TEST_F(BackendTest, ATournamentScoreNeedsAnEntryAndCountsAsBestOrAsSum) {
    struct Case {
        const char* ref;
        int high, low, total;
    };
    for (const auto& [ref, high, low, total] :
         {Case{"sky-cup-1", 4000, 3000, 4000}, Case{"brick-marathon-1", 12'000, 10'000, 22'000}}) {
        // Practice needs no entry. It tells which tier a score would reach, -1 for none, and
        // leaves the board untouched.
        EXPECT_EQ(Tournament("SEND_PRACTICE_SCORE", ref, 0)["tier"], -1);
        EXPECT_EQ(Tournament("SEND_PRACTICE_SCORE", ref, high)["tier"], 0);
        EXPECT_TRUE(Failed(Tournament("SEND_TOURNAMENT_SCORE", ref, high)));
        EXPECT_TRUE(Tournament("GET_TOURNAMENT_LEADERBOARD", ref)["playerEntry"].empty());
        // The higher score comes first, so a best-of tournament must keep it when the lower one
        // follows: 4000 stays 4000. The marathon adds up: 12000 + 10000 = 22000.
        for (const int score : {high, low}) {
            Tournament("PLAY_TOURNAMENT", ref);
            EXPECT_EQ(Tournament("SEND_TOURNAMENT_SCORE", ref, score)["tier"], 0);
        }
        // Both entries have had their score.
        EXPECT_TRUE(Failed(Tournament("SEND_TOURNAMENT_SCORE", ref, high)));
        const Json board = Tournament("GET_TOURNAMENT_LEADERBOARD", ref);
        EXPECT_EQ(board["playerEntry"]["rank"], 1);
        EXPECT_EQ(board["leaderboard"]["1"]["score"], total);
    }
}

TEST_F(BackendTest, AScoreNoRunCanMakeIsRefusedAndLeavesTheEntryOpen) {
    Tournament("PLAY_TOURNAMENT", "sky-cup-1");
    // 4501 is one above the limit. The single entry paid for above still takes 4500 afterwards, so
    // the refusals left it open.
    for (const int score : {-1, -1'000'000'000, 4501, INT_MAX}) {
        EXPECT_TRUE(Failed(Tournament("SEND_TOURNAMENT_SCORE", "sky-cup-1", score))) << score;
        EXPECT_TRUE(Failed(Tournament("SEND_PRACTICE_SCORE", "sky-cup-1", score))) << score;
    }
    EXPECT_TRUE(Tournament("GET_TOURNAMENT_LEADERBOARD", "sky-cup-1")["playerEntry"].empty());
    EXPECT_FALSE(Failed(Tournament("SEND_TOURNAMENT_SCORE", "sky-cup-1", 4500)));
}

TEST_F(BackendTest, EachPaidEntryTakesOneScoreInAnyOrder) {
    const auto score = [&](const std::string& ref, int value, const std::string& requestId) {
        return Event("SEND_TOURNAMENT_SCORE", {{"TOURNAMENT_REF", ref}, {"SCORE", value}}, requestId);
    };
    const auto own = [&](const std::string& ref) {
        // Gives 0 while the player has no entry on the board.
        return Tournament("GET_TOURNAMENT_LEADERBOARD", ref)["playerEntry"].value("score", 0);
    };
    // Just enough for two marathon entries at 25 tickets each; the cup takes no tickets.
    server->SetBalance(ann.id, kTickets, 50);
    for (const char* ref : {"brick-marathon-1", "sky-cup-1", "brick-marathon-1"})
        ASSERT_FALSE(Failed(Tournament("PLAY_TOURNAMENT", ref))) << ref;

    const Json first = score("brick-marathon-1", 55, "run-1");
    EXPECT_FALSE(Failed(first));
    EXPECT_FALSE(Failed(score("sky-cup-1", 300, "run-2")));
    // Returns the first answer and adds nothing. The same score under the id "run-3" is another
    // run and does count, so the sum is 55 + 55 = 110.
    EXPECT_EQ(score("brick-marathon-1", 55, "run-1"), first);
    EXPECT_FALSE(Failed(score("brick-marathon-1", 55, "run-3"))) << "an equal score of another run counts";
    EXPECT_TRUE(Failed(score("brick-marathon-1", 55, "run-4")));
    EXPECT_TRUE(Failed(score("sky-cup-1", 300, "run-5")));
    EXPECT_EQ(own("brick-marathon-1"), 110);
    EXPECT_EQ(own("sky-cup-1"), 300);
    EXPECT_EQ(Balance(kTickets), 0);
}

TEST_F(BackendTest, AScoreTakesTheTournamentEntryItNames) {
    // True means that the score was refused.
    const auto score = [&](const std::string& entry, const std::string& id) {
        return Failed(Event("SEND_TOURNAMENT_SCORE",
                            {{"TOURNAMENT_REF", "sky-cup-1"}, {"SCORE", 300}, {"ENTRY_REQUEST_ID", entry}}, id));
    };
    for (const char* id : {"entry-1", "entry-2"})
        ASSERT_FALSE(Failed(Event("PLAY_TOURNAMENT", {{"TOURNAMENT_REF", "sky-cup-1"}}, id)));
    EXPECT_FALSE(score("entry-2", "run-2"));
    EXPECT_TRUE(score("entry-2", "run-3")) << "its entry is used, though another is open";
    EXPECT_TRUE(score("entry-3", "run-4")) << "no such entry";
    // The older entry is still open: neither the score for the newer one nor the two refusals used
    // it.
    EXPECT_FALSE(score("entry-1", "run-1"));
}

TEST_F(BackendTest, AnEntryOfSeveralCostsIsPaidWholeOrNotAtAll) {
    // One ticket short of the price. The tokens that are also due must stay untouched at 60.
    server->SetBalance(ann.id, kTickets, 24);
    EXPECT_TRUE(Failed(Tournament("PLAY_TOURNAMENT", "brick-marathon-1")));
    EXPECT_EQ(Balance(kTokens), 60);
}

TEST_F(BackendTest, AnEndedTournamentPaysItsTiersOnce) {
    Tournament("PLAY_TOURNAMENT", "sky-cup-1");
    server->Advance(30h);
    EXPECT_TRUE(Failed(Tournament("PLAY_TOURNAMENT", "sky-cup-1")));
    // New entries are closed by now, but a run paid for in time may still hand in its score.
    EXPECT_EQ(Tournament("SEND_TOURNAMENT_SCORE", "sky-cup-1", 4000)["tier"], 0);
    server->Advance(1h);
    // The second step would reveal a payment made twice. Gems rise by 25 once, with a single
    // message, and the next cup takes the first place in the list.
    server->Advance(1h);
    EXPECT_EQ(Balance(kGems), 30 + 25);
    EXPECT_EQ(Poll().size(), 1);
    EXPECT_EQ(Event("GET_TOURNAMENTS_AND_BANNERS")["activeTournaments"][0]["tournamentRef"], "sky-cup-2");
}

}  // namespace
}  // namespace sandbox
