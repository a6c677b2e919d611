#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// Coins and counts are 32 bits wide. Work on them through these, so that a result sticks at the limit, never wraps.

constexpr int SaturateToInt(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

constexpr int SaturatingAdd(int a, int b) {
    return SaturateToInt(std::int64_t{a} + b);
}
constexpr int SaturatingSubtract(int a, int b) {
    return SaturateToInt(std::int64_t{a} - b);
}
constexpr int SaturatingMultiply(int a, int b) {
    return SaturateToInt(std::int64_t{a} * b);
}
