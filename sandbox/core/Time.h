#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace sandbox {

using Time = std::chrono::sys_time<std::chrono::microseconds>;

/// UTC as "yyyy-MM-ddTHH:mm:ss.ffffff". Such texts sort as the times do.
std::string FormatTime(Time time);
/// The reverse of `FormatTime`. Throws on any other form.
Time ParseTime(const std::string& text);

std::int64_t UnixSeconds(Time time);
Time FromUnixSeconds(std::int64_t seconds);

/// The start of the period that holds `now`, where periods of `length` follow one another from `first` on.
Time PeriodStart(Time first, std::chrono::hours length, Time now);

}  // namespace sandbox
