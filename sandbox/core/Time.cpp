/*
 * Converts between microsecond times, their UTC text and whole Unix seconds, and finds the start
 * of a repeating period. Whole seconds go through the C library, and the microseconds are handled
 * apart.
 */
#include "sandbox/core/Time.h"

#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace sandbox {

std::string FormatTime(Time time) {
    const std::time_t seconds = UnixSeconds(time);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[64];
    const size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    // UnixSeconds rounds down, so the rest lies between 0 and 999999 even before 1970: 1.5 seconds
    // before it gives -2 and a rest of 500000.
    std::snprintf(text + length, sizeof text - length, ".%06d",
                  static_cast<int>((time - FromUnixSeconds(seconds)).count()));
    return text;
}

Time ParseTime(const std::string& text) {
    std::tm utc{};
    int microseconds = 0;
    const char* fraction = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &utc);
    if (!fraction || std::sscanf(fraction, ".%6d", &microseconds) != 1)
        throw std::invalid_argument("not a time: " + text);
    return FromUnixSeconds(timegm(&utc)) + std::chrono::microseconds(microseconds);
}

std::int64_t UnixSeconds(Time time) {
    return std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
}

Time FromUnixSeconds(std::int64_t seconds) {
    return Time(std::chrono::seconds(seconds));
}

Time PeriodStart(Time first, std::chrono::hours length, Time now) {
    // The division drops the unfinished period. With periods of 24 hours and `now` 50 hours after
    // `first`, 50 / 24 is 2 and the start is 48 hours after `first`. `now` should not lie before
    // `first`.
    return first + (now - first) / length * length;
}

}  // namespace sandbox
