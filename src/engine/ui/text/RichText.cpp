/*
 * Turns UTF-8 with tags into styled characters, and those back into plain text. `Read` walks the
 * input and hands each closed tag to `Apply`, which changes the pen, the colour stack or the
 * links. Other text goes to `Append`, which stamps each decoded character with the marks in force.
 * A tag that `Apply` turns down is appended as text.
 */
#include "engine/ui/text/RichText.h"

#include <charconv>
#include <utility>

#include "engine/core/Strings.h"
#include "engine/ui/text/Utf8.h"

namespace {

constexpr std::pair<std::string_view, uint32_t> kColorNames[] = {
    {"aqua", 0x00FFFF},     {"black", 0x000000},   {"blue", 0x0000FF},   {"brown", 0xA52A2A},  {"cyan", 0x00FFFF},
    {"darkblue", 0x0000A0}, {"fuchsia", 0xFF00FF}, {"green", 0x008000},  {"grey", 0x808080},   {"lightblue", 0xADD8E6},
    {"lime", 0x00FF00},     {"magenta", 0xFF00FF}, {"maroon", 0x800000}, {"navy", 0x000080},   {"olive", 0x808000},
    {"orange", 0xFFA500},   {"purple", 0x800080},  {"red", 0xFF0000},    {"silver", 0xC0C0C0}, {"teal", 0x008080},
    {"white", 0xFFFFFF},    {"yellow", 0xFFFF00},
};

/// A name, #RGB, #RRGGBB or #RRGGBBAA.
std::optional<Color> ParseColor(std::string_view text) {
    for (const auto& [name, rgb] : kColorNames) {
        if (ToLower(text) == name) return Color::Hex(rgb);
    }
    uint32_t value = 0;
    const char* end = text.data() + text.size();
    // Parsing must use up the whole text, so #12G fails. A lone # gets through without digits and
    // falls to the default case.
    if (!text.starts_with('#') || std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    switch (text.size() - 1) {
        // Doubles each digit: #F80 gives 0xFF0000 | 0x8800 | 0, which is 0xFF8800.
        case 3: return Color::Hex((value & 0xF00) * 0x1100 | (value & 0xF0) * 0x110 | (value & 0xF) * 0x11);
        case 6: return Color::Hex(value);
        // The last two digits are the alpha: 80 gives 128 / 255, about 0.5.
        case 8: return Color::Hex(value >> 8, static_cast<float>(value & 0xFF) / 255);
        default: return std::nullopt;
    }
}

std::string_view Unquoted(std::string_view text) {
    return text.size() >= 2 && text.front() == '"' && text.back() == '"' ? text.substr(1, text.size() - 2) : text;
}

class MarkupReader {
public:
    RichText Read(std::string_view text) {
        while (!text.empty()) {
            // Meeting another opening bracket first means that this one opens no tag and is shown
            // as text.
            const size_t close = text.front() == '<' ? text.find_first_of("<>", 1) : text.npos;
            if (close != text.npos && text[close] == '>' && Apply(text.substr(1, close - 1))) {
                text.remove_prefix(close + 1);
            } else {
                // Searching from 1 takes a refused bracket into the run, so every pass uses up at
                // least one character.
                const std::string_view run = text.substr(0, text.find('<', 1));
                Append(run);
                text.remove_prefix(run.size());
            }
        }
        return std::move(_text);
    }

    void Append(std::string_view run) {
        for (const char32_t code : Utf8::Decode(run)) {
            _pen.code = code;
            _pen.color = _colors.empty() ? std::nullopt : std::optional(_colors.back());
            _text.characters.push_back(_pen);
        }
    }

private:
    /// False for what is no tag of ours.
    bool Apply(std::string_view tag) {
        const size_t equals = tag.find('=');
        const std::string name = ToLower(tag.substr(0, equals));
        const std::string_view value = equals == tag.npos ? "" : Unquoted(tag.substr(equals + 1));

        if (name == "b" || name == "/b") {
            // A switch, not a count: one closing tag ends bold however many opened it.
            _pen.bold = name == "b";
        } else if (name == "u" || name == "/u") {
            _pen.underlined = name == "u";
        } else if (name == "link") {
            // Taken before the link is added, so it is the new entry's index.
            _pen.link = static_cast<int>(_text.links.size());
            _text.links.emplace_back(value);
        } else if (name == "/link") {
            _pen.link = -1;
        } else if (const auto color = name == "color" ? ParseColor(value) : std::nullopt) {
            _colors.push_back(*color);
        } else if (name == "/color") {
            // A closing tag without an open colour is swallowed, not shown.
            if (!_colors.empty()) _colors.pop_back();
        } else {
            // Also reached by a colour that can't be parsed, so its tag is shown.
            return false;
        }
        return true;
    }

    RichText _text;
    StyledCharacter _pen;
    std::vector<Color> _colors;
};

}  // namespace

RichText RichText::Parse(std::string_view utf8) {
    return MarkupReader().Read(utf8);
}

RichText RichText::Literal(std::string_view utf8) {
    RichText text;
    for (const char32_t code : Utf8::Decode(utf8)) text.characters.push_back({.code = code});
    return text;
}

std::string RichText::PlainText() const {
    std::u32string codes;
    for (const StyledCharacter& character : characters) codes += character.code;
    return Utf8::Encode(codes);
}
