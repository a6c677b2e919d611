/*
 * Reads the system's wall clock as whole milliseconds since 1970.
 */
#pragma once

#include <chrono>

#include "engine/platform/Clock.h"

/// The machine's own clock.
class SystemClock : public Clock {
public:
    DateTime UtcNow() const override {
        const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        // Rounds down before 1970 too: -0.5 ms becomes -1, not 0.
        return DateTime::FromUnixMilliseconds(std::chrono::floor<std::chrono::milliseconds>(sinceEpoch).count());
    }
};
