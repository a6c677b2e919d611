/*
 * Lays rich text out once at a fixed em of 100, then draws it glyph by glyph as quads scaled to
 * world units. The layout and its glyph sheet are built together on the first paint and kept until
 * the text changes, so a repaint only walks the glyphs. Outline quads are all issued before the
 * fill quads, so that one glyph's outline does not land on its neighbour's face.
 */
#include "engine/visuals/WorldText.h"

#include "engine/scene/Transform.h"
#include "engine/ui/text/GlyphFields.h"
#include "engine/visuals/GlyphSheet.h"
#include "engine/visuals/WorldPainter.h"

namespace {

constexpr float kLayoutEm = 100;  // Text is set at an interface's scale, for which the layout's tolerances are made.
constexpr float kOutlineDrop = 0.05f;  // Ems.

}  // namespace

void WorldText::SetText(std::string text) {
    // The sheet needs no reset, since Paint replaces it whenever it makes a layout.
    if (text != _setup.text) _layout.reset();
    _setup.text = std::move(text);
}

void WorldText::Paint(WorldPainter& painter) const {
    if (_setup.size <= 0) return;
    // World units per layout unit: a size of 0.5 gives 0.005. The box is divided by it going in,
    // and pen positions are multiplied by it coming out.
    const float unit = _setup.size / kLayoutEm;
    if (!_layout) {
        _layout =
            LayOutText(RichText::Parse(_setup.text), {.font = _setup.font, .size = kLayoutEm, .align = _setup.align},
                       Rect::Around(Vec2(0), _setup.box / unit));
        _sheet = std::make_shared<GlyphSheet>(_setup.font, *_layout);
    }

    const WorldPainter::Plane plane = painter.PlaneOf(GetTransform().LocalToWorld(), _setup.facesCamera);
    // Taken from the layout rather than from kLayoutEm, because text that shrank to fit its box
    // has a smaller em.
    const float em = _layout->size * unit;
    const auto draw = [&](const TextLayout::Glyph& glyph, Color color, float grow, float drop) {
        const GlyphFields::Entry& entry = GlyphFields::Current().Find(_setup.font, glyph.index);
        if (entry.quad.IsEmpty()) return;
        const Vec2 half = entry.quad.Size() * (em / 2);
        painter.DrawQuad(_sheet->GetTexture(),
                         {.center = plane.At(glyph.pen * unit + (entry.quad.Center() - Vec2(0, drop)) * em),
                          .right = plane.right * half.x,
                          .up = plane.up * half.y,
                          .uv = _sheet->UvOf(glyph.index),
                          .color = color.WithAlpha(color.a * _setup.color.a),
                          .edge = GlyphFields::LevelAt(TextLayout::kFattening + grow)});
    };

    if (_setup.outline.a > 0) {
        for (const TextLayout::Glyph& glyph : _layout->glyphs) {
            // The extra copy, 0.05 em lower, makes the outline reach further below the glyph than
            // above it.
            draw(glyph, _setup.outline, _setup.outlineWidth, kOutlineDrop);
            draw(glyph, _setup.outline, _setup.outlineWidth, 0);
        }
    }
    for (const TextLayout::Glyph& glyph : _layout->glyphs) {
        // The text's alpha is set to 1 here because draw multiplies by it; otherwise an alpha of
        // 0.5 would come out as 0.25.
        draw(glyph, glyph.character.color.value_or(_setup.color.WithAlpha(1)), 0, 0);
    }
}
