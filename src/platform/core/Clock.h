#pragma once

#include <chrono>

namespace zelto {

using UtcTime = std::chrono::sys_time<std::chrono::microseconds>;

/// The source of all time: `Service<Clock>()`. Frame times are in platform/scene/Time.h.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since the clock was made; never runs backwards.
    virtual double Seconds() const = 0;
    virtual UtcTime Utc() const = 0;
    /// Local time less UTC.
    virtual std::chrono::seconds UtcOffset() const = 0;
};

class SystemClock final : public Clock {
public:
    double Seconds() const override;
    UtcTime Utc() const override;
    std::chrono::seconds UtcOffset() const override;

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

/// Stands still until it is advanced, so that a run repeats exactly. Its calendar starts at the real time.
class ManualClock final : public Clock {
public:
    double Seconds() const override { return seconds; }
    UtcTime Utc() const override { return utcAtZero + Elapsed(); }
    std::chrono::seconds UtcOffset() const override { return utcOffset; }

    void Advance(double bySeconds) { seconds += bySeconds; }
    void SetUtc(UtcTime now) { utcAtZero = now - Elapsed(); }
    void SetUtcOffset(std::chrono::seconds offset) { utcOffset = offset; }

private:
    std::chrono::microseconds Elapsed() const;

    double seconds = 0;
    UtcTime utcAtZero = SystemClock().Utc();
    std::chrono::seconds utcOffset{0};
};

}  // namespace zelto
