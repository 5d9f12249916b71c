#pragma once

#include "foundation/LocalSingletonBehaviour.h"

namespace zelto {

class Json;
class WLeaderboardBehavior;
class WObject;

/// Keeps the object "Leaderboard", through whose one behaviour a game hands over its score.
class WLeaderboardManager final : public LocalSingletonBehaviour<WLeaderboardManager> {
public:
    /// Null until a project has brought one.
    WLeaderboardBehavior* LeaderboardBehavior() const;

    /// Applies a project's "Leaderboard" record to the behaviour. Without one yet, a record of another class is
    /// skipped. Throws `ProjectError`.
    void InitParams(const Json& record);
    WLeaderboardBehavior& AddLeaderboard();
    /// Also deletes the phrases that call it.
    void RemoveLeaderboard();

private:
    void DoAwake() override;

    Ref<WObject> leaderboardObject;
};

}  // namespace zelto
