#pragma once

#include <optional>
#include <string>

#include "platform/core/Json.h"

/// How far the player has come in the arcade, as the player state has it.
namespace zelto::MissionProgress {

/// The position of the furthest stage reached in a mission; -1 when none is.
int CurrentStageIndex(int missionNumber);

/// The share of a stage's main and side quests that is done, from 0 to 1.
/// None for a stage that is unknown, has not been reached or has no quests.
std::optional<float> OfStage(int missionNumber, const std::string& stageRef);

/// The mean of its stages' shares.
float OfMission(const Json& mission);

}  // namespace zelto::MissionProgress
