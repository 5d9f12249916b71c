#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/GlobalSingletonBehaviour.h"
#include "platform/core/TimeSpan.h"

namespace zelto {

/// Named stopwatches that time the start-up and the sign-in, across scenes. They run on real time.
class TimeElapsedManager final : public GlobalSingletonBehaviour<TimeElapsedManager> {
public:
    /// Throws when the name is in use.
    void StartWatcher(const std::string& name);
    /// Starts it in place of any stopwatch of that name that an earlier attempt left behind.
    void RestartWatcher(const std::string& name);
    /// A name that is not in use is ignored.
    void StopWatcher(const std::string& name);
    /// Zero for a name that is not in use.
    TimeSpan ReadWatcher(const std::string& name, bool stopAndDestroy = false);
    /// All readings, in the order of starting. No stopwatch remains.
    std::vector<std::pair<std::string, TimeSpan>> ReadAllAndStop();

private:
    struct Watcher {
        TimeSpan Elapsed() const;

        std::string name;
        double startedAt;
        std::optional<double> stoppedAt;
    };

    std::vector<Watcher>::iterator Find(const std::string& name);

    std::vector<Watcher> watchers;
};

}  // namespace zelto
