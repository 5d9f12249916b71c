#pragma once

#include <fmt/core.h>

#include <string>
#include <utility>

namespace zelto {

enum class LogLevel { Info, Warning, Error };

/// The log, written to standard error from any thread. `LogFeed` hands its lines to listeners on the main thread.
namespace Log {

/// Writes `text` as it stands.
void Write(LogLevel level, std::string text);

template <class... Args>
void Info(fmt::format_string<Args...> pattern, Args&&... arguments) {
    Write(LogLevel::Info, fmt::vformat(pattern, fmt::make_format_args(arguments...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> pattern, Args&&... arguments) {
    Write(LogLevel::Warning, fmt::vformat(pattern, fmt::make_format_args(arguments...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> pattern, Args&&... arguments) {
    Write(LogLevel::Error, fmt::vformat(pattern, fmt::make_format_args(arguments...)));
}

/// Logs the exception being handled as an error. Call it inside a `catch`.
void CurrentException();

/// Lines below `level` are no longer printed; listeners still get them.
void SetPrintLevel(LogLevel level);

}  // namespace Log

/// Calls `callback`; an exception ends only that call, and is logged.
template <class Callback>
void Contain(Callback&& callback) {
    try {
        callback();
    } catch (...) {
        Log::CurrentException();
    }
}

}  // namespace zelto
