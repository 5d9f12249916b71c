/*
 * Holds a moment as a count of microseconds from the start of year 1, and converts it to and from
 * calendar fields, Unix time and the clock's time. The calendar's arithmetic is left to
 * std::chrono. Conversions from Unix time go through operator+, which keeps the result within the
 * years 1 to 9999.
 */
#include "platform/core/DateTime.h"

#include <algorithm>
#include <chrono>

#include "platform/core/Services.h"

namespace zelto {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr chrono::sys_days kEndDay = chrono::year(kLastYear + 1) / 1 / 1;
constexpr std::int64_t kLastMicrosecond = (kEndDay - kFirstDay).count() * TimeSpan::kDay - 1;

chrono::sys_days DayOf(std::int64_t microseconds) {
    // A count of one and a half days divides to 1, which is 2 January of year 1. The division
    // rounds down only because the count is never negative.
    return kFirstDay + chrono::days(microseconds / TimeSpan::kDay);
}

chrono::microseconds SinceUnixEpoch(DateTime time) {
    return chrono::microseconds((time - DateTime::UnixEpoch()).TotalMicroseconds());
}

double LocalOffset() {
    return static_cast<double>(Service<Clock>().UtcOffset().count());
}

bool IsWithin(int value, int least, int most) {
    return value >= least && value <= most;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    // A field out of range leaves `microseconds` at its initial value. The ranges are checked
    // before the chrono types are made, since those hold fewer values than an int.
    if (!IsWithin(year, 1, kLastYear) || !IsWithin(month, 1, 12) || !IsWithin(day, 1, 31)) return;
    if (!IsWithin(hour, 0, 23) || !IsWithin(minute, 0, 59) || !IsWithin(second, 0, 59)) return;
    const auto date = chrono::year(year) / month / day;
    // Catches days that pass the check up to 31 but are not in the month, such as 30 February.
    if (!date.ok()) return;
    microseconds = (chrono::sys_days(date) - kFirstDay).count() * TimeSpan::kDay + hour * TimeSpan::kHour +
                   minute * TimeSpan::kMinute + second * TimeSpan::kSecond;
}

DateTime::DateTime(UtcTime time)
    : DateTime(UnixEpoch() + TimeSpan::FromMicroseconds(time.time_since_epoch().count())) {}

DateTime DateTime::Max() {
    return Min() + TimeSpan::FromMicroseconds(kLastMicrosecond);
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    // The clamp comes before the multiplication, which could overflow. The limit is as long as the
    // whole range, so it cuts off no valid time, and operator+ settles the exact end.
    const std::int64_t limit = kLastMicrosecond / TimeSpan::kMillisecond;
    return UnixEpoch() + TimeSpan::FromMicroseconds(std::clamp(milliseconds, -limit, limit) * TimeSpan::kMillisecond);
}

DateTime DateTime::UtcNow() {
    return DateTime(Service<Clock>().Utc());
}

DateTime DateTime::ToLocal() const {
    // The offset is the clock's at the time of the call, whatever date this holds.
    return AddSeconds(LocalOffset());
}

DateTime DateTime::ToUtc() const {
    return AddSeconds(-LocalOffset());
}

int DateTime::Year() const {
    return static_cast<int>(chrono::year_month_day(DayOf(microseconds)).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(microseconds)).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(microseconds)).day()));
}

int DateTime::DayOfWeek() const {
    // From 0 for Sunday to 6 for Saturday.
    return static_cast<int>(chrono::weekday(DayOf(microseconds)).c_encoding());
}

TimeSpan DateTime::TimeOfDay() const {
    return TimeSpan::FromMicroseconds(microseconds % TimeSpan::kDay);
}

std::int64_t DateTime::UnixSeconds() const {
    // Rounds down before 1970 too: half a second before the epoch gives -1, where a cast would
    // give 0.
    return chrono::floor<chrono::seconds>(SinceUnixEpoch(*this)).count();
}

std::int64_t DateTime::UnixMilliseconds() const {
    return chrono::floor<chrono::milliseconds>(SinceUnixEpoch(*this)).count();
}

DateTime DateTime::operator+(TimeSpan span) const {
    DateTime sum;
    // Past either end the sum stops there: a day added to Max() gives Max().
    sum.microseconds = std::clamp<std::int64_t>(microseconds + span.TotalMicroseconds(), 0, kLastMicrosecond);
    return sum;
}

}  // namespace zelto
