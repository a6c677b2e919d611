/*
 * Turns text into Json and back, scanning the raw text for its depth before the recursive parts
 * see it.
 */
#include "engine/core/Json.h"

namespace {

/// Copying and writing a value recurse, so outside text must not decide how deep the stack gets.
bool NestsTooDeep(std::string_view text) {
    constexpr int kMaxDepth = 64;
    int depth = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size() && depth <= kMaxDepth; ++at) {
        const char character = text[at];
        if (character == '"') {
            inString = !inString;
        } else if (inString) {
            // Steps over the character after a backslash, so an escaped quote does not end the
            // string.
            at += character == '\\';
        } else {
            depth += (character == '[' || character == '{') - (character == ']' || character == '}');
        }
    }
    return depth > kMaxDepth;
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text) {
    if (NestsTooDeep(text)) return std::nullopt;
    // The false makes malformed text come back as a discarded value instead of an exception.
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

std::string WriteJson(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}
