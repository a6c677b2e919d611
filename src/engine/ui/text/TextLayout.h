#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/ui/text/FontFace.h"
#include "engine/ui/text/RichText.h"

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// How a text is set into its box.
struct TextFormat {
    FontFace font = FontFace::Regular;
    float size = 40;  ///< Of the em, in the box's units.
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = false;
    bool bestFit = true;  ///< Shrinks a text that would overflow, down to a third of its size.
};

/// Where each character of a text stands.
struct TextLayout {
    static constexpr float kTracking = 0.035f;   ///< Ems between characters.
    static constexpr float kFattening = 0.03f;   ///< Ems by which every stroke is drawn wider, on each side.
    static constexpr float kLineHeight = 1.25f;  ///< Ems.

    struct Glyph {
        StyledCharacter character;
        unsigned index = 0;  ///< In the font.
        Vec2 pen{0};
        Rect cell;  ///< The glyph's share of its line.
    };

    std::vector<Glyph> glyphs;
    float size = 0;  ///< Of the em, after best fit.
    Vec2 extent{0};  ///< Widest line, and height of all lines.
    Vec2 end{0};     ///< After the last character, half way up its line.
    int lineCount = 0;
};

/// Sets a text into a box. A box without width or height sets no limit in that direction.
TextLayout LayOutText(const RichText& text, const TextFormat& format, const Rect& box);
