/*
 * Converts seconds, Unix time and calendar dates to ticks and back to a calendar day, with the
 * calendar work left to std::chrono.
 */
#include "engine/core/DateTime.h"

#include <chrono>
#include <cmath>

#include "engine/core/Math.h"

namespace chrono = std::chrono;

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return {
        std::clamp(TruncateToLong(std::round(seconds * kTicksPerSecond)), -DateTime::kMaxTicks, DateTime::kMaxTicks)};
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    // Limits the milliseconds before they are multiplied, so the product cannot overflow.
    constexpr std::int64_t kLimit = kMaxTicks / TimeSpan::kTicksPerMillisecond;
    return UnixEpoch() + TimeSpan{std::clamp(milliseconds, -kLimit, kLimit) * TimeSpan::kTicksPerMillisecond};
}

DateTime DateTime::FromDate(int year, int month, int day) {
    // A day past the end of a valid month runs on into the next: 30 February 2023 becomes 2 March.
    const chrono::sys_days date = chrono::year(std::clamp(year, 1, 9999)) / month / day;
    return UnixEpoch() + TimeSpan{date.time_since_epoch().count() * TimeSpan::kTicksPerDay};
}

CalendarDay DateTime::Day() const {
    // Both sides are midnights, so the division is exact before 1970 too.
    const chrono::sys_days days{chrono::days((Date() - UnixEpoch()).Days())};
    const chrono::year_month_day date = days;
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())), static_cast<int>(chrono::weekday(days).c_encoding())};
}
