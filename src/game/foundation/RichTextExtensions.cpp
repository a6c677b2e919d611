/*
 * Builds rich-text tags as plain strings by putting a value into an empty tag. A colour given as
 * text is first checked as hexadecimal digits, then as a listed name, and both overloads end in
 * Tinted. The wrapped text goes in unchanged, so calls can be nested.
 */
#include "game/foundation/RichTextExtensions.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Strings.h"
#include "game/foundation/ColorExtensions.h"

namespace {

/// Sorted.
constexpr std::string_view kColorNames[] = {"aqua",   "black",  "blue",      "brown",  "cyan",    "darkblue", "fuchsia",
                                            "green",  "grey",   "lightblue", "lime",   "magenta", "maroon",   "olive",
                                            "orange", "purple", "red",       "silver", "teal",    "white",    "yellow"};

bool IsHexColor(std::string_view digits) {
    return (digits.size() == 3 || digits.size() == 6) &&
           digits.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
}

std::string Tinted(const std::string& text, const std::string& color) {
    return RichTextExtensions::AddValueToTag("<color=>", color) + text + "</color>";
}

}  // namespace

std::string RichTextExtensions::Size(const std::string& text, int size) {
    return AddValueToTag("<size=>", ToText(size)) + text + "</size>";
}

std::string RichTextExtensions::Color(const std::string& text, const std::string& color) {
    // The test gives 0 or 1, which is the number of characters to skip: "#f00" and "f00" both
    // leave "f00".
    const std::string digits = color.substr(color.starts_with('#'));
    if (IsHexColor(digits)) return Tinted(text, '#' + digits);
    const std::string name = ToLower(color);
    // The binary search needs the sorted list and a lower-case name, but the tag keeps the
    // caller's spelling.
    return std::ranges::binary_search(kColorNames, std::string_view(name)) ? Tinted(text, color) : text;
}

std::string RichTextExtensions::Color(const std::string& text, ::Color color) {
    return Tinted(text, ColorExtensions::ToRGBHex(color));
}

std::string RichTextExtensions::AddValueToTag(std::string tag, const std::string& value) {
    // The tag must not be empty, as the value goes in before its last character.
    return tag.insert(tag.size() - 1, value);
}
