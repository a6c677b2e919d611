#pragma once

#include <cstdint>

#include "engine/core/DateTime.h"

/// Dates from the time stamps of services, where anything below 1 means "none" and gives the minimum date.
class DateTimeExtensions {
public:
    static DateTime FromUnixTimestamp(std::int64_t milliseconds) {
        return milliseconds < 1 ? DateTime::Min() : DateTime::FromUnixMilliseconds(milliseconds);
    }

    static DateTime FromUnixTimestamp(std::int32_t seconds) { return FromUnixTimestamp(std::int64_t{seconds} * 1000); }
};
