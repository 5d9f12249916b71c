/*
 * Creates the "Leaderboard" object under its own node on awake and lists it with the environment,
 * but adds the behaviour only when a record or a caller asks for it. DoAwake has to run first,
 * since the other methods go through the object it stores.
 */
#include "engine/core/system/WLeaderboardManager.h"

#include "engine/core/WBaseEnviromentManager.h"
#include "engine/core/WObject.h"
#include "engine/core/protocol/ProjectError.h"
#include "engine/core/system/WLeaderboardBehavior.h"

namespace zelto {

void WLeaderboardManager::DoAwake() {
    leaderboardObject = Node::Create("Leaderboard", &GetNode()).AddComponent<WObject>();
    WBaseEnviromentManager::GetInstance()->Listed().Add(*leaderboardObject);
}

WLeaderboardBehavior* WLeaderboardManager::LeaderboardBehavior() const {
    return leaderboardObject->GetComponent<WLeaderboardBehavior>();
}

void WLeaderboardManager::InitParams(const Json& record) {
    if (!record.IsObject()) return;
    // Once the behaviour exists, the record's class name is no longer checked.
    if (!LeaderboardBehavior() && record["Behavior Class Name"].AsString() != "WLeaderboardBehavior") return;
    ReadingRecord("behaviour", "Leaderboard", [&] { AddLeaderboard().ReadRecord(record); });
}

WLeaderboardBehavior& WLeaderboardManager::AddLeaderboard() {
    return leaderboardObject->GetNode().GetOrAddComponent<WLeaderboardBehavior>();
}

void WLeaderboardManager::RemoveLeaderboard() {
    leaderboardObject->RemoveBehavior("Leaderboard");
}

}  // namespace zelto
