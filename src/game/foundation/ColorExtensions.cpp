/*
 * Converts colours between float channels and hexadecimal text, and tweens a text's colour along a
 * gradient.
 */
#include "game/foundation/ColorExtensions.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

#include "engine/core/Strings.h"
#include "engine/tween/Tweens.h"
#include "engine/visuals/WorldText.h"

std::uint8_t ColorExtensions::ToByte(float channel) {
    return static_cast<std::uint8_t>(Clamp01(channel) * 255);
}

std::string ColorExtensions::ToRGBHex(Color color) {
    return fmt::format("#{:02X}{:02X}{:02X}", ToByte(color.r), ToByte(color.g), ToByte(color.b));
}

std::string ColorExtensions::ToRGBAHex(Color color) {
    return fmt::format("{}{:02X}", ToRGBHex(color), ToByte(color.a));
}

Color ColorExtensions::HexToColor(const std::string& hex) {
    const std::string digits = ReplaceAll(ReplaceAll(hex, "0x", ""), "#", "");
    const auto channel = [&](std::size_t index) {
        // Caps the start, since substr throws beyond the end; a short text then gives a short pair
        // and fails the two-character check below.
        const std::string pair = digits.substr(std::min(2 * index, digits.size()), 2);
        std::uint8_t byte = 0;
        if (std::from_chars(pair.data(), pair.data() + pair.size(), byte, 16).ptr - pair.data() != 2) {
            throw std::invalid_argument("\"" + hex + "\" is not a colour");
        }
        return ToFloat(byte);
    };
    // Alpha is read only from exactly eight digits: "#FF8000" gives 1, 128 / 255, 0 and alpha 1.
    return {channel(0), channel(1), channel(2), digits.size() == 8 ? channel(3) : 1};
}

TweenSequence ColorExtensions::DOGradientColor(WorldText& target, std::span<const GradientColorKey> gradient,
                                               float duration) {
    const auto get = [&target] { return target.GetColor(); };
    const auto set = [&target](Color color) { target.SetColor(color); };
    const TweenSequence sequence = Tweens::Sequence(target);
    float reached = 0;
    for (const GradientColorKey& key : gradient) {
        if (&key == &gradient.front() && key.time <= 0) {
            set(key.color);
            continue;
        }
        // The last key is stretched to the end, so the tweens fill the duration. Keys at 0, 0.25
        // and 0.8 over 2 seconds give an immediate colour, then 0.5 and 1.5 seconds. Keys must
        // ascend in time, or a length turns negative.
        const float until = &key == &gradient.back() ? 1 : key.time;
        sequence.Append(Tweens::To(target, get, set, key.color, (until - reached) * duration).SetEase(Ease::Linear));
        reached = until;
    }
    return sequence;
}
