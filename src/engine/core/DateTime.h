/*
 * Represents moments and lengths of time as whole ticks in 64 bits. A DateTime passes every
 * computed value through its clamping constructor, so arithmetic stops at the ends of the
 * calendar. A TimeSpan is a plain signed count whose own sums are not limited.
 */
#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>

/// A length of time in ticks of 100 ns.
struct TimeSpan {
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    std::int64_t ticks = 0;

    /// Saturates at the span of the whole calendar.
    static TimeSpan FromSeconds(double seconds);

    double TotalMilliseconds() const { return static_cast<double>(ticks) / kTicksPerMillisecond; }
    double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }

    /// The fields of "days, hours:minutes:seconds".
    int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
    // Each field is the remainder after the larger units: 93784 seconds read as 1 day, 2:03:04.
    // Division truncates towards zero, so minus 90 minutes gives -1 hour and -30 minutes.
    int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }

    TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    auto operator<=>(const TimeSpan&) const = default;
};

struct CalendarDay {
    int year = 1;
    int month = 1;    ///< 1..12
    int day = 1;      ///< 1..31
    int weekday = 0;  ///< 0 is Sunday.
};

/// A UTC moment in ticks of 100 ns from the start of year 1, always held to the years 1 to 9999.
class DateTime {
public:
    // The last tick of the year 9999.
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks) : _ticks(std::clamp<std::int64_t>(ticks, 0, kMaxTicks)) {}

    static constexpr DateTime Min() { return {}; }
    static constexpr DateTime Max() { return DateTime(kMaxTicks); }
    // The ticks from the start of year 1 to the start of 1970, which are 719162 days.
    static constexpr DateTime UnixEpoch() { return DateTime(621'355'968'000'000'000); }
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
    static DateTime FromDate(int year, int month, int day);

    constexpr std::int64_t Ticks() const { return _ticks; }
    // Negative before 1970; a part of a millisecond is cut off towards zero.
    std::int64_t UnixMilliseconds() const { return (*this - UnixEpoch()).ticks / TimeSpan::kTicksPerMillisecond; }
    /// The midnight that began this day.
    DateTime Date() const { return DateTime(_ticks - _ticks % TimeSpan::kTicksPerDay); }
    CalendarDay Day() const;

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    // The span is limited before the sum: two values of at most kMaxTicks fit in 64 bits, and the
    // constructor then clamps the result.
    DateTime operator+(TimeSpan span) const { return DateTime(_ticks + std::clamp(span.ticks, -kMaxTicks, kMaxTicks)); }
    DateTime operator-(TimeSpan span) const { return DateTime(_ticks - std::clamp(span.ticks, -kMaxTicks, kMaxTicks)); }
    // Cannot overflow, as both sides lie between 0 and kMaxTicks.
    TimeSpan operator-(DateTime other) const { return {_ticks - other._ticks}; }
    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t _ticks = 0;
};
