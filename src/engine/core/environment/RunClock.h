#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace zelto {

/// Counts the passes of the rules and times what exists during them, so that objects need no tick of their own to
/// know their age or to forget last frame's touches and contacts.
class RunClock {
public:
    /// Seconds of the passes since it was started.
    using Stopwatch = std::shared_ptr<const float>;

    /// The number of the pass under way or, between passes, of the last one; 0 before the first.
    std::uint64_t PassesBegun() const { return passesBegun; }
    std::uint64_t PassesEnded() const { return passesEnded; }

    /// All that start in one frame are the same one.
    Stopwatch StartStopwatch() {
        if (stopwatches.empty() || *stopwatches.back() != 0) stopwatches.push_back(std::make_shared<float>(0));
        return stopwatches.back();
    }

    void BeginPass(float seconds) {
        ++passesBegun;
        std::erase_if(stopwatches, [](const auto& stopwatch) { return stopwatch.use_count() == 1; });
        for (const auto& stopwatch : stopwatches) *stopwatch += seconds;
    }
    void EndPass() { passesEnded = passesBegun; }

private:
    std::uint64_t passesBegun = 0, passesEnded = 0;
    std::vector<std::shared_ptr<float>> stopwatches;
};

}  // namespace zelto
