#pragma once

#include "platform/scene/Task.h"

namespace zelto::LobbyConfiguration {

/// Takes in the backend's configuration: the player's level and mission, and the pictures that it names. It ends when
/// the mission covers are there; the icons follow. What is missing or fails is skipped.
Task<> Register();

}  // namespace zelto::LobbyConfiguration
