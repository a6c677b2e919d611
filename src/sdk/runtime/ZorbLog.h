#pragma once

#include <string>
#include <string_view>

enum class DebugLevels { None = 0, Debug = 5, Info = 10, Warning = 20, Exception = 30, Error = 40, Special = 50 };

/// The logger of one class: `constexpr ZorbLog kLog{"Shop", DebugLevels::Info};`.
/// It drops lines below its level, and all lines while the run's debug mode is off.
class ZorbLog {
public:
    /// The name is not copied.
    constexpr ZorbLog(std::string_view componentName, DebugLevels debugLevel)
        : _componentName(componentName), _debugLevel(debugLevel) {}

    static bool IsDebugModeOn();
    static void SetDebugModeOn(bool on);

    void Debug(std::string_view log, std::string_view prefix = {}) const { Write(DebugLevels::Debug, log, prefix); }
    void Info(std::string_view log, std::string_view prefix = {}) const { Write(DebugLevels::Info, log, prefix); }
    void Warning(std::string_view log, std::string_view prefix = {}) const { Write(DebugLevels::Warning, log, prefix); }
    void Error(std::string_view log, std::string_view prefix = {}) const { Write(DebugLevels::Error, log, prefix); }

    /// As it opens a line: "[Shop] ", or nothing.
    std::string ComponentName() const;
    void SetComponentName(std::string_view name) { _componentName = name; }

private:
    void Write(DebugLevels level, std::string_view log, std::string_view prefix) const;

    std::string_view _componentName;
    DebugLevels _debugLevel;
};
