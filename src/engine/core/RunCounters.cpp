/*
 * Raises a counter of the current run and lowers it again, if there was a run and its counters
 * still exist.
 */
#include "engine/core/RunCounters.h"

#include "engine/scene/Runtime.h"

Counted::Counted(int RunCounters::*counter) : _counter(counter) {
    if (!Runtime::Exists()) return;
    _counters = Runtime::Current().Counters();
    ++(*_counters.*_counter);
}

Counted::~Counted() {
    if (_counters) --(*_counters.*_counter);
}
