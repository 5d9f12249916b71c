#pragma once

#include "sandbox/world/World.h"

namespace sandbox {

inline constexpr const char* kLives = "hard_currency_2";
inline constexpr const char* kTokens = "soft_currency_1";
inline constexpr const char* kTickets = "soft_currency_2";

/// A player of the arcade: a registered user, or the guest of one session. Changes last once `Save` is called.
class Player {
public:
    static std::optional<Player> Load(World& world, const std::string& id);
    /// A player with the starting balances, at the first stage.
    static Player Create(World& world, const std::string& id, bool guest);
    void Save();

    std::string Id() const { return record.at("_id"); }
    bool IsGuest() const { return record.at("guest"); }
    /// The whole player state as clients know it.
    Json UserInfos() const;

    /// A user's extra lives are those of the REST record.
    int Balance(const std::string& currency) const;
    /// Refuses when the balance is too low.
    void Pay(const std::string& currency, int amount);
    /// Gives a currency, a prize or a souvenir.
    void Grant(const std::string& item, int amount);
    /// The same for each {"currency", "amount"} of an array.
    void GrantAll(const Json& rewards);
    /// Whether the player has that prize or souvenir.
    bool Holds(const std::string& item) const;
    /// The perks of the prize sets that are complete.
    std::vector<std::string> Perks() const;

    /// The open entries of a kind that are kept; beyond them the oldest lapses, as one left unused for long does.
    static constexpr std::size_t kMostOpenEntries = 16;
    /// Keeps a paid entry open until a score takes it. `entry` names what it is for in its member "for";
    /// `requestId`, the id of the request that paid for it, may be empty.
    void OpenEntry(const char* kind, Json entry, const std::string& requestId);
    /// Takes the open entry of that kind for `what` that the request `requestId` paid for, or with no id the oldest;
    /// refuses when there is none.
    Json TakeEntry(const char* kind, const std::string& what, const std::string& requestId = "");

    int Level() const { return record.at("userInfos").at("xpInfos").at("level"); }
    /// Returns the rewards of the levels reached, which are still to be granted.
    Json GainExperience(int points);

    /// The player's progress in a stage, or null before it is reached.
    Json* StageProgress(int missionNumber, int stageIndex);
    /// Opens a stage of a mission, unless it is open already or there is none.
    void ReachStage(const Json& mission, int stageIndex);

    World& world;
    /// The stored document. Events keep their own members here, beside "userInfos".
    Json record;

private:
    Player(World& world, Json record) : world(world), record(std::move(record)) {}

    void ChangeBalance(const std::string& currency, int change);
    int LevelSize() const;
};

}  // namespace sandbox
