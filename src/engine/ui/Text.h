#pragma once

#include <optional>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/paint/Gradient.h"
#include "engine/ui/text/TextLayout.h"

/// How letters are coloured.
struct TextInk {
    Gradient face;
    Color outline = kClear;  ///< Drawn around the letters and a little below them.
};

/// UTF-8 text in its object's rectangle. It is laid out again only when text, format or rectangle change.
class Text : public Graphic {
public:
    struct Setup {
        std::string text;
        TextFormat format;
        TextInk ink;
        Color color = kWhite;
        bool richText = true;  ///< Switch it off for what a player or a server wrote.
        float archRadius = 0;  ///< Above 0, bends the lines over a circle of this radius.
        bool raycastTarget = false;
    };

    explicit Text(Setup setup);

    const std::string& GetText() const { return _setup.text; }
    void SetText(std::string text);
    /// What the player reads: the text without its tags.
    std::string PlainText() const;

    void SetFontSize(float size);
    FontFace GetFont() const { return _setup.format.font; }
    void SetFont(FontFace font);
    void SetRichText(bool richText);
    void SetInk(const TextInk& ink) { _setup.ink = ink; }

    /// The room the text takes at its full size on unbroken lines.
    Vec2 PreferredSize() const;
    const TextLayout& Layout() const;
    /// The id of the link under a screen point.
    std::optional<std::string> LinkAt(Vec2 screenPoint) const;

    void Paint(UiPainter& painter, const Rect& rect) const override;

private:
    void Reparse();
    void PaintGlyphs(UiPainter& painter, bool asOutline, float drop) const;

    Setup _setup;
    RichText _parsed;
    mutable std::optional<TextLayout> _layout;
    mutable Rect _layoutRect;
    mutable std::optional<Vec2> _preferredSize;
};
