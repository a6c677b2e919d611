#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/core/Color.h"

/// An sRGB colour with straight alpha, a byte a channel: the form of pixels and vertex colours.
struct Rgba8 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    /// The byte for a share from 0 to 1.
    static constexpr std::uint8_t ToByte(float share) {
        return static_cast<std::uint8_t>(std::clamp(share, 0.0f, 1.0f) * 255.0f + 0.5f);
    }

    static constexpr Rgba8 From(float r, float g, float b, float a = 1.0f) {
        return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
    }

    static constexpr Rgba8 From(Color color) { return From(color.r, color.g, color.b, color.a); }

    constexpr Color ToColor() const { return Color{1.0f * r, 1.0f * g, 1.0f * b, 1.0f * a} * (1.0f / 255.0f); }

    bool operator==(const Rgba8&) const = default;
};
