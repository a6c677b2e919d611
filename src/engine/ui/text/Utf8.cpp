/*
 * Takes UTF-8 apart one code point at a time and puts it together again, judging sequence lengths
 * both ways by one table.
 */
#include "engine/ui/text/Utf8.h"

#include <bit>
#include <cstdint>

namespace {

/// The smallest code point that needs 1, 2, 3 and 4 bytes.
constexpr char32_t kFirstOfLength[] = {0, 0x80, 0x800, 0x10000};

bool IsScalarValue(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    // The lead byte's leading ones give the length: 0xE2 has three, and its low four bits start
    // the code.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return Utf8::kReplacement;

    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in the text and starts the next code point.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return Utf8::kReplacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Refuses codes written longer than needed, such as 0xC0 0x80 for 0.
    return code >= kFirstOfLength[length - 1] && IsScalarValue(code) ? code : Utf8::kReplacement;
}

}  // namespace

std::u32string Utf8::Decode(std::string_view text) {
    std::u32string codes;
    while (!text.empty()) codes += TakeCodePoint(text);
    return codes;
}

std::string Utf8::Encode(std::u32string_view codes) {
    constexpr uint8_t kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t code : codes) {
        int trailing = 3;
        while (code < kFirstOfLength[trailing]) --trailing;
        // 0x20AC takes two trailing bytes, giving 0xE2 0x82 0xAC.
        text += static_cast<char>(kLeads[trailing] | code >> 6 * trailing);
        while (trailing-- > 0) text += static_cast<char>(0x80 | (code >> 6 * trailing & 0x3F));
    }
    return text;
}
