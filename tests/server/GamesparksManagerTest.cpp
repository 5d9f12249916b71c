/*
 * Checks how game actions become backend requests and what is done with the replies: sign-in and
 * registration, event bodies, refusals, expired sessions and polled messages. Most tests queue an
 * answer or inject a fault, call the manager, and then read the request that the sandbox recorded
 * or the callbacks that ran. Player state found in a reply is passed on to the configuration
 * updater, where the tests read it through `documents`. The fixture supplies fixed configuration
 * versions so that whole bodies can be compared as text.
 */
#include "server/backend/GamesparksManager.h"

#include <set>

#include "platform/core/Settings.h"
#include "server/ServerReports.h"
#include "server/UserData.h"
#include "server/backend/BackendClient.h"
#include "server/backend/ConfigVersions.h"
#include "server/backend/GamesparksConfigUpdater.h"
#include "support/server/BadReplies.h"
#include "support/server/SandboxTest.h"

namespace zelto {
namespace {

using testing::ElementsAre;

// Ends where the errors begin, so a test can append the exact errors or expect the bare prefix
// when several replies differ.
constexpr const char* kErrorLine = "[GamesparksManager]: response with errors: ";

class GamesparksManagerTest : public SandboxTest {
protected:
    // Fixed numbers in place of the real versions; the 7 turns up as CONFIG_VERSION_AB in the
    // registration body.
    struct Versions : ConfigVersions {
        int InitialBalance() const override { return 7; }
        int CurrencyExchange() const override { return 8; }
    };

    GamesparksManagerTest() { Provide<ConfigVersions>(std::make_unique<Versions>()); }

    /// Which of the two actions were called.
    std::string Authenticate() {
        // Both callbacks append, so a single word in the answer shows that exactly one of them
        // ran, and ran once. Capturing the local by reference holds because the call is awaited
        // before the return.
        std::string outcome;
        Await(backend.AuthenticateUser(
            "u1", "ann", "face.png", "TOKEN", [&] { outcome += "success"; }, [&] { outcome += "failure"; }));
        return outcome;
    }

    /// The newest body sent to `word`, without its session.
    std::string Body(const std::string& word) {
        Json body = Json::Parse(LastRequest("/backend/" + word).body);
        // The session differs from one sign-in to the next, so it is removed before the body is
        // compared with fixed text.
        body.Remove("session");
        return body.Dump();
    }

    /// The event's key, "@" and its request id if it has one, and its attributes.
    std::string Sent(Task<GSDataResponse> event) {
        // The event has to finish first, as the newest recorded request is taken to be its own. A
        // tournament entry with id "r" then reads as "PLAY_TOURNAMENT@r {...}", and an event
        // without an id has no "@".
        Await(event);
        const Json body = Json::Parse(Body("event"));
        const std::string requestId = body["requestId"].HasValue() ? "@" + body["requestId"].AsString() : "";
        return body["eventKey"].AsString() + requestId + " " + body["attributes"].Dump();
    }

    // The status is spliced into the text unescaped, so it has to be a plain word. Without details
    // the reply has no "errors" key at all.
    static std::string AuthenticationReply(const std::string& status, const std::string& details = "") {
        Json reply = Json::Parse(R"({"scriptData": {"API_AUTHENTICATION_RESPONSE": {"status": ")" + status + "\"}}}");
        if (!details.empty()) reply.Set("errors", Json::Object({{"DETAILS", details}}));
        return reply.Dump();
    }

