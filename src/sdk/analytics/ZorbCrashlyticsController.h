#pragma once

#include <cstddef>
#include <exception>
#include <string>

/// Gives crash reports their context: the player id, the engine's log and the last few screens.
/// Until it is initialised it ignores what it is told.
class ZorbCrashlyticsController {
public:
    static constexpr std::size_t kMaxNavigationScreens = 5;

    static void Initialize();
    static void SetCustomKey(const std::string& key, const std::string& value);
    /// As one that was not fatal.
    static void LogException(const std::exception& exception);
};
