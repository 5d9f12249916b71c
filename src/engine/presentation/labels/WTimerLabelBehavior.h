#pragma once

#include "engine/core/protocol/ILeaderboardDataSource.h"
#include "engine/presentation/labels/WTextBehavior.h"

namespace zelto {

/// A stopwatch shown as text. It counts game time up from "Value" while a run is on and "Active" is true; its seconds
/// can be a game's score.
class WTimerLabelBehavior final : public WTextBehavior, public ILeaderboardDataSource {
public:
    static void Describe(BehaviorTable& table);

    float LeaderboardValue() const override { return time; }
    /// The text follows only when the timer next counts.
    void ResetTimer();

private:
    void ApplyProperty(WName name) override;
    void Update() override;

    /// `pattern` takes the whole seconds and the milliseconds.
    void ShowTime(std::string_view pattern);

    float time = 0;
};

}  // namespace zelto
