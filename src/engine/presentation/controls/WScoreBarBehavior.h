#pragma once

#include "engine/core/protocol/ILeaderboardDataSource.h"
#include "engine/presentation/WDrawnBehavior.h"

namespace zelto {

class Canvas;
class ProgressBar;

/// The number "Value", held between two bounds and shown as a bar. It can be a game's score.
/// The bar shows value / maximum, whatever the minimum.
class WScoreBarBehavior final : public WDrawnBehavior, public ILeaderboardDataSource {
public:
    static void Describe(BehaviorTable& table);

    float LeaderboardValue() const override;

private:
    void BehaviorSetup() override;
    void ApplyProperty(WName name) override;
    void ApplySortingOrder(int order) override;

    void ApplyValue();
    void ApplyColors();

    Ref<Canvas> canvas;
    Ref<ProgressBar> bar;
};

}  // namespace zelto
