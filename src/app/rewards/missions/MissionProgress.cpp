/*
 * Derives completion shares from the stage definitions and the player's progress entries.
 * OfMission averages what OfStage answers for each stage, and nothing is cached, so each call
 * reflects the current player state.
 */
#include "app/rewards/missions/MissionProgress.h"

#include <algorithm>

#include "server/backend/GamesparksConfigUpdater.h"

namespace zelto::MissionProgress {
namespace {

/// The entries that end a stage's two lists and are no quests.
constexpr int kListEnds = 2;

}  // namespace

int CurrentStageIndex(int missionNumber) {
    const auto stage = GamesparksConfigUpdater::I().GetCurrentStageInMission(missionNumber);
    return stage ? (*stage)["stageIndex"].AsInt() : -1;
}

std::optional<float> OfStage(int missionNumber, const std::string& stageRef) {
    const GamesparksConfigUpdater& config = GamesparksConfigUpdater::I();
    const auto stage = config.GetStageWithStageRef(stageRef);
    const auto progress = config.GetStageProgressInMissionWithStageRef(missionNumber, stageRef);
    if (!stage || !progress) return std::nullopt;

    const int main = static_cast<int>((*stage)["mainQuests"].Size());
    const int side = static_cast<int>((*stage)["sideQuests"].Size());
    // Also keeps the divisor below above zero.
    if (main + side <= kListEnds) return std::nullopt;
    // The index of the active quest equals the number of quests before it, hence done. With lists
    // of 6 and 4 entries, indices 3 and 1 give 4 / 8 = 0.5, and 5 and 3, the end entries, give 8 /
    // 8 = 1.
    const int done = std::clamp((*progress)["activeMainQuest"]["index"].AsInt(), 0, main) +
                     std::clamp((*progress)["activeSideQuest"]["index"].AsInt(), 0, side);
    return static_cast<float>(done) / static_cast<float>(main + side - kListEnds);
}

float OfMission(const Json& mission) {
    const std::vector<Json> stageRefs = mission["missionStages"].Items();
    float share = 0;
    for (const Json& stageRef : stageRefs) {
        // A stage without a share counts as 0: shares of 1, 0.5, none and none make 0.375. A
        // mission without stages skips the loop and yields 0.
        share += OfStage(mission["missionNumber"].AsInt(), stageRef.AsString()).value_or(0) /
                 static_cast<float>(stageRefs.size());
    }
    return share;
}

}  // namespace zelto::MissionProgress
