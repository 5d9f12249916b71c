/*
 * Reads the system's time: a steady clock counts the seconds, so that setting the date does not
 * disturb them, and the system clock gives the calendar.
 */
#include "platform/core/Clock.h"

#include <ctime>

namespace zelto {

double SystemClock::Seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

UtcTime SystemClock::Utc() const {
    return std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
}

std::chrono::seconds SystemClock::UtcOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The offset in force at this moment, summer time included.
    return std::chrono::seconds(local.tm_gmtoff);
}

std::chrono::microseconds ManualClock::Elapsed() const {
    // Rounding keeps a sum of seconds that falls just short of a whole microsecond from losing it.
    return std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(seconds));
}

}  // namespace zelto