    GamesparksManager& backend = GamesparksManager::I();
    GamesparksConfigUpdater& documents = GamesparksConfigUpdater::I();
};

TEST_F(GamesparksManagerTest, AnUnknownUserIsRegistered) {
    std::vector<std::string> credits;
    Service<ServerReports>().initialCurrencyReceived.Subscribe(this, [&](const std::string& currency, int amount) {
        credits.push_back(currency + " " + std::to_string(amount));
    });
    // Status "ok" together with the detail "UNRECOGNISED" is the pair that leads on to a
    // registration.
    AnswerNext("/backend/authenticate", AuthenticationReply("ok", "UNRECOGNISED"));
    AnswerNext("/backend/register", R"({"scriptData": {"initialCredits": [
        {"currency": "SOFT_CURRENCY_1", "amount": 50}, {"currency": "hard_currency_1", "amount": 3}]}})");

    EXPECT_EQ(Authenticate(), "success");
    EXPECT_EQ(Body("authenticate"), R"({"userName":"u1","password":"u1","scriptData":{"TOKEN":"TOKEN"}})");
    EXPECT_EQ(Body("register"), R"({"userName":"u1","password":"u1","displayName":"ann",)"
                                R"("scriptData":{"CONFIG_VERSION_AB":7,"AVATAR_URL":"face.png"}})");
    // The credits are reported by currency name, and the code is matched whatever its case:
    // "SOFT_CURRENCY_1" becomes "token".
    EXPECT_THAT(credits, ElementsAre("token 50", "gem 3"));
}

TEST_F(GamesparksManagerTest, EveryOtherOutcomeOfASignInIsOneFailure) {
    // Each reply misses part of the pair that leads to a registration: the details are absent,
    // they are in lower case, or the status is not "ok".
    for (const std::string& reply : {AuthenticationReply("OK"), AuthenticationReply("ok", "unrecognised"),
                                     AuthenticationReply("no", "UNRECOGNISED")}) {
        AnswerNext("/backend/authenticate", reply);
        EXPECT_EQ(Authenticate(), "failure") << reply;
    }
    for (const sandbox::Fault& fault : BadReplies("/backend/authenticate")) {
        server.Inject(fault);
        EXPECT_EQ(Authenticate(), "failure") << fault.body;
        server.ClearFaults();
    }
    // None of the failures above may create an account, or a passing fault would register a player
    // anew.
    EXPECT_EQ(server.Count("/backend/register"), 0);

    // Here the sign-in does lead to a registration, and the refusal of that one is told as the
    // same single failure.
    AnswerNext("/backend/authenticate", AuthenticationReply("ok", "UNRECOGNISED"));
    AnswerNext("/backend/register", R"({"errors": {"DETAILS": "TAKEN"}})");
    EXPECT_EQ(Authenticate(), "failure");
}

