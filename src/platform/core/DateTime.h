#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Clock.h"
#include "platform/core/TimeSpan.h"

namespace zelto {

/// A calendar date and time of day in microseconds, from year 1 to year 9999; arithmetic stops at those ends.
/// It carries no time zone: it is UTC unless it came from `Now` or `ToLocal`. The default is the minimum.
///
/// Patterns are made of yyyy, yy, MMMM, MMM, MM, M, dddd, ddd, dd, d, HH, H, hh, h, tt, mm, m, ss, s and one to seven
/// f; names are English. Anything else, and whatever stands in single quotes or after a backslash, is literal.
class DateTime {
public:
    /// How the remote services write dates.
    static constexpr std::string_view kIsoPattern = "yyyy-MM-dd'T'HH:mm:ss.ffffff";

    constexpr DateTime() = default;
    /// A date that does not exist gives the minimum.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    explicit DateTime(UtcTime time);

    static constexpr DateTime Min() { return {}; }
    static DateTime Max();
    static DateTime UnixEpoch() { return {1970, 1, 1}; }
    static DateTime FromUnixSeconds(double seconds) { return UnixEpoch() + TimeSpan::FromSeconds(seconds); }
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);

    /// These read `Service<Clock>()`.
    static DateTime UtcNow();
    static DateTime Now() { return UtcNow().ToLocal(); }
    DateTime ToLocal() const;
    DateTime ToUtc() const;

    /// Nothing unless the whole of `text` has the form of `pattern` (numeric fields only) and names a real date.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern = kIsoPattern);
    /// Reads "2024-03-09", "2024/3/9" or "03/09/2024" (month first), then optionally "T" or a space and a time with or
    /// without seconds, a fraction and AM or PM. A closing "Z" or "+02:00" gives the moment in UTC.
    static std::optional<DateTime> Parse(std::string_view text);

    std::string ToString(std::string_view pattern = kIsoPattern) const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    /// 0 is Sunday.
    int DayOfWeek() const;
    /// Midnight at the start of this day.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const;

    std::int64_t UnixSeconds() const;
    std::int64_t UnixMilliseconds() const;

    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromMicroseconds(microseconds - other.microseconds); }
    auto operator<=>(const DateTime&) const = default;

private:
    /// Since the start of year 1.
    std::int64_t microseconds = 0;
};

}  // namespace zelto
