#pragma once

#include <string>
#include <string_view>

/// Conversions between UTF-8 and code points.
struct Utf8 {
    static constexpr char32_t kReplacement = 0xFFFD;

    /// Malformed bytes become kReplacement.
    static std::u32string Decode(std::string_view text);
    static std::string Encode(std::u32string_view codes);
};
