/*
 * Keeps a length of time as one signed count of microseconds, which everything else is worked out
 * from. Whole counts and the results of arithmetic pass through `FromMicroseconds`, which clamps
 * them; fractional amounts are rounded first and then take the same way. A span is therefore
 * within the limit however it was made, and the operators rely on that.
 */
#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>

namespace zelto {

/// A signed length of time in microseconds. It stops at some 70,000 years either way, so sums cannot overflow.
class TimeSpan {
public:
    static constexpr std::int64_t kMillisecond = 1000;
    static constexpr std::int64_t kSecond = 1000 * kMillisecond;
    static constexpr std::int64_t kMinute = 60 * kSecond;
    static constexpr std::int64_t kHour = 60 * kMinute;
    static constexpr std::int64_t kDay = 24 * kHour;

    constexpr TimeSpan() = default;

    static constexpr TimeSpan FromMicroseconds(std::int64_t count) {
        TimeSpan span;
        span.microseconds = std::clamp(count, -kLimit, kLimit);
        return span;
    }
    // Fractions count down to the microsecond: 0.25 milliseconds is 250 microseconds.
    static constexpr TimeSpan FromMilliseconds(double count) { return Rounded(count * kMillisecond); }
    static constexpr TimeSpan FromSeconds(double count) { return Rounded(count * kSecond); }
    static constexpr TimeSpan FromMinutes(double count) { return Rounded(count * kMinute); }
    static constexpr TimeSpan FromHours(double count) { return Rounded(count * kHour); }
    static constexpr TimeSpan FromDays(double count) { return Rounded(count * kDay); }

    /// The parts of the span, each with its sign: -90 seconds is -1 minute and -30 seconds.
    constexpr int Days() const { return static_cast<int>(microseconds / kDay); }
    // The remainder drops the larger units first, so 26 hours has 1 day and 2 hours here, where
    // `TotalHours` gives 26. Division and remainder both cut toward zero, which gives each part
    // the sign of the span.
    constexpr int Hours() const { return static_cast<int>(microseconds % kDay / kHour); }
    constexpr int Minutes() const { return static_cast<int>(microseconds % kHour / kMinute); }
    constexpr int Seconds() const { return static_cast<int>(microseconds % kMinute / kSecond); }
    constexpr int Milliseconds() const { return static_cast<int>(microseconds % kSecond / kMillisecond); }

    constexpr double TotalDays() const { return static_cast<double>(microseconds) / kDay; }
    constexpr double TotalHours() const { return static_cast<double>(microseconds) / kHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(microseconds) / kMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(microseconds) / kSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(microseconds) / kMillisecond; }
    constexpr std::int64_t TotalMicroseconds() const { return microseconds; }

    constexpr TimeSpan operator-() const { return FromMicroseconds(-microseconds); }
    // Both operands are within the limit, so the plain sum fits in 64 bits and is clamped only
    // afterwards.
    constexpr TimeSpan operator+(TimeSpan other) const { return FromMicroseconds(microseconds + other.microseconds); }
    // The limits are symmetric, so negating `other` loses nothing.
    constexpr TimeSpan operator-(TimeSpan other) const { return *this + -other; }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    auto operator<=>(const TimeSpan&) const = default;

private:
    // Two spans at this limit add up to 2^62, which an int64 still holds. A higher limit has to
    // keep that true.
    static constexpr std::int64_t kLimit = std::int64_t{1} << 61;

    /// NaN gives no time at all.
    static constexpr TimeSpan Rounded(double count) {
        // NaN is the one value unequal to itself. It has to go first, because clamping would let
        // it through and converting it to an integer is undefined.
        if (count != count) return {};
        // Bounded while still a double, because converting one outside the range of int64 is
        // undefined too.
        const double bounded = std::clamp<double>(count, -kLimit, kLimit);
        // The conversion cuts toward zero, so half a unit is added away from zero first: 1.5
        // becomes 2 and -1.5 becomes -2.
        return FromMicroseconds(static_cast<std::int64_t>(bounded + (bounded < 0 ? -0.5 : 0.5)));
    }

    std::int64_t microseconds = 0;
};

}  // namespace zelto
