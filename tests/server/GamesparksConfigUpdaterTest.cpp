/*
 * Runs the store of server documents against the sandbox backend and checks what refreshes,
 * look-ups and local edits do to it. The fixture adds a word to `events` for four kinds of update
 * and the refresh callback adds "done", so an expected string pins which events fired and in what
 * order. Some tests feed the fixed reply below, others let the sandbox answer for a signed-in
 * player. Where reads overlap, a reply is held back to check that it does not undo a newer state.
 * The last test covers currency names and plurals.
 */
#include "server/backend/GamesparksConfigUpdater.h"

#include "foundation/Localization.h"
#include "server/ServerReports.h"
#include "server/UserData.h"
#include "server/backend/BackendClient.h"
#include "server/backend/GamesparksCurrencyHelper.h"
#include "server/backend/GamesparksManager.h"
#include "support/server/BadReplies.h"
#include "support/server/SandboxTest.h"

namespace zelto {
namespace {

using Kind = GamesparksConfigUpdater::Kind;
using testing::ElementsAre;

// The look-ups depend on this uneven shape: mission 1 lists its stages as 0, 2, 1, missions "b"
// and "c" share number 3, the stages of "c" have no stageIndex, and the amounts include a fraction
// and a string.
constexpr const char* kConfiguration = R"({"scriptData": {
    "bonusTimerConfigInfos": {"bonusTimerElapsed": 1},
    "userInfos": {
        "currencyInfos": {"soft_currency_1": 40, "cash": 1.5, "soft_currency_2": "7"},
        "xpInfos": {"level": 2, "nbrOfXpsInThatLevel": 10},
        "userMissionProgressInfos": [
            {"id": "a", "missionNumber": 1, "stageMissionProgress": [
                {"id": "a0", "stageIndex": 0}, {"id": "a2", "stageIndex": 2}, {"id": "a1", "stageIndex": 1}]},
            {"id": "b", "missionNumber": 3},
            {"id": "c", "missionNumber": 3, "stageMissionProgress": [{"id": "c0"}, {"id": "c0 again"}]},
            {"id": "d", "missionNumber": 2}],
        "userInventoryInfos": {"prizes": [{"item": "p1", "amount": 2}], "souvenirs": [{"item": "cup"}]}},
    "missionConfig": {"missions": [{"missionNumber": 1, "missionStages": ["s0", "s1", "s2"]}, {"missionNumber": 2}]},
    "missionStageConfig": {"missionStages": [{"id": "stage", "stageRef": "s1"}]},
    "prizesConfig": {"prizes": [{"id": "prize", "prizeRef": "p1"}]},
    "prizeSetConfig": {"prizeSets": [{"id": "set", "prizeSetRef": "ps1", "perk": "k1"}]},
    "perkConfig": {"perks": [{"id": "perk", "perkRef": "k1"}]}}})";

std::string IdOf(const GamesparksConfigUpdater::Found& found) {
    return found ? (*found)["id"].AsString() : "none";
}

class GamesparksConfigUpdaterTest : public SandboxTest {
protected:
    GamesparksConfigUpdaterTest() {
        const auto noteAs = [this](const char* name) { return [this, name](const std::string&) { events += name; }; };
        documents.onBonusTimerUpdate.Subscribe(this, noteAs("timer "));
        documents.onUserDataUpdate.Subscribe(this, noteAs("user "));
        documents.onMissionDataUpdate.Subscribe(this, noteAs("missions "));
        documents.onArcadeConfigUpdate.Subscribe(this, noteAs("stages "));
    }

    /// Answers the events that the refresh raised.
    std::string Refresh() {
        // Events raised earlier, by a sign-in or a local change, would otherwise be part of the
        // answer.
        events.clear();
        Await(documents.ForceUpdateConfig([this] { events += "done"; }));
        return events;
    }

    std::string RefreshWithSample() {
        AnswerNext("GET_CONFIGS_AND_INFOS_4", kConfiguration);
        return Refresh();
    }

    std::vector<Json> AllDocuments() const {
        std::vector<Json> all;
        // The kinds are taken as the numbers from 0 to TournamentsAndBanners, so a kind declared
        // after that one would be left out of the comparison.
        for (int kind = 0; kind <= static_cast<int>(Kind::TournamentsAndBanners); ++kind)
            all.push_back(documents.Document(Kind{kind}));
        return all;
    }

    GamesparksConfigUpdater& documents = GamesparksConfigUpdater::I();
    std::string events;
};

