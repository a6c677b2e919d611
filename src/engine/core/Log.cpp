/*
 * Prints messages to stderr and raises them to the hooks of the current run. The threshold and the
 * hooks live in a run slot, so outside a run each line is printed unfiltered and no hook hears it.
 */
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <cstdio>
#include <exception>

#include "engine/core/Guarded.h"
#include "engine/core/Slot.h"
#include "engine/scene/Runtime.h"

namespace {

struct LogState {
    Event<LogType, const std::string&> written;
    LogType leastPrinted = LogType::Warning;
    bool inHook = false;  ///< A hook that logs must not call itself.
};

void Print(LogType type, std::string_view message) {
    // Indexed by LogType, so the order must match the enum.
    constexpr const char* kLabels[] = {"info", "warning", "error", "exception"};
    std::fputs(fmt::format("{}: {}\n", kLabels[static_cast<int>(type)], message).c_str(), stderr);
}

}  // namespace

void Log::Write(LogType type, std::string_view message) {
    if (!Runtime::Exists()) return Print(type, message);

    auto& state = Slot<LogState>();
    if (type >= state.leastPrinted) Print(type, message);
    // A message logged from within a hook ends here: printed if its type allows, but not raised
    // again.
    if (std::exchange(state.inHook, true)) return;
    state.written.Raise(type, std::string(message));
    state.inHook = false;
}

void Log::SetLeastPrinted(LogType type) {
    Slot<LogState>().leastPrinted = type;
}

Event<LogType, const std::string&>& Log::Written() {
    return Slot<LogState>().written;
}

// Call it only while an exception is being handled: the bare throw raises that one again to learn
// its type, and with none it would terminate the program.
void ReportCurrentException() {
    if (Runtime::Exists()) ++Runtime::Current().Counters().uncaughtErrors;
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Write(LogType::Exception, error.what());
    } catch (...) {
        Log::Write(LogType::Exception, "an exception of an unknown type");
    }
}
