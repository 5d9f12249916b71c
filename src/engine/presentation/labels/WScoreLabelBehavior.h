#pragma once

#include "engine/core/protocol/ILeaderboardDataSource.h"
#include "engine/presentation/labels/WTextBehavior.h"

namespace zelto {

/// The number "Value", shown as text: rules set it, add to it and compare it, and it can be a game's score.
class WScoreLabelBehavior final : public WTextBehavior, public ILeaderboardDataSource {
public:
    static void Describe(BehaviorTable& table);

    float LeaderboardValue() const override;

private:
    void ApplyProperty(WName name) override;
};

}  // namespace zelto
