/*
 * Turns each glyph outline into a signed distance field in a texture of its own, sized to the
 * outline plus the spread. `Find` makes a field on the first request and keeps it under face and
 * index. `FieldOf` works row by row from the bottom, giving `SignedDistance` just the edges that
 * can matter to that row.
 */
#include "engine/ui/text/GlyphFields.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Texture.h"
#include "engine/core/Slot.h"
#include "engine/ui/text/Font.h"

namespace {

constexpr float kTexelsPerEm = 52;

/// Ems from a point to the outline: positive outside, and no more than the spread either way.
float SignedDistance(Vec2 point, const std::vector<Font::Edge>& edges) {
    float nearest = GlyphFields::kSpread * GlyphFields::kSpread;
    int winding = 0;
    for (const Font::Edge& edge : edges) {
        const Vec2 along = edge.to - edge.from;
        const Vec2 offset = point - edge.from;
        // Clamping to the range 0 to 1 keeps the nearest point on the edge, so past its ends the
        // gap runs to an end point.
        const Vec2 gap = offset - along * std::clamp(glm::dot(offset, along) / glm::dot(along, along), 0.0f, 1.0f);
        nearest = std::min(nearest, glm::dot(gap, gap));

        const bool crossesRow = (edge.from.y <= point.y) != (edge.to.y <= point.y);
        // The cross product tells on which side of the edge the point lies; its meaning flips for
        // edges that run down.
        const bool passesRight = (along.x * offset.y > along.y * offset.x) == (along.y > 0);
        if (crossesRow && passesRight) winding += along.y > 0 ? 1 : -1;
    }
    return winding == 0 ? std::sqrt(nearest) : -std::sqrt(nearest);
}

std::vector<Font::Edge> EdgesNearRow(const std::vector<Font::Edge>& edges, float y) {
    std::vector<Font::Edge> near;
    std::ranges::copy_if(edges, std::back_inserter(near), [y](const Font::Edge& edge) {
        // An edge farther off can't bring the distance below the spread, and one that crosses the
        // row always passes.
        return std::min(edge.from.y, edge.to.y) - GlyphFields::kSpread < y &&
               std::max(edge.from.y, edge.to.y) + GlyphFields::kSpread > y;
    });
    return near;
}

GlyphFields::Entry FieldOf(const std::vector<Font::Edge>& edges) {
    // A blank keeps an empty quad and a null `field`.
    if (edges.empty()) return {};
    Rect bounds{edges[0].from, edges[0].from};
    // Contours are closed, so each `from` is also some edge's `to`.
    for (const Font::Edge& edge : edges) bounds = {glm::min(bounds.min, edge.to), glm::max(bounds.max, edge.to)};
    bounds = bounds.Expanded(GlyphFields::kSpread);

    const glm::ivec2 size(glm::ceil(bounds.Size() * kTexelsPerEm));
    std::vector<Rgba8> pixels;
    pixels.reserve(size.x * size.y);
    for (int row = 0; row < size.y; ++row) {
        const float y = bounds.min.y + static_cast<float>(row) / kTexelsPerEm;
        const std::vector<Font::Edge> near = EdgesNearRow(edges, y);
        for (int column = 0; column < size.x; ++column) {
            const float distance = SignedDistance({bounds.min.x + static_cast<float>(column) / kTexelsPerEm, y}, near);
            pixels.push_back({.a = Rgba8::ToByte(GlyphFields::LevelAt(distance))});
        }
    }
    // 49 texels have 48 steps between their middles, so their quad is 48 / 52 = 0.92 ems wide.
    return {.quad = {bounds.min, bounds.min + Vec2(size - 1) / kTexelsPerEm},
            .field = std::make_shared<Texture>(size.x, size.y, std::move(pixels))};
}

}  // namespace

GlyphFields& GlyphFields::Current() {
    return Slot<GlyphFields>();
}

const GlyphFields::Entry& GlyphFields::Find(FontFace face, unsigned glyphIndex) {
    if (const auto known = _entries.find({face, glyphIndex}); known != _entries.end()) return known->second;
    return _entries[{face, glyphIndex}] = FieldOf(Font::Of(face).Outline(glyphIndex));
}
