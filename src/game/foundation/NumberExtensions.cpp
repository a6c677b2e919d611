/*
 * Turns a number into grouped text, adding the sign last so that it is not counted as a digit.
 */
#include "game/foundation/NumberExtensions.h"

#include <fmt/format.h>

#include <cmath>

std::string NumberExtensions::Grouped(double value, char separator) {
    const double whole = std::round(value);
    std::string text = fmt::format("{:.0f}", std::abs(whole));
    // Working from the right keeps the remaining positions valid: 1234567 is split at 4, then at
    // 1.
    for (int at = static_cast<int>(text.size()) - 3; at > 0; at -= 3) text.insert(at, 1, separator);
    return whole < 0 ? "-" + text : text;
}
