/*
 * Writes values as text, reads them back, and holds the string helpers that both need. The real
 * types share one formatter and differ only in their digit limit. The numeric parsers share one
 * template, which trims the text and then insists that the number fills the rest of it. The case
 * and escaping functions work byte by byte.
 */
#include "engine/core/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace {

std::string RealToText(double value, int digits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Zero is handled apart because negative zero would be written as "-0". Among the rest,
    // 10000000 with 7 digits turns to "1E+07", while 1234567 still fits as it is.
    return value == 0 ? "0" : fmt::format("{:.{}G}", value, digits);
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes a minus but no plus, so one plus is dropped here. "+-5" keeps its plus
    // and is refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Refuses leftovers such as the "px" of "12px", and also "inf" and "nan", which `from_chars`
    // reads as valid floats.
    if (error != std::errc() || stop != end || !std::isfinite(static_cast<double>(value))) return std::nullopt;
    return value;
}

std::string MapCharacters(std::string_view text, int (*map)(int)) {
    std::string result(text);
    // The character functions are undefined for negative values other than EOF, hence the detour
    // through `unsigned char`.
    for (char& character : result) character = static_cast<char>(map(static_cast<unsigned char>(character)));
    return result;
}

}  // namespace

std::string ToText(bool value) {
    return value ? "True" : "False";
}
std::string ToText(int value) {
    return std::to_string(value);
}
std::string ToText(std::int64_t value) {
    return std::to_string(value);
}
std::string ToText(float value) {
    return RealToText(value, 7);
}
std::string ToText(double value) {
    return RealToText(value, 15);
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}
std::optional<std::int64_t> ParseLong(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    // In a text of white space alone the search gives `npos`, which `min` turns into the full
    // length. The text is then empty, and below `npos + 1` wraps to 0, which gives an empty piece.
    text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
    return text.substr(0, text.find_last_not_of(kSpace) + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // "a,,b" gives "a", "" and "b". What follows the last separator is added after the loop, even
    // if it is empty.
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty `from` is found at every position, so the loop would never end.
    if (from.empty()) return text;
    // Goes on behind the inserted text, so replacing "a" by "aa" does not meet its own result
    // again.
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string ToLower(std::string_view text) {
    return MapCharacters(text, std::tolower);
}
std::string ToUpper(std::string_view text) {
    return MapCharacters(text, std::toupper);
}

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const unsigned char byte : text) {
        if (std::isalnum(byte) || byte == '-' || byte == '.' || byte == '_' || byte == '~') {
            encoded += static_cast<char>(byte);
        } else {
            // Each byte is escaped by itself: a space becomes "%20", and a UTF-8 "é" becomes
            // "%C3%A9".
            encoded += fmt::format("%{:02X}", byte);
        }
    }
    return encoded;
}
