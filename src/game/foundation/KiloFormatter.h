#pragma once

#include <cstdint>
#include <string>

/// The short coin text of price and reward labels: 999, 1.234, 12.3K, 1M, 2.1B, 1.5T. It never rounds up.
struct KiloFormatter {
    static std::string KiloFormat(std::int64_t number);
};
