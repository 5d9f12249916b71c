#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/Clock.h"

namespace zelto {

/// One life of the app: it runs the frames, and all nodes, coroutines and services end with it. One at a time.
class Runtime {
public:
    /// With a `ManualClock` and the same seed, a run repeats exactly.
    Runtime(std::unique_ptr<Clock> clock, std::uint64_t seed);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    /// Sends the quit notice, then ends the nodes, the coroutines and the services, in that order.
    ~Runtime();

    /// Runs one frame that covers the time since the last one.
    void RunFrame();
};

}  // namespace zelto
