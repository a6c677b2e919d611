/*
 * Parses a string into styled characters, lays them out when a size or a picture is needed, and
 * draws them glyph by glyph. Setters that change the text, its format or its parsing go through
 * Reparse, which drops both the layout and the preferred size. The layout is also tied to the
 * rectangle it was made for, so resizing needs no notice.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/ui/paint/UiPainter.h"
#include "engine/ui/text/Font.h"

namespace {

// In ems.
constexpr float kOutlineWidth = 0.11f;
constexpr float kOutlineDrop = 0.08f;
constexpr float kBoldening = 0.018f;
constexpr float kUnderlineTop = -0.12f;
constexpr float kUnderlineBottom = -0.19f;

/// Every glyph of a line is a window on one gradient, which runs from the baseline to the top of the capitals.
Gradient SliceFor(const Rect& quad, const Gradient& gradient, float capHeight) {
    // Unclamped, so that a descender continues the gradient below the baseline. At half the height
    // of the capitals the colour is midway between the two.
    const auto at = [&](float y) { return LerpUnclamped(gradient.bottom, gradient.top, y / capHeight); };
    return {at(quad.max.y), at(quad.min.y)};
}

}  // namespace

// The base is built first, so it reads the setup before the move empties it.
Text::Text(Setup setup) : Graphic(setup.color, setup.raycastTarget), _setup(std::move(setup)) {
    Reparse();
}

void Text::SetText(std::string text) {
    if (text == _setup.text) return;
    _setup.text = std::move(text);
    Reparse();
}

std::string Text::PlainText() const {
    return _parsed.PlainText();
}

void Text::SetFontSize(float size) {
    if (std::exchange(_setup.format.size, size) != size) Reparse();
}

void Text::SetFont(FontFace font) {
    if (std::exchange(_setup.format.font, font) != font) Reparse();
}

void Text::SetRichText(bool richText) {
    if (std::exchange(_setup.richText, richText) != richText) Reparse();
}

Vec2 Text::PreferredSize() const {
    // Laid out in an empty rectangle, so the result does not depend on the current one and
    // outlives a resize.
    if (!_preferredSize) _preferredSize = LayOutText(_parsed, _setup.format, {}).extent;
    return *_preferredSize;
}

const TextLayout& Text::Layout() const {
    const Rect rect = GetRectTransform().LocalRect();
    if (!_layout || rect != _layoutRect) {
        _layout = LayOutText(_parsed, _setup.format, rect);
        _layoutRect = rect;
    }
    return *_layout;
}

std::optional<std::string> Text::LinkAt(Vec2 screenPoint) const {
    const Vec2 point = GetRectTransform().ScreenToLocal(screenPoint);
    for (const TextLayout::Glyph& glyph : Layout().glyphs) {
        // A negative index marks a character without a link. The whole cell counts, not just the
        // ink.
        if (glyph.character.link >= 0 && glyph.cell.Contains(point)) return _parsed.links[glyph.character.link];
    }
    return std::nullopt;
}

void Text::Paint(UiPainter& painter, const Rect&) const {
    // Each pass covers the whole text, lowered outlines first and faces last, so no outline covers
    // a neighbour's face.
    if (_setup.ink.outline.a > 0) {
        PaintGlyphs(painter, true, kOutlineDrop);
        PaintGlyphs(painter, true, 0);
    }
    PaintGlyphs(painter, false, 0);
}

void Text::Reparse() {
    _parsed = _setup.richText ? RichText::Parse(_setup.text) : RichText::Literal(_setup.text);
    _layout.reset();
    _preferredSize.reset();
}

void Text::PaintGlyphs(UiPainter& painter, bool asOutline, float drop) const {
    const TextLayout& layout = Layout();
    GlyphFields& fields = GlyphFields::Current();
    const float capHeight = Font::Of(GetFont()).CapHeight();

    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        const StyledCharacter& character = glyph.character;
        const GlyphFields::Entry& entry = fields.Find(GetFont(), glyph.index);
        const Gradient ink = asOutline ? _setup.ink.outline : character.color ? *character.color : _setup.ink.face;
        UiPainter::Glyph drawn{
            .entry = entry,
            .pen = glyph.pen - Vec2(0, drop * layout.size),
            .size = layout.size,
            .grow = TextLayout::kFattening + (character.bold ? kBoldening : 0) + (asOutline ? kOutlineWidth : 0),
            .color = SliceFor(entry.quad, ink, capHeight),
        };
        if (_setup.archRadius > 0) {
            // Bends the baseline onto a circle whose centre lies one radius below the middle. At x
            // = 100 and a radius of 500 the glyph leans by -0.2 radians, and its foot lands near x
            // = 99, about 10 lower.
            drawn.lean = -glyph.cell.Center().x / _setup.archRadius;
            const Vec2 along{std::cos(drawn.lean), std::sin(drawn.lean)};
            const Vec2 foot = Vec2(-along.y, along.x - 1) * _setup.archRadius + Vec2(0, drawn.pen.y);
            // The foot belongs to the cell's centre; the pen goes back from there along the tilted
            // baseline.
            drawn.pen = foot + along * (glyph.pen.x - glyph.cell.Center().x);
        }
        painter.DrawGlyph(drawn);

        if (character.underlined && !asOutline) {
            painter.DrawRect({{glyph.cell.min.x, glyph.pen.y + kUnderlineBottom * layout.size},
                              {glyph.cell.max.x, glyph.pen.y + kUnderlineTop * layout.size}},
                             ink.bottom);
        }
    }
}
