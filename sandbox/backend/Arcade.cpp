/*
 * Runs the arcade: a paid entry, the score it allows and the stage's leaderboard. PlayArcadeGame
 * takes the bet and opens an entry that carries the tier's ticket multiplier. SendScore takes that
 * entry back, records the score on the board and turns the run into a haul, which feeds tickets,
 * quests, perks, the next mission and experience, in that order. Changes gather in the Player,
 * whom the caller saves; refused input throws before that.
 */
#include "sandbox/backend/Board.h"
#include "sandbox/backend/Events.h"
#include "sandbox/games/SampleGames.h"

namespace sandbox {
namespace {

// A slot with this ref has no quest to count towards, so AdvanceQuest reports it unchanged.
constexpr const char* kNoQuest = "quest_999";
/// Each paid run of a stage, until its score comes.
constexpr const char* kArcadeEntries = "arcadeEntries";
constexpr const char* kQuestLines[] = {"mainQuests", "sideQuests"};

// The item code that quests ask for, with the name of its count in COLLECTABLES.
constexpr std::pair<const char*, const char*> kCollectibles[] = {{"coll_common", "NbrOfCommon"},
                                                                 {"coll_rare", "NbrOfRare"},
                                                                 {"coll_epic", "NbrOfEpic"},
                                                                 {"coll_legendary", "NbrOfLegendary"}};

/// What a run brought in, by the item codes that quests ask for.
using Haul = std::map<std::string, int>;

// Borrows its configuration from the arcade data instead of copying it, so it is meant for use
// within one event.
struct Stage {
    std::string ref;
    const Json& config;
    const Json& mission;
    int index;  ///< Within the mission.
};

// Searches the missions, not the stage list, because the index is the position in "missionStages":
// among "4", "5" and "6", the ref "5" has index 1.
Stage FindStage(World& world, const Json& attributes) {
    std::string ref = TextAttribute(attributes, "STAGE_REF");
    if (ref == "stage_1") ref = "1";  // The test panel's name for it.
    for (const Json& mission : world.Arcade().at("missions")) {
        const Json& refs = mission.at("missionStages");
        const auto found = std::find(refs.begin(), refs.end(), ref);
        if (found == refs.end()) continue;
        return {ref, *FindBy(world.Arcade().at("missionStages"), "stageRef", ref), mission,
                static_cast<int>(found - refs.begin())};
    }
    throw Refusal("unknown stage");
}

// Null bars the player from playing and scoring. AdvanceQuest dereferences the result unasked and
// relies on SendScore having checked it.
Json* ProgressIn(Player& player, const Stage& stage) {
    return player.StageProgress(stage.mission.at("missionNumber"), stage.index);
}

// The first use of a stage also fills its board with rivals, as the Board constructor does.
Board BoardOf(World& world, const Stage& stage) {
    return {world, "stage-" + stage.ref, stage.config};
}

/// What one run of the stage can hold of each collectible: its quests' largest target, times a generous factor.
int MostCollectibles(World& world, const Stage& stage) {
    const auto isCollectible = [](const Json& item) {
        return std::ranges::any_of(kCollectibles, [&](const auto& names) { return item == names.first; });
    };
    int largestTarget = 0;
    for (const char* line : kQuestLines) {
        for (const Json& ref : stage.config.at(line)) {
            const Json* quest = FindBy(world.Arcade().at("quests"), "questRef", ref);
            if (quest && isCollectible(quest->at("completeReq").at("item")))
                largestTarget = std::max(largestTarget, quest->at("completeReq").at("amount").get<int>());
        }
    }
    // With targets of 5 and 12 and a runFactor of 3, this gives 36. Without a collectible quest it
    // is 0, and only counts of zero pass.
    return largestTarget * world.limits.runFactor;
}

Haul ReadCollectibles(World& world, const Stage& stage, const Json& attributes) {
    // A missing COLLECTABLES becomes null, in which IntegerAttribute finds nothing and refuses; so
    // a run must report all its counts, zeros included.
    const Json counts = attributes.value("COLLECTABLES", Json());
    const int most = MostCollectibles(world, stage);
    Haul haul;
    for (const auto& [item, attribute] : kCollectibles) {
        const int count = IntegerAttribute(counts, attribute);
        Require(count >= 0 && count <= most, std::string(attribute) + " is more than one run can hold");
        haul[item] = count;
    }
    return haul;
}

// A flat bonus: SendScore adds it after the bet's multiplier, so a higher bet does not raise it.
int PerkTickets(Player& player) {
    int tickets = 0;
    for (const auto& perk : player.Perks())
        tickets += FindBy(player.world.Arcade().at("perks"), "perkRef", perk)->at("effect").at("amount").get<int>();
    return tickets;
}

void GrantQuestRewards(Player& player, const Stage& stage, const Json& quest) {
    for (const Json& reward : quest.at("questReward")) {
        // This reward is not an item to hold; it opens the following stage of the same mission.
        if (reward.at("item") == "unlock_stage") {
            player.ReachStage(stage.mission, stage.index + 1);
        } else {
            player.Grant(reward.at("item"), reward.at("amount"));
        }
    }
}

/// Counts a run towards the active quest of one line, and returns the reply's report on it.
Json AdvanceQuest(Player& player, const Stage& stage, const char* activeKey, const char* lineKey, Haul haul) {
    // Refers into the player's own progress, so assigning to it is what moves the quest on.
    Json& active = ProgressIn(player, stage)->at(activeKey);
    const int before = active.at("amount");
    Json report = {{"questRef", active.at("questRef")}, {"previousAmount", before}, {"newAmount", before}};
    if (active.at("questRef") == kNoQuest) return report;

    const Json* quest = FindBy(player.world.Arcade().at("quests"), "questRef", active.at("questRef"));
    Require(quest, "unknown quest");
    const Json& goal = quest->at("completeReq");
    // Indexing inserts a zero for an item that the run did not bring, which is why the haul is
    // taken by value.
    const int gained = haul[goal.at("item")];
    // With 7 before and 5 gained, a cumulative quest stands at 12, any other at 7, its best single
    // run.
    const int amount = quest->at("completeType") == "cumulative" ? before + gained : std::max(before, gained);
    active["amount"] = report["newAmount"] = amount;
    if (amount >= goal.at("amount")) {
        const int next = active.at("index").get<int>() + 1;
        // The surplus is not carried over: at 12 of 10 the report says 12, and the next quest
        // starts at 0. The line needs an entry after each quest that can be completed, since at()
        // throws past the end.
        active = {{"questRef", stage.config.at(lineKey).at(next)}, {"index", next}, {"amount", 0}};
        GrantQuestRewards(player, stage, *quest);
    }
    return report;
}

Json PerkReport(const Player& player, const std::vector<std::string>& perksBefore) {
    for (const auto& perk : player.Perks()) {
        // Names the first new perk only, even if the run brought several.
        if (std::ranges::count(perksBefore, perk) == 0) return {{"isAPerkUnlocked", true}, {"unlockedPerk", perk}};
    }
    return {{"isAPerkUnlocked", false}, {"unlockedPerk", ""}};
}

/// Opens the mission after `mission` once all its souvenirs are held, and returns the reward; null otherwise.
const Json* UnlockNextMission(Player& player, const Json& mission) {
    const int number = mission.at("missionNumber").get<int>() + 1;
    const Json* next = FindBy(player.world.Arcade().at("missions"), "missionNumber", number);
    // Progress on its first stage means that the mission is already open, so its reward is not
    // granted again.
    if (!next || player.StageProgress(number, 0)) return nullptr;
    for (const Json& souvenir : mission.at("completeReq")) {
        if (!player.Holds(souvenir.at("item"))) return nullptr;
    }
    player.ReachStage(*next, 0);
    for (const Json& reward : next->at("unlockReward")) player.Grant(reward.at("item"), reward.at("amount"));
    return &next->at("unlockReward");
}

}  // namespace

// An unknown stage or tier is refused by throwing. A stage not yet reached, too low a level or too
// small a balance answers "success" false and changes nothing.
Json PlayArcadeGame(Player& player, const Json& attributes) {
    const Stage stage = FindStage(player.world, attributes);
    const Json* tier =
        FindBy(player.world.Arcade().at("betTiers"), "betTier", IntegerAttribute(attributes, "BET_TIER"));
    Require(tier, "unknown bet tier");
    const Json& cost = tier->at("costType");
    const bool allowed = ProgressIn(player, stage) && player.Level() >= tier->at("unlockedAtLevel") &&
                         player.Balance(cost.at("currency")) >= cost.at("amount");
    if (allowed) {
        player.Pay(cost.at("currency"), cost.at("amount"));
        // The multiplier is stored with the entry, so the score is rewarded by the bet that was
        // paid, not by what the client says later.
        player.OpenEntry(
            kArcadeEntries,
            {{"for", stage.ref}, {"betTier", tier->at("betTier")}, {"ticketMultiplier", tier->at("ticketMultiplier")}},
            OptionalTextAttribute(attributes, kRequestIdAttribute));
    }
    return {{"success", allowed}, {"userInfos", player.UserInfos()}};
}

Json SendScore(Player& player, const Json& attributes) {
    const Stage stage = FindStage(player.world, attributes);
    Require(ProgressIn(player, stage), "no paid entry");
    const int score = IntegerAttribute(attributes, "SCORE");
    Require(CanReach(FindSampleGame(stage.config.at("wexorID")), score), "no run of the game makes that score");
    const Json entry = player.TakeEntry(kArcadeEntries, stage.ref, OptionalTextAttribute(attributes, kEntryAttribute));
    BoardOf(player.world, stage).Record(player, score);

    // Taken before the quests advance, because their rewards may be perks; later, PerkReport would
    // find nothing new. The bonus below is likewise fixed first, so a perk won by this run adds
    // nothing to it.
    const auto perksBefore = player.Perks();
    const int perkTickets = PerkTickets(player);
    const double baseTickets = stage.config.at("baseTickets").get<int>() * entry.at("ticketMultiplier").get<double>();
    Haul haul = ReadCollectibles(player.world, stage, attributes);
    // Base tickets of 50 at a multiplier of 1.5 and a perk bonus of 10 make 85. They go into the
    // haul so that quests can ask for tickets too.
    haul[kTickets] = static_cast<int>(std::lround(baseTickets)) + perkTickets;
    player.Grant(kTickets, haul[kTickets]);

    Json reply = {{"ticketsReward", haul[kTickets]}, {"perkBonusTickets", perkTickets}};
    reply["questsUpdateInfos"]["mainQuest"] = AdvanceQuest(player, stage, "activeMainQuest", "mainQuests", haul);
    reply["questsUpdateInfos"]["sideQuest"] = AdvanceQuest(player, stage, "activeSideQuest", "sideQuests", haul);
    reply["perkUpdateInfos"] = PerkReport(player, perksBefore);
    // Comes after the quests, whose rewards may include the last souvenir that the mission asks
    // for.
    if (const Json* reward = UnlockNextMission(player, stage.mission)) reply["missionUnlockReward"] = *reward;

    const Json levelRewards = player.GainExperience(stage.config.at("baseXP"));
    if (!levelRewards.empty()) reply["levelUpReward"] = levelRewards;
    player.GrantAll(levelRewards);
    reply["userInfos"] = ScoreState(player, levelRewards);
    return reply;
}

// Shows tokens and tickets as they were before the level rewards, which the reply lists
// separately: 120 tickets held with 20 from the level appear as 100. Other currencies keep their
// full balance, and null rewards subtract nothing.
Json ScoreState(const Player& player, const Json& levelRewards) {
    Json state = player.UserInfos();
    for (const Json& reward : levelRewards) {
        const std::string currency = reward.at("currency");
        if (currency != kTokens && currency != kTickets) continue;
        Json& held = state.at("currencyInfos").at(currency);
        held = held.get<int>() - reward.at("amount").get<int>();
    }
    return state;
}

Json GetStageLeaderboard(Player& player, const Json& attributes) {
    return BoardOf(player.world, FindStage(player.world, attributes)).Show(player);
}

}  // namespace sandbox
