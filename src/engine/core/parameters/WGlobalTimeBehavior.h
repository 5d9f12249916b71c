/*
 * Describes a parameter with the shared sums and comparisons but without random draws, and gives
 * rules and leaderboards the same float.
 */
#pragma once

#include "engine/core/parameters/WGlobalUserBehavior.h"
#include "engine/core/protocol/ILeaderboardDataSource.h"

namespace zelto {

/// A time in seconds, which only rules advance.
class WGlobalTimeBehavior final : public WGlobalUserBehavior, public ILeaderboardDataSource {
public:
    static void Describe(BehaviorTable& table) {
        DescribeType(table, "Time");
        DescribeArithmetic(table);
    }

    WValue RawValue() override { return CurrentValue(); }
    float LeaderboardValue() const override { return CurrentValue(); }
};

}  // namespace zelto
