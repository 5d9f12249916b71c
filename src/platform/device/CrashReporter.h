#pragma once

#include <string>
#include <string_view>

#include "platform/device/ReportFile.h"
#include "platform/scene/Task.h"

namespace zelto {

/// The crash-reporting client: `Service<CrashReporter>()`. On the desktop it writes the report file "crashes", whose
/// calls "Log" and "RecordException" carry "userId" and "message", the first 16 KB of it.
class CrashReporter : public Tracked {
public:
    static constexpr std::string_view kAvailable = "Available";

    /// Answers, in a later frame, `kAvailable` or the name of the reason why no reports can be made.
    Task<std::string> CheckAndFixDependencies();

    void SetUserId(std::string id) { userId = std::move(id); }
    void AddLogLine(std::string_view message) { Append("Log", message); }
    /// Records an error that the app survived.
    void RecordException(std::string_view message) { Append("RecordException", message); }

private:
    void Append(std::string_view call, std::string_view message);

    ReportFile file{"crashes"};
    std::string userId;
};

}  // namespace zelto
