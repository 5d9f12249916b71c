#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/Services.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Task.h"

namespace zelto {

/// A `Runtime` with the manual clock, a fixed seed and folders of its own, for tests, benchmarks and fuzzers.
/// It can own subscriptions and tasks. Set ZELTO_VERBOSE to see the log.
class TestRuntime : public Tracked {
public:
    TestRuntime();
    virtual ~TestRuntime();

    /// Moves the clock by one frame at the target frame rate, and runs the frame.
    void RunFrame();
    void RunFrames(int count);
    /// Runs frames until `seconds` of the clock have passed.
    void RunFor(double seconds);
    /// Runs frames until `condition` holds, for at most `seconds` of the clock; answers whether it does.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 60);

    /// Runs frames until `task` is over, and answers its result.
    template <class T>
    T Await(Task<T> task) {
        if (!RunUntil([&] { return !task.IsRunning(); })) throw std::runtime_error("The task did not end");
        return task.Result();
    }

    /// Ends the runtime and starts another on the same folders, as quitting and starting the app does.
    void RestartRuntime();

    ManualClock& TestClock() { return *clock; }
    /// For what runs the frames as the app does, such as its window.
    Runtime& TheRuntime() { return *runtime; }
    /// A folder that is removed afterwards; the data and cache folders lie in it.
    const std::filesystem::path& TempFolder() const { return folder; }
    /// What has been logged at `level` so far.
    std::vector<std::string> Logged(LogLevel level);
    void ForgetLog() { std::exchange(logLines, {}); }

protected:
    /// Called ahead of each frame, before the clock moves.
    virtual void BeforeFrame() {}
    /// Called by `RestartRuntime`, to provide the new runtime with what the test gave the old one.
    virtual void AfterRestart() {}
    void EndRuntime();

private:
    void StartRuntime();

    std::filesystem::path folder;
    std::vector<std::pair<LogLevel, std::string>> logLines;
    ManualClock* clock = nullptr;
    std::optional<Runtime> runtime;
    /// The clock's time when the runtime last ended, which the next one starts from.
    UtcTime endedAt{};
};

}  // namespace zelto
