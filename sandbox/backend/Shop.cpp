/*
 * Sells the shop's items and gives the timed bonus, changing the player's balances and shelves and
 * replying with the new state. A purchase takes the price first and then either opens a box of
 * random contents or grants a fixed output. The bonus is timed by the "bonusClaimed" member of the
 * player's record. Nothing here calls Save, so the changes last once the caller does.
 */
#include "sandbox/backend/Events.h"

namespace sandbox {
namespace {

/// The client counts the cooldown by itself, and its clock may be a little ahead.
constexpr double kCooldownSlackMinutes = 0.05;

// Both ends can be drawn, and `lowest` must not be above `highest`.
int Draw(World& world, int lowest, int highest) {
    return std::uniform_int_distribution(lowest, highest)(world.random);
}

/// The prizes of the sets of the missions that the player has reached.
std::vector<std::string> PrizesInReach(Player& player) {
    const Json& arcade = player.world.Arcade();
    std::vector<std::string> prizes;
    for (const Json& mission : arcade.at("missions")) {
        // A mission counts as reached once its first stage is open.
        if (!player.StageProgress(mission.at("missionNumber"), 0)) continue;
        for (const Json& set : mission.at("prizeSet")) {
            // A prize that several of these sets require is listed once for each, which raises its
            // chance in a draw.
            for (const Json& prize : FindBy(arcade.at("prizeSets"), "prizeSetRef", set)->at("prizeReq"))
                prizes.push_back(prize);
        }
    }
    return prizes;
}

/// Grants what a box holds and lists it in `purchased`.
void OpenBox(Player& player, const Json& box, Json& purchased) {
    World& world = player.world;
    for (const Json& range : box.at("rewards")) {
        const int amount = Draw(world, range.at("lowest"), range.at("highest"));
        player.Grant(range.at("currency"), amount);
        purchased["boxRewards"].push_back({{"currency", range.at("currency")}, {"amount", amount}});
    }
    const auto prizes = PrizesInReach(player);
    // Draws are independent, so one box may hold the same prize twice.
    for (int drawn = 0; drawn < box.at("prizes"); ++drawn) {
        const std::string& prize = prizes.at(Draw(world, 0, static_cast<int>(prizes.size()) - 1));
        player.Grant(prize, 1);
        purchased["boxPrizes"].push_back(*FindBy(world.Arcade().at("prizes"), "prizeRef", prize));
    }
}

/// A player who never claimed finds the bonus ready.
double MinutesSinceClaim(Player& player, const Json& config) {
    // Returning the full cooldown meets the limit in ClaimTimeBonus exactly.
    if (!player.record.contains("bonusClaimed")) return config.at("bonusCollectorCooldown");
    const auto elapsed = player.world.Now() - ParseTime(player.record.at("bonusClaimed"));
    return std::chrono::duration<double, std::chrono::minutes::period>(elapsed).count();
}

}  // namespace

Json Purchase(Player& player, const Json& attributes) {
    const Json& arcade = player.world.Arcade();
    const Json* item = FindBy(arcade.at("shopItems"), "itemRef", TextAttribute(attributes, "ITEM_REF"));
    Require(item, "unknown item");
    // Paid before anything is granted, so a player who cannot afford the item gets nothing.
    player.Pay(item->at("inputType"), item->at("inputAmt"));

    // A copy, since OpenBox adds the drawn contents to it and the catalogue must stay as it is.
    Json purchased = *item;
    const Json& output = item->at("output");
    // The output's "currency" may name a box instead; then the box decides what is granted and the
    // output's amount is not read.
    if (const Json* box = FindBy(arcade.at("boxes"), "box", output.at("currency"))) {
        OpenBox(player, *box, purchased);
    } else {
        player.Grant(output.at("currency"), output.at("amount"));
    }
    return {{"purchasedItem", purchased}, {"userInfos", player.UserInfos()}};
}

Json TimeBonusDocument(Player& player) {
    const Json& config = player.world.Arcade().at("bonusTimerConfig");
    return {{"bonusTimerElapsed", MinutesSinceClaim(player, config)}, {"bonusTimerConfig", config}};
}

Json ClaimTimeBonus(Player& player, const Json&) {
    const Json& config = player.world.Arcade().at("bonusTimerConfig");
    // With a cooldown of 60 minutes, a claim after 59.96 passes, as 60.01 is enough, while one
    // after 59.9 is refused.
    Require(MinutesSinceClaim(player, config) + kCooldownSlackMinutes >= config.at("bonusCollectorCooldown"),
            "the bonus is not ready");
    // The cap is tested before the grant and does not trim it: one token below the cap still earns
    // the whole reward.
    Require(player.Balance(kTokens) < config.at("bonusCollectorCap"), "the wallet is full");
    for (const Json& reward : config.at("rewards"))
        player.Grant(reward.at("currencyCode"), reward.at("currencyAmount"));
    // Set after both checks, so a refused claim does not restart the timer.
    player.record["bonusClaimed"] = player.world.NowText();
    return {{"bonusTimerElapsed", 0}, {"rewards", config.at("rewards")}, {"userInfos", player.UserInfos()}};
}

}  // namespace sandbox
