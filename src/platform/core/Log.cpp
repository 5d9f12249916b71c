/*
 * Prints each log line to standard error at once and, while a `LogFeed` exists, also queues it.
 * The queue and the feed flag are shared by all threads under one mutex. `Deliver` empties the
 * queue and raises the lines on its caller's thread.
 */
#include "platform/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>
#include <vector>

#include "platform/core/LogFeed.h"

namespace zelto {
namespace {

struct Line {
    LogLevel level;
    std::string text;
};

/// Shared by all threads, and in use before and after any `Runtime`.
struct LogState {
    LogState() { printer.set_pattern("%H:%M:%S.%e %^%l%$ %v"); }

    spdlog::logger printer{"zelto", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
    std::mutex mutex;
    bool hasFeed = false;
    std::vector<Line> undelivered;
};

LogState& State() {
    static LogState state;
    return state;
}

spdlog::level::level_enum PrinterLevel(LogLevel level) {
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    // Indexed by the value of `LogLevel`, so both must keep the same order.
    return kLevels[static_cast<int>(level)];
}

// Clearing on both changes means that a new feed starts with no old lines, and none stay behind
// when it ends.
void SetHasFeed(bool hasFeed) {
    const std::scoped_lock lock(State().mutex);
    State().hasFeed = hasFeed;
    State().undelivered.clear();
}

}  // namespace

void Log::Write(LogLevel level, std::string text) {
    State().printer.log(PrinterLevel(level), spdlog::string_view_t(text));
    const std::scoped_lock lock(State().mutex);
    if (State().hasFeed) State().undelivered.push_back({level, std::move(text)});
}

void Log::CurrentException() {
    try {
        throw;
    } catch (const std::exception& error) {
        Error("Unhandled exception: {}", error.what());
    } catch (...) {
        Error("Unhandled exception of an unknown type");
    }
}

void Log::SetPrintLevel(LogLevel level) {
    State().printer.set_level(PrinterLevel(level));
}

LogFeed::LogFeed() {
    SetHasFeed(true);
}

LogFeed::~LogFeed() {
    SetHasFeed(false);
}

void LogFeed::Deliver() {
    std::vector<Line> lines;
    {
        // Held only for the swap: a listener that logs takes this mutex again in `Write`, and its
        // line waits for the next call.
        const std::scoped_lock lock(State().mutex);
        lines.swap(State().undelivered);
    }
    for (const Line& line : lines) written.Raise(line.level, line.text);
}

}  // namespace zelto
