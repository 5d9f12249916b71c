/*
 * Passes log messages to the crash reporter once its dependencies have been checked. Listening
 * starts and stops with the component, while the check runs as a task, so messages can arrive
 * before it ends.
 */
#include "app/services/reporting/CrashlyticsInit.h"

#include "platform/core/LogFeed.h"
#include "platform/core/Services.h"
#include "platform/device/CrashReporter.h"
#include "server/UserData.h"

namespace zelto {

void CrashlyticsInit::OnEnable() {
    Service<LogFeed>().written.Subscribe(this, &CrashlyticsInit::OnLogMessageReceived);
}

void CrashlyticsInit::OnDisable() {
    Service<LogFeed>().written.Unsubscribe(this);
}

Task<> CrashlyticsInit::SetUp() {
    const std::string status = co_await Service<CrashReporter>().CheckAndFixDependencies();
    initialized = status == CrashReporter::kAvailable;
    // The flag is already false here, so this error reaches the log but is not forwarded to the
    // reporter.
    if (!initialized) Log::Error("Could not resolve all dependencies of crash reporting: {}", status);
}

void CrashlyticsInit::OnLogMessageReceived(LogLevel level, const std::string& condition) const {
    if (!initialized) return;
    CrashReporter& reporter = Service<CrashReporter>();
    // Set anew for each message, because the user may sign in or change while the app runs.
    reporter.SetUserId(UserData::I().UserID());
    if (level == LogLevel::Error) {
        // The log takes no stack traces, so that place of the report stays empty.
        reporter.RecordException(fmt::format("message: {}, stack: ", condition));
    } else {
        reporter.AddLogLine(condition);
    }
}

}  // namespace zelto
