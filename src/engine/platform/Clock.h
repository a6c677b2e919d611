#pragma once

#include "engine/core/DateTime.h"

/// The source of the date and time.
class Clock {
public:
    virtual ~Clock() = default;

    virtual DateTime UtcNow() const = 0;
    /// Told the length of each frame.
    virtual void Advance(double /*seconds*/) {}
};

/// A clock that moves only with the frames, or when it is told to.
class SimulatedClock : public Clock {
public:
    explicit SimulatedClock(DateTime start = DateTime::FromDate(2026, 1, 5)) : _now(start) {}

    DateTime UtcNow() const override { return _now; }
    void Advance(double seconds) override { _now = _now.AddSeconds(seconds); }

private:
    DateTime _now;
};