TEST_F(GamesparksManagerTest, EventsCarryTheirKeysAndAttributes) {
    // One standing answer serves all the events below, since these checks look at what is sent and
    // not at what comes back. The comparison is of text, so it also pins the order of the
    // attributes.
    server.Inject({.pattern = "/backend/event",
                   .times = sandbox::Fault::kAlways,
                   .status = 200,
                   .body = R"({"scriptData": {}})"});
    EXPECT_EQ(Sent(backend.UpdatePlayerProfileInfos("n", "a")),
              R"(UPDATE_PLAYER_PROFILE_INFOS {"DISPLAY_NAME":"n","AVATAR_URL":"a"})");
    EXPECT_EQ(Sent(backend.GetConfigsAndInfosM4(1, 2, 3, 4)),
              R"(GET_CONFIGS_AND_INFOS_4 {"BONUS_TIMER_VERSION_AB":1,"MISSION_VERSION_AB":2,)"
              R"("SHOP_VERSION_AB":3,"PERK_VERSION_AB":4})");
    // The first two numbers are the mission and the perk version, and 3 to 6 are the collectables
    // by rarity. The empty entry id is left out of the attributes, while "r" goes beside the event
    // key.
    EXPECT_EQ(Sent(backend.SendScoreM4(1, 2, "s", 12, 3, 4, 5, 6, "", "r")),
              R"(SEND_SCORE_4@r {"SCORE":12,"STAGE_REF":"s","MISSION_VERSION_AB":1,"COLLECTABLES":)"
              R"({"NbrOfCommon":3,"NbrOfRare":4,"NbrOfEpic":5,"NbrOfLegendary":6},"PERK_VERSION_AB":2})");
    // A score names its run's entry after the attributes that every backend reads.
    EXPECT_EQ(Sent(backend.SendScoreM4(1, 2, "s", 12, 3, 4, 5, 6, "e", "r")),
              R"(SEND_SCORE_4@r {"SCORE":12,"STAGE_REF":"s","MISSION_VERSION_AB":1,"COLLECTABLES":)"
              R"({"NbrOfCommon":3,"NbrOfRare":4,"NbrOfEpic":5,"NbrOfLegendary":6},"PERK_VERSION_AB":2,)"
              R"("ENTRY_REQUEST_ID":"e"})");
    EXPECT_EQ(Sent(backend.PlayArcadeGameM4(1, "s", 2, "r")),
              R"(PLAY_ARCADE_GAME_4@r {"STAGE_REF":"s","MISSION_VERSION_AB":1,"BET_TIER":2})");
    // Events that only read, such as this one, carry no request id; those that spend, claim or
    // send a score do.
    EXPECT_EQ(Sent(backend.GetLeaderboard("s")), R"(GET_LEADERBOARD_4 {"STAGE_REF":"s"})");
    EXPECT_EQ(Sent(backend.GetTournamentLeaderboard("t")), R"(GET_TOURNAMENT_LEADERBOARD {"TOURNAMENT_REF":"t"})");
    EXPECT_EQ(Sent(backend.ClaimTimeBonusM5(1, 2, "r")),
              R"(CLAIM_TIME_BONUS_5@r {"CONFIG_VERSION_AB":1,"MISSION_VERSION_AB":2})");
    EXPECT_EQ(Sent(backend.PurchaseInternalM4("i", 1, 8, "r")),
              R"(PURCHASE_INTERNAL_4@r {"MISSION_VERSION_AB":1,"CONFIG_VERSION_AB":8,"ITEM_REF":"i"})");
    EXPECT_EQ(Sent(backend.GetMessagesHistory()), "GET_MESSAGES_HISTORY {}");
    EXPECT_EQ(Sent(backend.GetTournamentsAndBanners()), "GET_TOURNAMENTS_AND_BANNERS {}");
    EXPECT_EQ(Sent(backend.PlayTournament("t", 1, "r")),
              R"(PLAY_TOURNAMENT@r {"TOURNAMENT_REF":"t","MISSION_VERSION_AB":1})");
    EXPECT_EQ(Sent(backend.SendTournamentScore("t", 9, 1, "e", "r")),
              R"(SEND_TOURNAMENT_SCORE@r {"TOURNAMENT_REF":"t","SCORE":9,"MISSION_VERSION_AB":1,)"
              R"("ENTRY_REQUEST_ID":"e"})");
    EXPECT_EQ(Sent(backend.SendPracticeScore("t", 9, 1, "r")),
              R"(SEND_PRACTICE_SCORE@r {"TOURNAMENT_REF":"t","SCORE":9,"MISSION_VERSION_AB":1})");
    EXPECT_EQ(Sent(backend.SendTestMessageToSelf("hi")), R"(MSG_TEST {"MSG_TEXT":"hi"})");
}

TEST_F(GamesparksManagerTest, ARequestIdGoesBesideTheEventKeyUnlessItIsEmpty) {
    AnswerNext("/backend/event", R"({"scriptData": {}})");
    Await(backend.PlayTournament("t", 1, "press-1"));
    EXPECT_EQ(Body("event"), R"({"eventKey":"PLAY_TOURNAMENT","requestId":"press-1",)"
                             R"("attributes":{"TOURNAMENT_REF":"t","MISSION_VERSION_AB":1}})");
    // With an empty id the field is left out altogether instead of being sent empty.
    AnswerNext("/backend/event", R"({"scriptData": {}})");
    EXPECT_EQ(Sent(backend.PlayTournament("t", 1, "")),
              R"(PLAY_TOURNAMENT {"TOURNAMENT_REF":"t","MISSION_VERSION_AB":1})");

    const std::string id = NewRequestId();
    EXPECT_EQ(id.size(), 36);
    // Two calls in a row have to differ, as the backend takes a second request under a known id
    // for a repeat.
    EXPECT_NE(NewRequestId(), id);
}