TEST_F(GamesparksConfigUpdaterTest, ARefreshBringsEveryDocumentAndAFailedOneKeepsThem) {
    const sandbox::Account account = SignIn();
    server.SetBalance(account.id, GamesparksCurrencyHelper::kTokenCode, 123);
    EXPECT_EQ(Refresh(), "timer user missions stages done");
    EXPECT_EQ(documents.GetCurrencyAmount(GamesparksCurrencyHelper::kTokenCode), 123);
    // Checked to be filled first, or the comparisons after the faults could pass on empty
    // documents.
    const std::vector<Json> before = AllDocuments();
    for (const Json& document : before) EXPECT_FALSE(document.IsEmpty());

    ExpectError("response with errors");
    UserData::I().SetMessageHistoryJson("");
    std::vector<sandbox::Fault> faults = BadReplies("/backend/event");
    // Two readable replies that still count as failures: one without documents, and one whose
    // "errors" object is empty but present.
    for (const char* body :
         {R"({"scriptData": {}})", R"({"errors": {}, "scriptData": {"userInfos": {}, "messages": []}})"}) {
        // The copy keeps the pattern and other settings of the last fault, and the next line
        // replaces just the body. A vector may push back its own element even when it has to grow.
        faults.push_back(faults.back());
        faults.back().body = body;
    }
    for (const sandbox::Fault& fault : faults) {
        server.Inject(fault);
        // "done" alone means that no document was announced, while the caller was still told that
        // the refresh had ended.
        EXPECT_EQ(Refresh(), "done") << fault.body;
        server.ClearFaults();
        EXPECT_TRUE(AllDocuments() == before) << fault.body;
        EXPECT_EQ(UserData::I().MessageHistoryJson(), "");
    }
}

TEST_F(GamesparksConfigUpdaterTest, ARefreshAsksForTheTournamentsWithoutWaitingForThePlayerState) {
    SignIn();
    server.Inject({.pattern = "GET_CONFIGS_AND_INFOS_4", .kind = sandbox::Fault::Kind::Hang});
    Task<> refresh = documents.ForceUpdateConfig();
    const auto asked = [this] { return server.Held().count > 0 && !server.Requests("TOURNAMENTS").empty(); };
    // The frame limit turns a request that is not sent into a failed check below instead of an
    // endless loop.
    for (int frame = 0; frame < 500 && !asked(); ++frame) RunFrame();
    EXPECT_EQ(server.Requests("GET_TOURNAMENTS_AND_BANNERS").size(), 1);
    EXPECT_TRUE(refresh.IsRunning());

    server.ClearFaults();
    Await(refresh);
    EXPECT_FALSE(documents.Document(Kind::TournamentsAndBanners).IsEmpty());
}

TEST_F(GamesparksConfigUpdaterTest, ARefreshReportsWholeAmountsAndAnnouncesWhatChanged) {
    std::vector<std::string> wallets;
    Service<ServerReports>().walletAmountChanged.Subscribe(
        this, [&](const std::string& wallet, int amount) { wallets.push_back(wallet + " " + std::to_string(amount)); });
    EXPECT_EQ(RefreshWithSample(), "timer user missions stages done");
    // The string "7" is reported as the number 7, while the 1.5 of "cash" brings no report.
    EXPECT_THAT(wallets, ElementsAre("token_wallet_amount 40", "ticket_wallet_amount 7"));
    EXPECT_EQ(documents.ShopConfigJson(), "{}");

    // The same reply again: the timer and the stages are announced when they differ from what is
    // held, the user data and the missions even when nothing changed.
    EXPECT_EQ(RefreshWithSample(), "user missions done");
    EXPECT_EQ(server.Count("GET_MESSAGES_HISTORY"), 1);

    AnswerNext("GET_CONFIGS_AND_INFOS_4", R"({"scriptData": {"userInfos": "busy"}})");
    Refresh();
    EXPECT_EQ(documents.GetCurrencyAmount("soft_currency_1"), 40);
}

