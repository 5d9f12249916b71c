#pragma once

namespace zelto {

/// A behaviour that a game can name as the source of its score.
class ILeaderboardDataSource {
public:
    virtual float LeaderboardValue() const = 0;

protected:
    ~ILeaderboardDataSource() = default;
};

}  // namespace zelto
