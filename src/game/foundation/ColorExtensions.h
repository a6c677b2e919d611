#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/core/Color.h"
#include "engine/tween/TweenSequence.h"

class WorldText;

struct GradientColorKey {
    Color color;
    float time = 0;  ///< 0..1.
};

/// Colours as bytes and as hexadecimal text.
struct ColorExtensions {
    static Color Alpha(Color color, float alpha) { return color.WithAlpha(alpha); }
    /// Clamps and truncates.
    static std::uint8_t ToByte(float channel);
    static float ToFloat(std::uint8_t channel) { return channel / 255.0f; }
    /// "#FF8000".
    static std::string ToRGBHex(Color color);
    static std::string ToRGBAHex(Color color);
    /// Six digits, or eight with alpha, after an optional "#" or "0x". Throws for anything less.
    static Color HexToColor(const std::string& hex);

    /// Takes the text's colour through the keys.
    static TweenSequence DOGradientColor(WorldText& target, std::span<const GradientColorKey> gradient, float duration);
};
