/*
 * Reads glyph measures and outlines through FreeType in unscaled font units and hands them out in
 * ems. `Of` opens a face on first use, `Find` turns a character into a glyph index and advance,
 * and `Outline` turns such an index into straight edges. Both lookups and the constructor go
 * through `Load`, which overwrites the face's single glyph slot, so its result must be read before
 * the next `Load`.
 */
#include "engine/ui/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Slot.h"

namespace {

struct OpenFonts {
    std::optional<Font> regular;
    std::optional<Font> alternative;
};

/// Turns FreeType's curves into straight edges.
struct Flattener {
    float emsPerUnit;
    Vec2 pen{0};
    std::vector<Font::Edge> edges{};

    static Flattener& From(void* user) { return *static_cast<Flattener*>(user); }
    Vec2 Point(const FT_Vector* point) const { return Vec2(point->x, point->y) * emsPerUnit; }

    void LineTo(Vec2 point) {
        // Leaves out edges without length, as the distance code divides by an edge's squared
        // length.
        if (point != pen) edges.push_back({pen, point});
        pen = point;
    }

    void CurveTo(Vec2 b, Vec2 c, Vec2 d) {
        constexpr float kTolerance = 0.0008f;
        const Vec2 a = pen;
        const float bend = std::max(glm::length(a - 2.0f * b + c), glm::length(b - 2.0f * c + d));
        // Cutting a cubic into n equal steps strays from it by at most 0.75 * bend / n², so this n
        // keeps within the tolerance. A bend of 0.1 ems gives a root of 9.7, hence 10 steps; a
        // straight, evenly spaced curve gets 1.
        const int steps = 1 + static_cast<int>(std::sqrt(0.75f * bend / kTolerance));
        for (int step = 1; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            const float s = 1 - t;
            LineTo(s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c + t * t * t * d);
        }
        // Ends on the given point itself, so rounding can't leave a gap in the contour.
        LineTo(d);
    }
};

constexpr FT_Outline_Funcs kFlatten = {
    .move_to =
        [](const FT_Vector* to, void* user) {
            Flattener& self = Flattener::From(user);
            self.pen = self.Point(to);
            return 0;
        },
    .line_to =
        [](const FT_Vector* to, void* user) {
            Flattener& self = Flattener::From(user);
            self.LineTo(self.Point(to));
            return 0;
        },
    .conic_to =
        [](const FT_Vector* control, const FT_Vector* to, void* user) {
            Flattener& self = Flattener::From(user);
            const Vec2 pull = 2.0f * self.Point(control);
            // A quadratic curve is exactly the cubic whose inner points lie two thirds of the way
            // from each end to the control point.
            self.CurveTo((self.pen + pull) / 3.0f, (self.Point(to) + pull) / 3.0f, self.Point(to));
            return 0;
        },
    .cubic_to =
        [](const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
            Flattener& self = Flattener::From(user);
            self.CurveTo(self.Point(first), self.Point(second), self.Point(to));
            return 0;
        },
    .shift = 0,
    .delta = 0,
};

}  // namespace

Font& Font::Of(FontFace face) {
    const bool regular = face == FontFace::Regular;
    std::optional<Font>& font = regular ? Slot<OpenFonts>().regular : Slot<OpenFonts>().alternative;
    if (!font) font.emplace(Assets::PathOf(regular ? "fonts/main.ttf" : "fonts/second.ttf").c_str());
    return *font;
}

Font::Font(const char* path) {
    if (FT_Init_FreeType(&_library) != 0 || FT_New_Face(_library, path, 0, &_face) != 0) {
        // The destructor doesn't run after a throwing constructor, so the library is released
        // here.
        FT_Done_FreeType(_library);
        throw std::runtime_error(std::string("Can't open the font ") + path);
    }
    if (Load(FT_Get_Char_Index(_face, 'H'))) _capHeight = ToEms(_face->glyph->metrics.horiBearingY);
}

Font::~Font() {
    // Releases the library's faces too.
    FT_Done_FreeType(_library);
}

Font::Glyph Font::Find(char32_t code) {
    if (const auto known = _glyphs.find(code); known != _glyphs.end()) return known->second;

    const unsigned index = FT_Get_Char_Index(_face, code);
    // If the question mark itself is lacking, the recursion ends with an empty glyph.
    if (index == 0 || !Load(index)) return code == '?' ? Glyph{} : Find('?');
    return _glyphs[code] = {.index = index, .advance = ToEms(_face->glyph->metrics.horiAdvance)};
}

std::vector<Font::Edge> Font::Outline(unsigned glyphIndex) {
    Flattener flattener{.emsPerUnit = ToEms(1)};
    if (Load(glyphIndex)) FT_Outline_Decompose(&_face->glyph->outline, &kFlatten, &flattener);
    // A blank, or a glyph that fails to load, gives no edges.
    return std::move(flattener.edges);
}

bool Font::Load(unsigned glyphIndex) {
    return FT_Load_Glyph(_face, glyphIndex, FT_LOAD_NO_SCALE) == 0;
}

float Font::ToEms(long fontUnits) const {
    return static_cast<float>(fontUnits) / _face->units_per_EM;
}
