/*
 * Defines a colour whose operators work on each channel, alpha included, and do not clamp, so
 * results may leave 0..1.
 */
#pragma once

#include <cstdint>

/// An sRGB colour with straight alpha, each channel 0..1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// Hex(0xFFA5F4)
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // Shifts each byte down and masks it: 0xFFA5F4 gives 255, 165 and 244, so about 1, 0.647
        // and 0.957.
        return {(rgb >> 16 & 0xFF) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    // Fades alpha along with the rest; follow it with WithAlpha to darken a colour alone.
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};
