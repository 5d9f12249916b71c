#pragma once

#include "engine/core/WBehavior.h"
#include "engine/core/protocol/ILeaderboardDataSource.h"

namespace zelto {

/// Hands the score of a run to the environment. "Source" names an object with a score label, timer label or score bar,
/// or else a global number or time.
class WLeaderboardBehavior final : public WBehavior {
public:
    static void Describe(BehaviorTable& table);

    /// Only the first call of a run counts, and without a source it hands over nothing.
    void SendScore();

    void PropertyUpdated(WName name) override;

private:
    void RuntimeToggledLogic() override;
    WBehavior* FindSource(const std::string& name) const;

    Ref<ILeaderboardDataSource> dataSourceBehavior;
    bool isSent = false;
};

}  // namespace zelto
