/*
 * Sets text by measuring it once in ems and then scaling. `LineBreaker` sums the advances, so that
 * the width of a stretch is one subtraction and breaking can be repeated cheaply. `LayOutText`
 * takes the format's size or lets `FittingSize` try smaller ones, breaks the lines for good, and
 * places the glyphs from the top line down, with y pointing up.
 */
#include "engine/ui/text/TextLayout.h"

#include <algorithm>
#include <limits>

#include "engine/ui/text/Font.h"

namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kBoldTracking = 0.03f;

struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;  ///< Ems.
};

/// Breaks one text into lines, as often as best fit asks for it.
class LineBreaker {
public:
    LineBreaker(const RichText& text, Font& font) : _characters(text.characters) {
        // There is one entry more than there are characters, each holding the width of all before
        // it.
        _offsets.push_back(0);
        for (const StyledCharacter& character : _characters) {
            const float tracking = TextLayout::kTracking + (character.bold ? kBoldTracking : 0);
            const bool printed = character.code >= ' ';
            // Control characters take no width, which matches their being skipped when glyphs are
            // placed.
            _offsets.push_back(_offsets.back() + (printed ? font.Find(character.code).advance + tracking : 0));
        }
    }

    float Width(size_t begin, size_t end) const { return _offsets[end] - _offsets[begin]; }

    /// A word wider than the limit is cut only with `splitWords`; otherwise it sticks out.
    std::vector<Line> Break(float limit, bool splitWords) const {
        std::vector<Line> lines;
        size_t begin = 0;
        size_t afterSpace = 0;
        const auto endLine = [&](size_t end, size_t next) {
            lines.push_back({begin, end, Width(begin, end)});
            begin = next;
        };
        for (size_t i = 0; i < _characters.size(); ++i) {
            const char32_t code = _characters[i].code;
            if (code == '\n') {
                endLine(TrimmedEnd(begin, i), i + 1);
            } else if (code == ' ') {
                // A space never causes a break itself, so trailing ones may pass the limit.
                afterSpace = i + 1;
            } else if (i > begin && Width(begin, i + 1) > limit) {
                if (afterSpace > begin) {
                    // With 1 em a character and a limit of 4, "ab cd" overflows at d: the line
                    // ends after b, 2 ems wide, and the next begins at c.
                    endLine(TrimmedEnd(begin, afterSpace), afterSpace);
                } else if (splitWords) {
                    endLine(i, i);
                }
            }
        }
        // Runs even for an empty text, so there is at least one line, which `ExtentInEms` needs.
        endLine(_characters.size(), _characters.size());
        return lines;
    }

private:
    size_t TrimmedEnd(size_t begin, size_t end) const {
        while (end > begin && _characters[end - 1].code == ' ') --end;
        return end;
    }

    const std::vector<StyledCharacter>& _characters;
    std::vector<float> _offsets;  ///< Ems from the start of the text to each character, and to its end.
};

Vec2 ExtentInEms(const std::vector<Line>& lines) {
    return {std::ranges::max(lines, {}, &Line::width).width,
            static_cast<float>(lines.size()) * TextLayout::kLineHeight};
}

float FittingSize(const LineBreaker& breaker, const TextFormat& format, Vec2 room) {
    // The first and last line may lend their leading to a tight box.
    constexpr Vec2 kLeading{0, TextLayout::kLineHeight - 1};
    const float smallest = format.size / 3;
    // Goes down by 4% a try: from 40 to 38.4, 36.9 and so on, and at last settles for 13.3,
    // whether that fits or not.
    for (float size = format.size; size > smallest; size *= 0.96f) {
        // Words aren't split here, so one that is too wide makes the text shrink instead.
        const auto lines = breaker.Break(format.wrap ? room.x / size : kUnlimited, false);
        const Vec2 needed = (ExtentInEms(lines) - kLeading) * size;
        if (needed.x <= room.x + 0.01f && needed.y <= room.y + 0.01f) return size;
    }
    return smallest;
}

/// The share of the spare room that lies before the text.
template <typename Align>
float SpareBefore(Align align) {
    // Relies on the order of the enumerators: 0, 1 and 2 give none, half and all of it.
    return 0.5f * static_cast<float>(align);
}

}  // namespace

TextLayout LayOutText(const RichText& text, const TextFormat& format, const Rect& box) {
    Font& font = Font::Of(format.font);
    const LineBreaker breaker(text, font);
    const Vec2 room{box.Width() > 0 ? box.Width() : kUnlimited, box.Height() > 0 ? box.Height() : kUnlimited};
    const float size = format.bestFit ? FittingSize(breaker, format, room) : format.size;
    // Splits words that are still too wide at the chosen size. The slack is the one that
    // `FittingSize` allows.
    const std::vector<Line> lines = breaker.Break(format.wrap ? (room.x + 0.01f) / size : kUnlimited, true);

    TextLayout layout{.size = size, .extent = ExtentInEms(lines) * size, .lineCount = static_cast<int>(lines.size())};
    const float lineHeight = TextLayout::kLineHeight * size;
    // The spare room is negative when the text is taller than the box, so text set to the middle
    // sticks out evenly above and below.
    float top = box.max.y - (box.Height() - layout.extent.y) * SpareBefore(format.verticalAlign);
    for (const Line& line : lines) {
        const float left = box.min.x + (box.Width() - line.width * size) * SpareBefore(format.align);
        // Capitals and digits are centred on their line, which is what looks centred on a button.
        const float baseline = top - (lineHeight + font.CapHeight() * size) / 2;
        for (size_t i = line.begin; i < line.end; ++i) {
            const StyledCharacter& character = text.characters[i];
            if (character.code < ' ') continue;
            const float x = left + breaker.Width(line.begin, i) * size;
            // Half the tracking goes before the pen, so the gap is shared between both sides of
            // the glyph.
            layout.glyphs.push_back({
                .character = character,
                .index = font.Find(character.code).index,
                .pen = {x + TextLayout::kTracking * size / 2, baseline},
                .cell = {{x, top - lineHeight}, {x + breaker.Width(i, i + 1) * size, top}},
            });
        }
        // Each line overwrites this, so the last one stays.
        layout.end = {left + line.width * size, top - lineHeight / 2};
        top -= lineHeight;
    }
    return layout;
}
