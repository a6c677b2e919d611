/*
 * Shortens large whole numbers by counting in tenths of a unit, so that extra digits are cut off.
 */
#include "game/foundation/KiloFormatter.h"

#include <fmt/format.h>

#include "game/foundation/NumberExtensions.h"

std::string KiloFormatter::KiloFormat(std::int64_t number) {
    if (number > -10'000 && number < 10'000) return NumberExtensions::Grouped(static_cast<double>(number), '.');

    const auto bits = static_cast<std::uint64_t>(number);
    // Negating as unsigned also copes with the lowest int64. 12,345 gives 123 tenths, shown as
    // 12.3K.
    std::uint64_t tenths = (number < 0 ? 0 - bits : bits) / 100;
    const char* suffix = "KMBT";
    // Stops at T, where larger numbers just grow longer.
    for (; tenths >= 10'000 && suffix[1]; ++suffix) tenths /= 1000;

    const std::string decimal = tenths % 10 == 0 ? "" : fmt::format(".{}", tenths % 10);
    return fmt::format("{}{}{}{}", number < 0 ? "-" : "", tenths / 10, decimal, *suffix);
}