TEST_F(GamesparksManagerTest, ARefusedEntryStillPublishesThePlayerState) {
    ExpectError(std::string(kErrorLine) + R"({"DETAILS":"poor"})");
    AnswerNext("PLAY_ARCADE_GAME_4",
               R"({"errors": {"DETAILS": "poor"}, "scriptData": {"x": 1, "userInfos": {"a": 2}}})");
    const GSDataResponse response = Await(backend.PlayArcadeGameM4(0, "s", 1, "r"));
    EXPECT_FALSE(response.success);
    // The reply is handed over without its wrapper: `json` is the content of "scriptData", and
    // `errorsJson` that of "errors".
    EXPECT_EQ(response.json, R"({"x":1,"userInfos":{"a":2}})");
    EXPECT_EQ(response.errorsJson, R"({"DETAILS":"poor"})");
    // Just "userInfos" is taken into the user data; the "x" beside it is not. A refusal can carry
    // newer balances, so it is published like a success.
    EXPECT_EQ(documents.UserDataJson(), R"({"userInfos":{"a":2}})");

    // An order above that of the events sent so far makes this the newest state, so it is passed
    // over for its shape, a number where an object belongs, and not for its age.
    backend.TryUpdateUserInfosFromResponse(R"({"userInfos": 5})", backend.EventsSent() + 1);
    EXPECT_EQ(documents.UserDataJson(), R"({"userInfos":{"a":2}})");
}

TEST_F(GamesparksManagerTest, OnlyASuccessfulPurchaseIsAnnouncedAndItNeedsNoCaller) {
    ExpectError(kErrorLine);
    std::vector<std::string> purchases;
    backend.onPurchaseSuccess.Subscribe(this, [&](const GSDataResponse& reply) { purchases.push_back(reply.json); });
    for (const sandbox::Fault& fault : BadReplies("PURCHASE_INTERNAL_4")) {
        server.Inject(fault);
        EXPECT_FALSE(Await(backend.PurchaseInternalM4("i", 0, 0, NewRequestId())).success) << fault.body;
        server.ClearFaults();
    }
    AnswerNext("PURCHASE_INTERNAL_4", R"({"scriptData": {"purchasedItem": 1}})");
    // The returned task is dropped at once. The purchase has to run to its end all the same, and
    // the subscriber still hears of it.
    backend.PurchaseInternalM4("i", 0, 0, NewRequestId());
    Settle();
    EXPECT_THAT(purchases, ElementsAre(R"({"purchasedItem":1})"));
}

TEST_F(GamesparksManagerTest, EventsThatFindTheSignInExpiredSignInAgainOnceAndGoAgainUnderTheirIds) {
    ExpectError(kErrorLine);
    const sandbox::Account account = SignIn();
    server.SetBalance(account.id, "hard_currency_1", 30);
    // Clears the sign-in made above from the record, so the count below covers just the one that
    // the lapse causes.
    server.ForgetRequests();
    server.Inject({.pattern = "PURCHASE_INTERNAL_4", .kind = sandbox::Fault::Kind::Expire});
    // Both are started before either is awaited, so both are sent on the session that has lapsed.
    const Task<GSDataResponse> first = backend.PurchaseInternalM4("shopPurchase_010", 0, 0, "first");
    const Task<GSDataResponse> second = backend.PurchaseInternalM4("shopPurchase_010", 0, 0, "second");
    EXPECT_TRUE(Await(first).success);
    EXPECT_TRUE(Await(second).success);
    EXPECT_EQ(server.Count("/backend/authenticate"), 1) << "one sign-in for both";
    // 30 gems less two purchases of 5 leaves 20. A purchase carried out on both of its sends would
    // leave less.
    EXPECT_EQ(server.Balance(account.id, "hard_currency_1"), 20) << "each carried out once";
    // A multiset keeps repeats: two ids sent twice each count as 4, where a set would count 2.
    std::multiset<std::string> ids;
    for (const sandbox::Request& request : server.Requests("PURCHASE_INTERNAL_4"))
        ids.insert(Json::Parse(request.body)["requestId"].AsString());
    EXPECT_EQ(ids.count("first") + ids.count("second"), 4u) << "each sent again under its own id";

    // A sign-in that does not pass leaves the outcome unknown, and says nothing of the status.
    server.Inject({.pattern = "PURCHASE_INTERNAL_4", .kind = sandbox::Fault::Kind::Expire});
    server.Inject({.pattern = "/backend/authenticate", .status = 503});
    const GSDataResponse unknown = Await(backend.PurchaseInternalM4("shopPurchase_010", 0, 0, "third"));
    EXPECT_FALSE(unknown.success);
    // A false `answered` keeps this apart from a refusal: the 503 came from the sign-in and tells
    // nothing about the purchase.
    EXPECT_FALSE(unknown.answered);
    EXPECT_EQ(server.Balance(account.id, "hard_currency_1"), 20);
}