TEST_F(GamesparksConfigUpdaterTest, Lookups) {
    EXPECT_EQ(IdOf(documents.GetCurrentMission()), "none");
    EXPECT_EQ(documents.GetLastMissionUnlockedNumber(), 0);
    RefreshWithSample();

    // The highest missionNumber wins, and on a tie the first entry: "b" and "c" both have 3, and
    // "d", last in the list, has 2.
    EXPECT_EQ(IdOf(documents.GetCurrentMission()), "b");
    // Among entries with the same number this look-up takes the last, unlike the one above.
    EXPECT_EQ(IdOf(documents.GetMissionProgressWithNumber(3)), "c");
    EXPECT_EQ(documents.GetLastMissionUnlockedNumber(), 3);
    // Picked by the highest stageIndex, 2, not by place in the list, where "a1" is last.
    EXPECT_EQ(IdOf(documents.GetCurrentStageInMission(1)), "a2");
    // Number 3 leads to "c", whose stages both lack an index, so they tie and the first is taken.
    EXPECT_EQ(IdOf(documents.GetCurrentStageInMission(3)), "c0");
    EXPECT_EQ(IdOf(documents.GetCurrentStageInMission(2)), "none");
    // The reference becomes an index through the mission configuration, where "s1" is at 1 in
    // mission 1, and the progress entry with stageIndex 1 is "a1".
    EXPECT_EQ(IdOf(documents.GetStageProgressInMissionWithStageRef(1, "s1")), "a1");
    EXPECT_EQ(IdOf(documents.GetStageProgressInMissionWithStageRef(3, "s0")), "none");
    EXPECT_EQ(documents.GetStageIndex(1, "S1"), -1);
    EXPECT_EQ(IdOf(documents.GetStageWithMissionAndIndex(1, 1)), "stage");
    EXPECT_EQ(IdOf(documents.GetStageWithMissionAndIndex(1, 3)), "none");
    EXPECT_EQ(IdOf(documents.GetStageWithMissionAndIndex(1, -1)), "none");
    // Judged by the configured missions, 1 and 2, not by the player's progress, which already
    // reaches 3.
    EXPECT_TRUE(documents.AnyMoreMissionsExists(1));
    EXPECT_FALSE(documents.AnyMoreMissionsExists(2));
    EXPECT_EQ(IdOf(documents.GetPrizeWithPrizeRef("p1")), "prize");
    EXPECT_EQ(IdOf(documents.GetPrizeSetWithPrizeSetRef("ps1")), "set");
    EXPECT_EQ(IdOf(documents.GetPrizeSetWithPerkRef("k1")), "set");
    EXPECT_TRUE(documents.HasSouvenir("cup"));

    // An edit to a found entry stays with the caller and does not reach the document.
    documents.GetPerkWithPerkRef("k1")->Set("id", "edited");
    EXPECT_EQ(IdOf(documents.GetPerkWithPerkRef("k1")), "perk");
}

TEST_F(GamesparksConfigUpdaterTest, LocalChangesAreWrittenBack) {
    // With no user data yet there is nothing to change, so no document is made up and no event is
    // raised.
    documents.ManualChangeUserLevel(5, 0);
    EXPECT_EQ(documents.UserDataJson() + events, "");
    RefreshWithSample();
    const Json earlier = documents.UserInfos();
    events.clear();

    documents.ManualChangeUserCurrency("soft_currency_1", 41);
    // The sample has no such currency and the change adds none, yet the event is raised.
    documents.ManualChangeUserCurrency("hard_currency_1", 9);
    documents.ManualChangeUserLevel(3, 4);
    documents.AddUserLevelProgress(2);
    // "p1" is held with amount 2 and goes up by one to 3, whatever amount is passed. "p2" is not
    // held, so it is stored as passed, with 50.
    documents.AddPrizeToInvetory(Json::Object({{"item", "p1"}, {"amount", 50}}));
    documents.AddPrizeToInvetory(Json::Object({{"item", "p2"}, {"amount", 50}}));
    // The sample's value is 1 already, and the event is raised all the same, unlike a refresh that
    // brings an equal value.
    documents.UpdateBonusTimerElapsed(1);

    EXPECT_EQ(events, "user user user user user user timer ");
    const Json infos = Json::Parse(documents.UserDataJson())["userInfos"];
    EXPECT_EQ(infos["currencyInfos"].Dump(), R"({"soft_currency_1":41,"cash":1.5,"soft_currency_2":"7"})");
    EXPECT_EQ(infos["xpInfos"].Dump(), R"({"level":3,"nbrOfXpsInThatLevel":6})");
    EXPECT_EQ(infos["userInventoryInfos"]["prizes"].Dump(), R"([{"item":"p1","amount":3},{"item":"p2","amount":50}])");
    EXPECT_EQ(earlier["xpInfos"]["level"].AsInt(), 2);

    documents.SetUserDataJson(R"({"UserInfos": {"currencyInfos": {"cash": 8}}})");
    EXPECT_EQ(documents.GetCurrencyAmount("cash"), 8);
}

TEST_F(GamesparksConfigUpdaterTest, AReadAskedForBeforeAClaimDoesNotBringTheClaimedBonusBack) {
    SignIn();
    const auto elapsed = [this] { return documents.Document(Kind::BonusTimer)["bonusTimerElapsed"].AsInt(); };
    server.Inject({.pattern = "GET_CONFIGS_AND_INFOS_4", .kind = sandbox::Fault::Kind::Hang});
    const Task<bool> before = documents.RefreshPlayerState();  // Read by the server before the claim, say.
    // Lets the read reach the server and hang there before the claim is applied.
    Settle();
    documents.UpdateBonusTimerElapsed(0);  // As the claim's reply does.
    server.ClearFaults();
    // The overtaken read still reports success; just its timer value is passed over.
    EXPECT_TRUE(Await(before));
    EXPECT_EQ(elapsed(), 0);
    EXPECT_TRUE(Await(documents.RefreshPlayerState()));
    EXPECT_EQ(elapsed(), 60) << "a read asked for later is the server's word";
}

