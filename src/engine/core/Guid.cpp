/*
 * Makes random identifiers and converts them to and from text, with StartsGroup placing the
 * hyphens for both directions.
 */
#include "engine/core/Guid.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/core/Random.h"
#include "engine/core/Strings.h"

namespace {

bool StartsGroup(std::size_t byteIndex) {
    // Hyphens stand before bytes 4, 6, 8 and 10, which gives groups of 8, 4, 4, 4 and 12 digits.
    return byteIndex >= 4 && byteIndex <= 10 && byteIndex % 2 == 0;
}

}  // namespace

Guid Guid::New() {
    Guid guid;
    for (auto& byte : guid._bytes) byte = static_cast<std::uint8_t>(Random::Range(0, 256));
    // The upper half of the byte is replaced: 0xAB becomes 0x4B.
    guid._bytes[6] = (guid._bytes[6] & 0x0F) | 0x40;  // Version 4: random.
    guid._bytes[8] = (guid._bytes[8] & 0x3F) | 0x80;
    return guid;
}

std::optional<Guid> Guid::Parse(std::string_view text) {
    text = Trim(text);
    const bool wrapped =
        (text.starts_with('{') && text.ends_with('}')) || (text.starts_with('(') && text.ends_with(')'));
    // Brackets are accepted only around the hyphenated form; others fail the length check below.
    if (wrapped && text.size() == 38) text = text.substr(1, 36);
    const bool hyphenated = text.size() == 36;
    if (!hyphenated && text.size() != 32) return std::nullopt;

    Guid guid;
    const char* digits = text.data();
    for (std::size_t index = 0; index < guid._bytes.size(); ++index, digits += 2) {
        if (hyphenated && StartsGroup(index) && *digits++ != '-') return std::nullopt;
        // Parsing stops at the first character that is no hex digit, so both must have been used.
        if (std::from_chars(digits, digits + 2, guid._bytes[index], 16).ptr != digits + 2) return std::nullopt;
    }
    return guid;
}

std::string Guid::ToString() const {
    std::string text;
    for (std::size_t index = 0; index < _bytes.size(); ++index) {
        text += fmt::format("{}{:02x}", StartsGroup(index) ? "-" : "", _bytes[index]);
    }
    return text;
}
