#pragma once

#include "sandbox/world/World.h"

namespace sandbox {

/// How often something may happen to one subject within a moving window of time, such as codes sent to a phone number
/// in an hour. What has been used is stored, so it holds across restarts.
class Allowance {
public:
    Allowance(World& world, const std::string& kind, const std::string& subject, int most, std::chrono::seconds window);

    bool IsUsedUp() const;
    /// Counts one use now, and stores it.
    void Use();

private:
    World& world;
    Json record;  ///< "uses": the times within the window, oldest first.
    int most;
};

}  // namespace sandbox
