#pragma once

/// Logs the exception being handled and counts it as an uncaught error of the run.
void ReportCurrentException();

/// Runs a callback so that an exception ends only that callback.
template <class Callback>
void Guarded(Callback&& callback) {
    try {
        callback();
    } catch (...) {
        ReportCurrentException();
    }
}
