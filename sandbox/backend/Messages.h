#pragma once

#include "sandbox/world/World.h"

namespace sandbox {

inline constexpr const char* kHouseSender = "Zelto";

void PushMessage(World& world, const std::string& playerId, const std::string& sender, const std::string& body);
/// The messages that the player has not been handed yet, oldest first.
Json TakePushedMessages(World& world, const std::string& playerId);
/// The welcome and all messages since, oldest first. None of them is pushed afterwards.
Json MessageHistory(World& world, const std::string& playerId);

}  // namespace sandbox
