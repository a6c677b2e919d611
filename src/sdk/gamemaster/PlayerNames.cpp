/*
 * Measures a name in code points, not bytes, after removing control characters, so those do not
 * use up the limit.
 */
#include "sdk/gamemaster/PlayerNames.h"

#include <algorithm>

#include "engine/ui/text/Utf8.h"

std::string PlayerNames::Fit(std::string_view name, int longest) {
    const auto kept = static_cast<std::size_t>(std::max(longest, 1));
    std::u32string codes = Utf8::Decode(name);
    std::erase_if(codes, [](char32_t code) { return code < ' ' || code == 0x7F; });
    // With a limit of 16, twenty characters become fifteen and the ellipsis.
    if (codes.size() > kept) codes.replace(kept - 1, std::u32string::npos, U"\u2026");
    return Utf8::Encode(codes);
}
