/*
 * Wraps one player's stored document: methods read and change it in memory, and Save writes it
 * back whole. Balances go through Balance and ChangeBalance, which send a registered user's lives
 * to the REST record, so that these do not wait for Save. Paid entries are queued by OpenEntry and
 * used up by TakeEntry. Experience and stage progress sit under "userInfos", and other code keeps
 * members of its own beside it.
 */
#include "sandbox/backend/Player.h"

#include "sandbox/world/Users.h"

namespace sandbox {
namespace {

/// The inventory's list for a prize or a souvenir; null for a currency.
const char* ShelfOf(const std::string& item) {
    // The prefix alone decides: whatever begins with neither word is treated as a currency.
    if (item.starts_with("prize")) return "prizes";
    return item.starts_with("souvenir") ? "souvenirs" : nullptr;
}

// `quests` must not be empty, since front() of an empty array is undefined.
Json FirstQuest(const Json& quests) {
    return {{"questRef", quests.front()}, {"index", 0}, {"amount", 0}};
}

}  // namespace

std::optional<Player> Player::Load(World& world, const std::string& id) {
    auto record = world.store.Get("players", id);
    if (!record) return std::nullopt;
    // A record of an earlier version kept one open entry of each kind, and the last score for its repeats.
    if (const auto entry = record->find("arcadeEntry"); entry != record->end()) {
        // Copied out before the erase, which destroys the member that the iterator points to.
        // TakeEntry matches on "for", so the stage is repeated under that name.
        Json open = *entry;
        open["for"] = open.at("stageRef");
        record->erase(entry);
        (*record)["arcadeEntries"].push_back(std::move(open));
    }
    if (const auto entry = record->find("tournamentEntry"); entry != record->end()) {
        const Json tournament = *entry;
        record->erase(entry);
        // A value that is not a text held no open entry and is dropped. Where the list is missing,
        // push_back turns the new null member into an array.
        if (tournament.is_string()) (*record)["tournamentEntries"].push_back({{"for", tournament}});
    }
    record->erase("lastScore");
    return Player(world, std::move(*record));
}

// The new player exists in memory until the caller saves it.
Player Player::Create(World& world, const std::string& id, bool guest) {
    const Json infos = {{"currencyInfos", world.Arcade().at("startingBalances")},
                        {"xpInfos", {{"level", 1}, {"nbrOfXpsInThatLevel", 0}}},
                        {"userMissionProgressInfos", Json::array()},
                        {"userInventoryInfos", {{"prizes", Json::array()}, {"souvenirs", Json::array()}}}};
    Player player(world, {{"_id", id},
                          {"guest", guest},
                          {"created_at", world.NowText()},
                          {"userName", ""},
                          {"avatarUrl", ""},
                          {"userInfos", infos}});
    player.ReachStage(world.Arcade().at("missions").front(), 0);
    return player;
}

void Player::OpenEntry(const char* kind, Json entry, const std::string& requestId) {
    if (!requestId.empty()) entry["requestId"] = requestId;
    Json& open = record[kind];
    open.push_back(std::move(entry));
    // New entries go to the back, so the front is the oldest. The limit holds for each kind by
    // itself: opening a 17th entry drops the first and leaves 16.
    if (open.size() > kMostOpenEntries) open.erase(open.begin());
}

Json Player::TakeEntry(const char* kind, const std::string& what, const std::string& requestId) {
    // A player who never paid gets an empty list, so that the search ends in the refusal below and
    // not in an exception from `at`.
    if (!record.contains(kind)) record[kind] = Json::array();
    Json& open = record.at(kind);
    // The search runs from the oldest entry on. When an id is given, an entry kept without one
    // reads as empty and does not match.
    const auto entry = std::ranges::find_if(open, [&](const Json& each) {
        return each.at("for") == what && (requestId.empty() || each.value("requestId", "") == requestId);
    });
    Require(entry != open.end(), "no paid entry");
    // Moved out before the erase, which invalidates the iterator.
    Json taken = std::move(*entry);
    open.erase(entry);
    return taken;
}

void Player::Save() {
    world.store.Put("players", record);
}

Json Player::UserInfos() const {
    // A copy is completed with two values that are worked out on demand: the lives, which for a
    // user come from elsewhere, and the size of the current level.
    Json infos = record.at("userInfos");
    infos["currencyInfos"][kLives] = Balance(kLives);
    infos["xpInfos"]["currentLevelDeltaXP"] = LevelSize();
    return infos;
}

int Player::Balance(const std::string& currency) const {
    if (currency == kLives && !IsGuest()) return Lives(world, Id());
    // A currency that the record does not list throws here. ChangeBalance reads through this
    // method too, so a misspelt name cannot start a new balance.
    return record.at("userInfos").at("currencyInfos").at(currency);
}

void Player::ChangeBalance(const std::string& currency, int change) {
    if (currency == kLives && !IsGuest()) {
        ChangeLives(world, Id(), change);
    } else {
        record["userInfos"]["currencyInfos"][currency] = Balance(currency) + change;
    }
}

void Player::Pay(const std::string& currency, int amount) {
    // Checked before the change, so a refused payment leaves this balance as it was.
    Require(Balance(currency) >= amount, "not enough " + currency);
    ChangeBalance(currency, -amount);
}

void Player::Grant(const std::string& item, int amount) {
    const char* shelf = ShelfOf(item);
    if (!shelf) return ChangeBalance(item, amount);
    Json& held = record["userInfos"]["userInventoryInfos"][shelf];
    // An item has one entry with a count: granting 1 of the same prize twice leaves a single entry
    // with the amount 2.
    if (Json* entry = FindBy(held, "item", item)) {
        (*entry)["amount"] = entry->value("amount", 0) + amount;
    } else {
        held.push_back({{"item", item}, {"amount", amount}});
    }
}

void Player::GrantAll(const Json& rewards) {
    for (const Json& reward : rewards) Grant(reward.at("currency"), reward.at("amount"));
}

bool Player::Holds(const std::string& item) const {
    const char* shelf = ShelfOf(item);
    // An entry is enough, whatever its amount. A currency has no shelf, so the answer for it is
    // false even with a balance.
    return shelf && FindBy(record.at("userInfos").at("userInventoryInfos").at(shelf), "item", item);
}

std::vector<std::string> Player::Perks() const {
    std::vector<std::string> perks;
    for (const Json& set : world.Arcade().at("prizeSets")) {
        const Json& prizes = set.at("prizeReq");
        // A set that requires no prizes counts as complete.
        if (std::all_of(prizes.begin(), prizes.end(), [this](const Json& prize) { return Holds(prize); }))
            perks.push_back(set.at("perk"));
    }
    return perks;
}

/// 0 at the top level.
int Player::LevelSize() const {
    const Json& levels = world.Arcade().at("levels");
    // Levels count from 1 and the array from 0: level 1 reads element 0, and with 10 elements
    // level 11 is the top, with size 0.
    return Level() <= std::ssize(levels) ? levels.at(Level() - 1).at("xp").get<int>() : 0;
}

Json Player::GainExperience(int points) {
    Json& experience = record["userInfos"]["xpInfos"];
    Json rewards = Json::array();
    points += experience.at("nbrOfXpsInThatLevel").get<int>();
    // One gain may pass several levels. With 30 points in a level of size 100, a gain of 90 makes
    // 120, which opens the next level with 20 points in it. The test for a size above 0 ends the
    // loop at the top level, where it would otherwise run on.
    while (LevelSize() > 0 && points >= LevelSize()) {
        points -= LevelSize();
        const Json& earned = world.Arcade().at("levels").at(Level() - 1).at("reward");
        for (const auto& [currency, amount] : earned.items())
            rewards.push_back({{"currency", currency}, {"amount", amount}});
        // Raised last, since LevelSize and the reward above are looked up by the level that is
        // being completed.
        experience["level"] = Level() + 1;
    }
    // Points beyond the top level are discarded.
    experience["nbrOfXpsInThatLevel"] = LevelSize() > 0 ? points : 0;
    return rewards;
}

// The pointer leads into `record`, so it must not be kept across a change that adds missions or
// stages.
Json* Player::StageProgress(int missionNumber, int stageIndex) {
    Json* mission = FindBy(record["userInfos"]["userMissionProgressInfos"], "missionNumber", missionNumber);
    return mission ? FindBy(mission->at("stageMissionProgress"), "stageIndex", stageIndex) : nullptr;
}

void Player::ReachStage(const Json& mission, int stageIndex) {
    const int number = mission.at("missionNumber");
    const Json& stageRefs = mission.at("missionStages");
    // An open stage is left alone, so reaching it again does not reset its quests. An index past
    // the mission's last stage is ignored, which lets a caller ask for the next stage without
    // checking.
    if (stageIndex >= std::ssize(stageRefs) || StageProgress(number, stageIndex)) return;

    Json& missions = record["userInfos"]["userMissionProgressInfos"];
    if (!FindBy(missions, "missionNumber", number))
        missions.push_back({{"missionNumber", number}, {"stageMissionProgress", Json::array()}});
    // The arcade's content must list each stage that a mission refers to, as the result is used
    // without a test.
    const Json& stage = *FindBy(world.Arcade().at("missionStages"), "stageRef", stageRefs.at(stageIndex));
    // Looked up again, because the mission may have been added just above.
    FindBy(missions, "missionNumber", number)
        ->at("stageMissionProgress")
        .push_back({{"stageIndex", stageIndex},
                    {"activeMainQuest", FirstQuest(stage.at("mainQuests"))},
                    {"activeSideQuest", FirstQuest(stage.at("sideQuests"))}});
}

}  // namespace sandbox
