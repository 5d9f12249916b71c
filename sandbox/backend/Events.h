#pragma once

#include "sandbox/backend/Player.h"

namespace sandbox {

/// Runs a cloud event for the player and returns its script data. Throws a `Refusal` for the reply's errors.
Json RunEvent(Player& player, const std::string& key, const Json& attributes);

/// An attribute that must be a 32-bit whole number, or a text.
int IntegerAttribute(const Json& attributes, const std::string& name);
std::string TextAttribute(const Json& attributes, const std::string& name);

// Arcade.cpp
Json PlayArcadeGame(Player& player, const Json& attributes);
Json SendScore(Player& player, const Json& attributes);
Json GetStageLeaderboard(Player& player, const Json& attributes);
/// The player state that a score's reply carries: it leaves out the tokens and tickets among the rewards of the levels
/// reached, which the client adds by itself when the player claims them.
Json ScoreState(const Player& player, const Json& levelRewards);

// Shop.cpp
Json Purchase(Player& player, const Json& attributes);
Json ClaimTimeBonus(Player& player, const Json& attributes);
/// The time-bonus document, with the minutes since the player's last claim.
Json TimeBonusDocument(Player& player);

}  // namespace sandbox
