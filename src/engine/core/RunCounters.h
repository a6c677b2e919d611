#pragma once

#include "engine/core/Ref.h"

/// What a run has alive and what went wrong in it, for leak checks and soak tests.
struct RunCounters : Tracked {
    int objects = 0;
    int routines = 0;
    int subscriptions = 0;
    int uncaughtErrors = 0;
};

/// Adds one to a counter of the current run for as long as it lives.
class Counted {
public:
    explicit Counted(int RunCounters::*counter);
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
    ~Counted();

private:
    Ref<RunCounters> _counters;
    int RunCounters::*_counter;
};
