#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/WEnvironmentManager.h"
#include "platform/core/Bytes.h"
#include "support/TestRuntime.h"

namespace zelto {

/// A play scene at 30 frames a second whose assets are in memory; for tests, benchmarks and fuzzers.
class GameHost : public Tracked {
public:
    explicit GameHost(TestRuntime& runtime);

    /// Loads through the real loader, running the frames that takes, and answers whether it worked.
    bool Load(const std::string& projectText);

    WEnvironmentManager& Environment() const { return *environment; }

    /// Files by asset id.
    std::map<std::string, Bytes> assets;
    /// All that were handed over.
    std::vector<float> scores;

private:
    TestRuntime& runtime;
    Ref<WEnvironmentManager> environment;
};

}  // namespace zelto
