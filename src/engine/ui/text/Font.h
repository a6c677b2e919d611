#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/text/FontFace.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

/// A typeface's measures and outlines. All lengths are in ems, from the pen position on the baseline, y up.
class Font {
public:
    struct Glyph {
        unsigned index = 0;
        float advance = 0;
    };

    /// A straight piece of a glyph's outline.
    struct Edge {
        Vec2 from;
        Vec2 to;
    };

    /// The run's font of that face, opened on first use.
    static Font& Of(FontFace face);

    explicit Font(const char* path);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    /// A character that the font lacks gets its question mark.
    Glyph Find(char32_t code);
    std::vector<Edge> Outline(unsigned glyphIndex);
    float CapHeight() const { return _capHeight; }

private:
    bool Load(unsigned glyphIndex);
    float ToEms(long fontUnits) const;

    FT_LibraryRec_* _library = nullptr;
    FT_FaceRec_* _face = nullptr;
    float _capHeight = 0.7f;
    std::unordered_map<char32_t, Glyph> _glyphs;
};
