#pragma once

#include "sandbox/backend/Player.h"

namespace sandbox {

/// Runs a cloud event for the player and returns its script data. Throws a `Refusal` for the reply's errors.
/// `requestId` is the id that the client may send the event again with; empty when it gave none.
Json RunEvent(Player& player, const std::string& key, const Json& attributes, const std::string& requestId = "");

/// Whether an event leaves the player's record as it was, so that it may be tried as a read.
bool LeavesThePlayer(const std::string& key);

/// Where an event finds the id of the request that carries it, among its attributes; absent without one. The sandbox
/// puts it there: a client's attribute of that name is dropped.
inline constexpr const char* kRequestIdAttribute = "@requestId";
/// A score's attribute that names the entry it belongs to by the id of the request that paid for the entry. A score
/// without it takes the oldest open entry of its stage or tournament, as clients that do not name it expect.
inline constexpr const char* kEntryAttribute = "ENTRY_REQUEST_ID";

/// An attribute that must be a 32-bit whole number, or a text.
int IntegerAttribute(const Json& attributes, const std::string& name);
std::string TextAttribute(const Json& attributes, const std::string& name);
/// A text attribute that may be absent, which reads as empty.
std::string OptionalTextAttribute(const Json& attributes, const std::string& name);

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