TEST_F(GamesparksConfigUpdaterTest, AnOlderReadThatComesLastLeavesTheStateOfNewerAnswers) {
    const sandbox::Account player = SignIn();
    GamesparksManager& backend = GamesparksManager::I();
    const auto gems = [this] { return documents.GetCurrencyAmount("hard_currency_1"); };
    EXPECT_TRUE(Await(documents.RefreshPlayerState()));
    const int held = gems();

    // Read by the server before the purchase, its reply held up behind those that follow.
    server.Inject({.pattern = "GET_CONFIGS_AND_INFOS_4", .kind = sandbox::Fault::Kind::Delay});
    const Task<bool> older = documents.RefreshPlayerState();
    // The older read has to be at the server before the purchase is sent, or it could already see
    // the lower balance.
    for (int frame = 0; frame < 500 && server.Held().count == 0; ++frame) RunFrame();
    const GSDataResponse purchase = Await(backend.PurchaseInternalM4("shopPurchase_010", 0, 0, NewRequestId()));
    // The order that came with the reply ranks this state against the reads, so the older read,
    // though it arrives later, does not replace it.
    backend.TryUpdateUserInfosFromResponse(purchase.json, purchase.order);
    EXPECT_EQ(gems(), held - 5);
    server.ClearFaults();
    EXPECT_TRUE(Await(older));
    EXPECT_EQ(gems(), held - 5) << "the read that the purchase came after";

    // Two reads after the purchase, answered the other way round.
    server.Inject({.pattern = "GET_CONFIGS_AND_INFOS_4", .kind = sandbox::Fault::Kind::Delay});
    const Task<bool> first = documents.RefreshPlayerState();
    for (int frame = 0; frame < 500 && server.Held().count == 0; ++frame) RunFrame();
    // Changed while the first read is held, so that one carries the balance after the purchase and
    // the next one carries 7.
    server.SetBalance(player.id, "hard_currency_1", 7);
    EXPECT_TRUE(Await(documents.RefreshPlayerState()));
    server.ClearFaults();
    EXPECT_TRUE(Await(first));
    EXPECT_EQ(gems(), 7) << "the later read's";
}

TEST_F(GamesparksConfigUpdaterTest, AMessageAheadOfTheFirstRefreshNeverReplacesTheHistory) {
    documents.AddMessageToHistory(R"({"body": "early"})");
    EXPECT_EQ(UserData::I().MessageHistoryJson(), "");

    UserData::I().SetMessageHistoryJson(R"({"messages": [{"body": "old"}]})");
    // With a history present the message goes to its end; without one, as above, it is not made
    // into a history of its own.
    documents.AddMessageToHistory(R"({"body": "new"})");
    EXPECT_EQ(UserData::I().MessageHistoryJson(), R"({"messages":[{"body":"old"},{"body":"new"}]})");
}

using GamesparksCurrencyHelperTest = RuntimeTest;

TEST_F(GamesparksCurrencyHelperTest, CodesHaveNamesAndWords) {
    using namespace GamesparksCurrencyHelper;
    ExpectError("currency with code Gold has no registered type!");
    // The words of a row are the name, the singular and the plural joined by spaces: for "box_2",
    // "box", "mystery box" and "mystery boxes".
    const std::pair<const char*, const char*> cases[] = {
        {"HARD_CURRENCY_1", "gem gem gems"},
        {"hard_currency_2", "el life lives"},
        {"soft_currency_1", "token token tokens"},
        {"soft_currency_2", "ticket ticket tickets"},
        {"item_1", "xp XP XP"},
        {"cash", "cash cash cash"},
        {"box_2", "box mystery box mystery boxes"},
        {"Gold", "none NONE NONE"},
    };
    for (const auto& [code, words] : cases) {
        EXPECT_EQ(GetCurrencyNameFromCode(code) + " " + GetCurrencyDisplayNameFromCode(code, true) + " " +
                      GetCurrencyDisplayNameFromCode(code, false),
                  words);
    }
    // Loaded after the rows above, which expect English. Russian chooses the word by the amount: 5
    // takes the form "билетов", not the plain plural.
    Localization::I().LoadLocalization("ru");
    EXPECT_EQ(GetCurrencyAmountText("soft_currency_2", 5) + ", " + GetCurrencyDisplayNameFromCode("box_1", false),
              "5 билетов, таинственные коробки");
}

}  // namespace
}  // namespace zelto
