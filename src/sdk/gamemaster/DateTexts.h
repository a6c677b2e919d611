#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

/// The day alone: "08 December 2026".
std::string LongDateText(DateTime time);
/// The midnight of a day in that form.
std::optional<DateTime> ParseLongDate(std::string_view text);
/// For the log: "12/08/2026 17:05:00".
std::string GeneralDateText(DateTime time);
