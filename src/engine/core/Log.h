#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"

enum class LogType { Info, Warning, Error, Exception };

/// The engine's log. Lines go to stderr, and within a run to whoever hooks Written.
class Log {
public:
    static void Info(std::string_view message) { Write(LogType::Info, message); }
    static void Warning(std::string_view message) { Write(LogType::Warning, message); }
    static void Error(std::string_view message) { Write(LogType::Error, message); }
    static void Write(LogType type, std::string_view message);

    /// Keeps lines below this type off stderr; Written still gets them. Warning by default.
    static void SetLeastPrinted(LogType type);
    static Event<LogType, const std::string&>& Written();
};
