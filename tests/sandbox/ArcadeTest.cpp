/*
 * Plays the arcade mode against the sandbox server through the events a client sends: pay for an
 * entry, send a score, read the reply. The fixture signs in one player, and its helpers send the
 * requests under the current session, so a test becomes a guest by changing that session. Balances
 * are read from the server itself, which lets the tests compare what a reply says with what was
 * really booked.
 */
#include <regex>

#include "platform/core/Folders.h"
#include "sandbox/SandboxTest.h"
#include "sandbox/core/Text.h"

namespace sandbox {
namespace {

class ArcadeTest : public SandboxTest {
protected:
    ArcadeTest() { Authenticate(ann); }

    // Gives false for a refused entry; a reply without "success" throws.
    bool Enter(const std::string& stage, int tier = 1) const {
        return Event("PLAY_ARCADE_GAME_4", {{"STAGE_REF", stage}, {"BET_TIER", tier}}).at("success");
    }
    Json Score(const std::string& stage, int common = 0, int score = 10, const std::string& requestId = "") const {
        const Json collected = {{"NbrOfCommon", common}, {"NbrOfRare", 0}, {"NbrOfEpic", 0}, {"NbrOfLegendary", 0}};
        return Event("SEND_SCORE_4", {{"STAGE_REF", stage}, {"SCORE", score}, {"COLLECTABLES", collected}}, requestId);
    }
    Json Run(const std::string& stage, int common = 0, int score = 10) const {
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns one.
        EXPECT_TRUE(Enter(stage)) << stage;
        return Score(stage, common, score);
    }
    int Balance(const std::string& currency) const { return server->Balance(ann.id, currency); }
};

TEST_F(ArcadeTest, AnEntryNeedsTheStageTheTierAndTheTokens) {
    // A newcomer has neither the second stage nor, at level 1, the second tier. Four tokens are
    // one short of the first tier's price of 5.
    EXPECT_FALSE(Enter("2"));
    EXPECT_FALSE(Enter("1", 2));
    server->SetBalance(ann.id, kTokens, 4);
    EXPECT_FALSE(Enter("1"));
    EXPECT_TRUE(Score("1").contains("errors"));

    server->SetBalance(ann.id, kTokens, 10);
    server->Patch("players", ann.id, R"({"userInfos": {"xpInfos": {"level": 2}}})");
    // "stage_1" and "1" name the same stage. Tier 2 costs 10 tokens, the whole balance, and pays
    // 80 tickets where tier 1 pays 40.
    EXPECT_TRUE(Enter("stage_1", 2));
    EXPECT_EQ(Balance(kTokens), 0);
    EXPECT_EQ(Score("1")["ticketsReward"], 80);
}

TEST_F(ArcadeTest, EachPaidRunTakesOneScoreAndARepeatOfItsIdNone) {
    ASSERT_TRUE(Enter("1"));
    ASSERT_TRUE(Enter("1"));
    const Json first = Score("1", 0, 10, "run-1");
    // A new player's 100 tickets and the 40 of this run.
    EXPECT_EQ(Balance(kTickets), 140);
    EXPECT_EQ(Score("1", 0, 10, "run-1")["ticketsReward"], first["ticketsReward"]);
    EXPECT_EQ(Balance(kTickets), 140);
    const Json second = Score("1", 0, 10, "run-2");
    ASSERT_TRUE(second.contains("levelUpReward")) << "the second run reaches level 2";
    EXPECT_EQ(Score("1", 0, 10, "run-2"), second) << "the state of a repeat leaves out the rewards yet to be claimed";
    const int tickets = Balance(kTickets);
    // A repeat of the older run shows the wallet after the second run, not the 140 tickets from
    // when it was first answered.
    EXPECT_EQ(Score("1", 0, 10, "run-1")["userInfos"]["currencyInfos"][kTickets], tickets);
    EXPECT_GT(tickets, 140);
    // Both entries are used up, so a new id, or none, finds nothing to score.
    EXPECT_TRUE(Score("1", 0, 10, "run-3").contains("errors")) << "no run is open";
    EXPECT_TRUE(Score("1").contains("errors"));
    EXPECT_EQ(Balance(kTickets), tickets);
}

TEST_F(ArcadeTest, AScoreTakesTheEntryItNamesAndPaysAtThatEntrysTier) {
    // The second tier is open from level 2 on.
    server->Patch("players", ann.id, R"({"userInfos": {"xpInfos": {"level": 2}}})");
    const auto enter = [&](int tier, const std::string& id) {
        // The explicit conversion makes the lambda return a bool; without it the deduced type
        // would be Json.
        return Event("PLAY_ARCADE_GAME_4", {{"STAGE_REF", "1"}, {"BET_TIER", tier}}, id).at("success").get<bool>();
    };
    const auto score = [&](const std::string& entry, const std::string& id) {
        const Json none = {{"NbrOfCommon", 0}, {"NbrOfRare", 0}, {"NbrOfEpic", 0}, {"NbrOfLegendary", 0}};
        return Event("SEND_SCORE_4",
                     {{"STAGE_REF", "1"}, {"SCORE", 10}, {"COLLECTABLES", none}, {"ENTRY_REQUEST_ID", entry}}, id);
    };
    ASSERT_TRUE(enter(1, "entry-1"));
    ASSERT_TRUE(enter(2, "entry-2"));
    ASSERT_TRUE(enter(2, "entry-2")) << "a repeat";
    // The repeated entry is not charged again, so one entry of each tier is paid.
    EXPECT_EQ(Balance(kTokens), 60 - 5 - 10);

    EXPECT_EQ(score("entry-2", "run-2")["ticketsReward"], 80) << "the newer entry, at its own tier";
    EXPECT_EQ(score("entry-2", "run-3")["errors"]["DETAILS"], "no paid entry") << "its entry is used";
    EXPECT_EQ(score("entry-1", "run-1")["ticketsReward"], 40);

    // The dearer entry comes first, so 80 tickets prove that the oldest is taken; the newer one
    // would pay 40.
    ASSERT_TRUE(Enter("1", 2));
    ASSERT_TRUE(Enter("1"));
    EXPECT_EQ(Score("1")["ticketsReward"], 80) << "a score that names no entry takes the oldest";
}

TEST_F(ArcadeTest, AScoreNoRunCanMakeIsRefusedAndLeavesTheEntryOpen) {
    ASSERT_TRUE(Enter("1"));
    // 4501 is the first score above the limit.
    for (const int score : {-1'000'000'000, -1, 4501}) EXPECT_TRUE(Score("1", 0, score).contains("errors")) << score;
    EXPECT_EQ(Balance(kTickets), 100);
    // Zero is a valid score, and that it is accepted shows that the refusals did not use up the
    // entry.
    EXPECT_FALSE(Score("1", 0, 0).contains("errors"));
}

TEST_F(ArcadeTest, ARunCollectsNoMoreThanItsStageCanHold) {
    // The new server knows neither the player nor the session, so both are set up again. With a
    // factor of 2 and an aim of 5, a run may collect 10, and 11 is refused.
    server = std::make_unique<Sandbox>(Options{.seed = 1, .limits = {.runFactor = 2}});
    ann = server->CreateUser("ann");
    Authenticate(ann);
    ASSERT_TRUE(Enter("1"));
    for (const int common : {11, -1, 100'000}) EXPECT_TRUE(Score("1", common).contains("errors")) << common;
    EXPECT_EQ(Score("1", 10)["questsUpdateInfos"]["mainQuest"]["newAmount"], 10) << "stage 1 aims at 5 at most";
}

TEST_F(ArcadeTest, QuestsAddUpOrCountOneRunAndLevelRewardsComeAfterTheState) {
    const Json first = Run("1", 2);
    EXPECT_FALSE(first.contains("levelUpReward") || first.contains("missionUnlockReward"));
    const Json second = Run("1", 4);
    // The main quest adds runs up, 2 + 4 = 6, while the side quest keeps the best single run, 4.
    EXPECT_EQ(second["questsUpdateInfos"], Json::parse(R"({
        "mainQuest": {"questRef": "quest_101", "previousAmount": 2, "newAmount": 6},
        "sideQuest": {"questRef": "quest_111", "previousAmount": 2, "newAmount": 4}})"));

    const Json& state = second["userInfos"];
    // The next quest starts from 0; what exceeded the first one's aim is not carried over.
    EXPECT_EQ(state["userMissionProgressInfos"][0]["stageMissionProgress"][0]["activeMainQuest"],
              Json::parse(R"({"questRef": "quest_102", "index": 1, "amount": 0})"));
    EXPECT_EQ(state["xpInfos"], Json::parse(R"({"level": 2, "nbrOfXpsInThatLevel": 0, "currentLevelDeltaXP": 70})"));
    for (const Json& reward : second.at("levelUpReward")) {
        const std::string currency = reward["currency"];
        // The state in the reply predates the level rewards, so the balance is ahead of it by the
        // reward's amount. For gems the two agree.
        EXPECT_EQ(Balance(currency) - state["currencyInfos"][currency].get<int>(),
                  currency == kGems ? 0 : reward["amount"].get<int>());
    }
}

TEST_F(ArcadeTest, ANewcomerCanAffordToPlayThroughBothMissions) {
    std::vector<std::string> milestones;
    Json reply;
    for (const std::string stage : {"1", "2", "3", "4", "5", "6"}) {
        // Six stages of four runs are 24 entries. At the first stage's price of 5 that is 120
        // tokens, twice the 60 a newcomer owns, so the rewards along the way have to pay for the
        // rest.
        for (int run = 0; run < 4; ++run) {
            reply = Run(stage, 20);
            if (reply["perkUpdateInfos"]["isAPerkUnlocked"])
                milestones.push_back(stage + " " + reply["perkUpdateInfos"]["unlockedPerk"].get<std::string>());
            if (reply.contains("missionUnlockReward")) milestones.push_back(stage + " mission");
        }
    }
    EXPECT_THAT(milestones, testing::ElementsAre("3 perk_sky", "3 mission", "6 perk_space"));
    // The bonuses of both perks add up.
    EXPECT_EQ(reply["perkBonusTickets"], 10 + 25);
    EXPECT_EQ(reply["questsUpdateInfos"]["mainQuest"]["questRef"], "quest_999");
    EXPECT_EQ(reply["userInfos"]["userInventoryInfos"]["souvenirs"].size(), 6);
}

TEST_F(ArcadeTest, TheBoardShowsAHundredDifferentNamesAndNoGuest) {
    const auto board = [&] { return Event("GET_LEADERBOARD_4", {{"STAGE_REF", "1"}}); };
    Run("1", 0, 1);
    // A score of 1 ranks behind 120 others, more than the board shows.
    EXPECT_EQ(board()["playerEntry"]["rank"], 121);
    Run("1", 0, 4000);
    // The player, now first, takes the name of the second place. That name may then appear once,
    // and the board still has to fill a hundred places.
    Event("UPDATE_PLAYER_PROFILE_INFOS",
          {{"DISPLAY_NAME", board()["leaderboard"]["2"]["userName"]}, {"AVATAR_URL", "new"}});
    // From here on requests come from a guest, whose better score must not push the player off the
    // first place.
    session = "the-session-of-a-guest";
    Run("1", 0, 4500);

    const Json places = board()["leaderboard"];
    std::set<std::string> names;
    for (int place = 1; place <= 100; ++place) names.insert(places.at(std::to_string(place)).at("userName"));
    EXPECT_EQ(names.size(), 100);
    EXPECT_EQ(places.size(), 100);
    EXPECT_EQ(places["1"]["avatarUrl"], "new");
}

TEST_F(ArcadeTest, TheConfigurationNamesOnlyWhatExists) {
    const Json config = Event("GET_CONFIGS_AND_INFOS_4");
    for (const Json& stage : config["missionStageConfig"]["missionStages"]) {
        // The server answers a missing record with the text "null".
        EXPECT_NE(server->Get("wexors", stage["wexorID"]), "null");
        EXPECT_EQ(stage["costType"], config["betScalingConfig"]["betTiers"][0]["costType"]);
        for (const Json& item : stage["collectiblesUI"])
            EXPECT_TRUE(FindBy(config["itemUIConfig"]["itemUIs"], "itemRef", item)) << item;
        for (const char* line : {"mainQuests", "sideQuests"}) {
            // The two sides must differ: each reference but the last has to name a known quest,
            // and the last of a line has to name none. Comparing addresses works because ref
            // refers to the array's own element.
            for (const Json& ref : stage[line])
                EXPECT_NE(FindBy(config["questsConfig"]["quests"], "questRef", ref) == nullptr,
                          &ref != &stage[line].back())
                    << ref;
        }
    }
    const std::string text = config.dump();
    // The leading line break lets the search for "\n" + key + "," match on the first line of the
    // table too, and keeps a key from matching the tail of a longer one.
    const std::string strings = "\n" + ReadFile(zelto::Folders().assets / "Localization/en/string_table.txt");
    const std::regex key(R"((lbl|dsc)_\w+)");
    // The iterator refers to the text and the pattern without copying them, so both are named
    // variables that outlive the loop.
    for (std::sregex_token_iterator found(text.begin(), text.end(), key), end; found != end; ++found) {
        EXPECT_NE(strings.find("\n" + found->str() + ","), std::string::npos) << *found;
    }
}

}  // namespace
}  // namespace sandbox
