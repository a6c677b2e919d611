/*
 * Filters and formats log lines: one passes when debug mode is on and its level reaches that of
 * its logger, then goes to the engine log.
 */
#include "sdk/runtime/ZorbLog.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Slot.h"

namespace {

// One switch for all loggers; it starts off.
struct DebugMode {
    bool on = false;
};

}  // namespace

bool ZorbLog::IsDebugModeOn() {
    return Slot<DebugMode>().on;
}

void ZorbLog::SetDebugModeOn(bool on) {
    Slot<DebugMode>().on = on;
}

std::string ZorbLog::ComponentName() const {
    return _componentName.empty() ? "" : fmt::format("[{}] ", _componentName);
}

void ZorbLog::Write(DebugLevels level, std::string_view log, std::string_view prefix) const {
    if (level < _debugLevel || !IsDebugModeOn()) return;

    const std::string tag = prefix.empty() ? "" : fmt::format("[{}]", prefix);
    // Logger "Shop" with prefix "Start" gives "[Shop] [Start]: text".
    const std::string line = fmt::format("{}{}: {}", ComponentName(), tag, log);
    switch (level) {
        // Goes out as a warning, told apart by its mark.
        case DebugLevels::Debug: return Log::Warning("[DEBUG] " + line);
        case DebugLevels::Info: return Log::Info(line);
        case DebugLevels::Warning: return Log::Warning(line);
        default: return Log::Error(line);
    }
}