TEST_F(GamesparksManagerTest, APollThatFindsTheSignInExpiredSignsInAgainAndPollsOn) {
    const sandbox::Account account = SignIn();
    // Lets the first poll pass, so that messages the sandbox has waiting are part of the count
    // taken next.
    RunFor(BackendClient::kPollSeconds + 1);
    const int unread = UserData::I().NewMessages(), signIns = server.Count("/backend/authenticate");
    server.Inject({.pattern = "/backend/messages", .kind = sandbox::Fault::Kind::Expire});
    server.Inject({.pattern = "/backend/authenticate", .status = 503});  // The first sign-in again fails.
    // Long enough for two polls: the first finds the session expired and its sign-in fails, the
    // second signs in again, which makes the two extra sign-ins.
    RunFor(2 * BackendClient::kPollSeconds + 1);
    EXPECT_EQ(server.Count("/backend/authenticate"), signIns + 2);
    EXPECT_TRUE(Service<BackendClient>().IsSignedIn());

    server.PushMessage(account.id, "Zelto", "after the lapse");
    RunFor(BackendClient::kPollSeconds + 1);
    EXPECT_EQ(UserData::I().NewMessages(), unread + 1);
    // The new session is used from here on, so fetching the message costs no further sign-in.
    EXPECT_EQ(server.Count("/backend/authenticate"), signIns + 2);
}

TEST_F(GamesparksManagerTest, WithoutABackendAnEventFailsInALaterFrame) {
    ExpectError(kErrorLine);
    Service<Settings>().Set("backendPreviewUrl", "");
    Service<BackendClient>().Start(true);
    const Task<GSDataResponse> event = backend.GetMessagesHistory();
    // The failure does not arrive inside the call itself, so a caller can store or await the task
    // in the same way as with a backend.
    EXPECT_TRUE(event.IsRunning());
    EXPECT_FALSE(Await(event).success);
}

TEST_F(GamesparksManagerTest, PushedMessagesAreKeptAndCountedUntilTheUserSignsOut) {
    UserData::I().SetMessageHistoryJson(R"({"messages": [{"body": "old"}]})");
    const sandbox::Account account = SignIn();
    RunFor(BackendClient::kPollSeconds + 1);
    const int unread = UserData::I().NewMessages();
    server.PushMessage(account.id, "Zelto", "one");
    server.PushMessage(account.id, "Zelto", "two");
    RunFor(BackendClient::kPollSeconds + 1);

    EXPECT_EQ(UserData::I().NewMessages(), unread + 2);
    const std::vector<Json> messages = Json::Parse(UserData::I().MessageHistoryJson())["messages"].Items();
    // The old message, those already unread and the two pushed ones: with 1 unread before, that
    // makes 4. The old one is in the history but was not counted as new.
    ASSERT_EQ(std::ssize(messages), unread + 3);
    EXPECT_EQ(messages.front()["body"].AsString(), "old");
    EXPECT_EQ(messages.back()["body"].AsString(), "two");

    const std::string session = Json::Parse(LastRequest("/backend/").body)["session"].AsString();
    // Signing out ends the polling for this player, so the message pushed next must not be
    // counted.
    UserData::I().ResetUser();
    server.PushMessage(account.id, "Zelto", "three");
    RunFor(2 * BackendClient::kPollSeconds);
    // Another request is needed here, as its body shows which session is in use after the
    // sign-out.
    Await(backend.GetTournamentsAndBanners());
    EXPECT_EQ(UserData::I().NewMessages(), unread + 2);
    EXPECT_NE(Json::Parse(LastRequest("/backend/").body)["session"].AsString(), session);
}

}  // namespace
}  // namespace zelto
