#pragma once

#include "platform/scene/Task.h"

namespace zelto::LobbyConfiguration {

/// Takes in the backend's configuration: the player's level and mission, and the pictures that it names. It ends when
/// the mission covers are there; the icons follow. What is missing or fails is skipped.
Task<> Register();

/// Sends the lobby's refresh of the configuration ahead of its start-up, and fetches the pictures that the
/// configuration and the banners name as soon as they are in, for the registration and the tabs to take.
void SendAhead();

}  // namespace zelto::LobbyConfiguration
