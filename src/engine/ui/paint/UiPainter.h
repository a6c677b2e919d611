#pragma once

#include <initializer_list>
#include <optional>
#include <span>

#include "engine/ui/paint/Fill.h"
#include "engine/ui/paint/Gradient.h"
#include "engine/ui/paint/UiDrawList.h"
#include "engine/ui/text/GlyphFields.h"

/// What graphics draw with. It takes their own coordinates and appends screen-space triangles to a draw list.
class UiPainter {
public:
    /// How everything up to the next `Begin` is placed, tinted and cut.
    struct State {
        Mat4 toScreen{1};
        Color tint = kWhite;
        bool grey = false;
        Rect clip;  ///< Screen space.
        Fill fill;
        Rect fillArea;
    };

    struct Box {
        Rect rect;
        float radius = 0;
        Gradient color;
        float blur = 0;                 ///< Width of a soft edge.
        float band = UiVertex::kSolid;  ///< Draws only a rim this wide.
        std::optional<Rect> within;     ///< Draws only what lies in here.
    };

    struct Glyph {
        const GlyphFields::Entry& entry;
        Vec2 pen{0};
        float size = 0;
        float grow = 0;  ///< Ems by which the strokes are widened, on each side.
        Gradient color;  ///< At the top and bottom of the entry's quad.
        float lean = 0;  ///< Radians, anticlockwise about the pen.
    };

    /// A picture that may be turned.
    struct Stamp {
        Vec2 center{0};
        Vec2 right{0};  ///< From the centre to the edge, as is `up`.
        Vec2 up{0};
        Rect uv;
        Color color;
    };

    struct Corner {
        Vec2 position;
        Color color;
    };

    UiPainter(UiDrawList& list, float pixelsPerUnit) : _list(list), _pixelsPerUnit(pixelsPerUnit) {}

    void Begin(const State& state);

    /// `uv.min` is the point of the texture (v down) that lands on `rect.min`.
    void DrawPicture(const std::shared_ptr<const Texture>& texture, const Rect& rect, const Rect& uv);
    /// For small pictures that keep changing their size: the texture is kept at a texel a screen unit.
    void DrawStamp(const std::shared_ptr<const Texture>& texture, const Stamp& stamp);
    void DrawBox(const Box& box);
    /// With round ends and smooth edges, so it also smooths the polygon that it outlines.
    void DrawLine(Vec2 from, Vec2 to, float width, Color color);
    void DrawGlyph(const Glyph& glyph);
    /// Its edges are hard, like those of a polygon.
    void DrawRect(const Rect& rect, const Gradient& color);
    /// A fan about the first corner.
    void DrawPolygon(std::initializer_list<Corner> corners);

private:
    Vec4 Tinted(Color color) const;
    bool CoversScreen(const Rect& rect, const Gradient& color) const;
    float PixelsPerLocalUnit() const;
    float CrispEdgeWidth() const;
    void EmitTextured(UiDrawList::TextureUse use, std::span<const UiVertex> polygon);
    void EmitFilledPart(std::span<const UiVertex> polygon);
    void Emit(std::span<const UiVertex> polygon);

    UiDrawList& _list;
    float _pixelsPerUnit;
    State _state;
};
