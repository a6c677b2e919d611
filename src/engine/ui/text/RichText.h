#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

/// One character with the marks that the tags around it gave it.
struct StyledCharacter {
    char32_t code = 0;
    std::optional<Color> color;
    bool bold = false;
    bool underlined = false;
    int link = -1;  ///< Index into RichText::links, or -1.
};

/// A text with its markup resolved. The tags are b, U, color and link; anything else is shown as it is written.
struct RichText {
    std::vector<StyledCharacter> characters;
    std::vector<std::string> links;

    static RichText Parse(std::string_view utf8);

    /// Takes every character literally: the way to show text that a player or a server wrote.
    static RichText Literal(std::string_view utf8);

    std::string PlainText() const;
};
