/*
 * Turns glyph outlines into signed distance fields and packs them into one square sheet. `Find`
 * answers from the cache or has `Add` fetch the outline, reserve a place and fill it texel by
 * texel. The constructor stores both question marks first, because `Add` falls back on them once
 * the packer has no room. Rows run upwards in ems, so a glyph's first row is its bottom.
 */
#include "engine/ui/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Texture.h"
#include "engine/core/Slot.h"
#include "engine/ui/text/Font.h"

namespace {

constexpr int kSheetSide = 1024;
constexpr float kTexelsPerEm = 52;

/// Ems from a point to the outline: positive outside, and no more than the spread either way.
float SignedDistance(Vec2 point, const std::vector<Font::Edge>& edges) {
    // Distances stay squared until the end; starting at the spread squared caps the result.
    float nearest = GlyphAtlas::kSpread * GlyphAtlas::kSpread;
    int winding = 0;
    for (const Font::Edge& edge : edges) {
        const Vec2 along = edge.to - edge.from;
        const Vec2 offset = point - edge.from;
        const Vec2 gap = offset - along * std::clamp(glm::dot(offset, along) / glm::dot(along, along), 0.0f, 1.0f);
        nearest = std::min(nearest, glm::dot(gap, gap));

        // Counting one end of the edge but not the other makes a corner that the outline passes
        // through count once.
        const bool crossesRow = (edge.from.y <= point.y) != (edge.to.y <= point.y);
        const bool passesRight = (along.x * offset.y > along.y * offset.x) == (along.y > 0);
        if (crossesRow && passesRight) winding += along.y > 0 ? 1 : -1;
    }
    // A winding other than 0 is inside, so overlapping contours stay solid, while a hole wound the
    // other way round cancels to 0.
    return winding == 0 ? std::sqrt(nearest) : -std::sqrt(nearest);
}

std::vector<Font::Edge> EdgesNearRow(const std::vector<Font::Edge>& edges, float y) {
    std::vector<Font::Edge> near;
    std::ranges::copy_if(edges, std::back_inserter(near), [y](const Font::Edge& edge) {
        return std::min(edge.from.y, edge.to.y) - GlyphAtlas::kSpread < y &&
               std::max(edge.from.y, edge.to.y) + GlyphAtlas::kSpread > y;
    });
    return near;
}

}  // namespace

GlyphAtlas& GlyphAtlas::Current() {
    return Slot<GlyphAtlas>();
}

GlyphAtlas::GlyphAtlas()
    : _sheet(std::make_shared<Texture>(kSheetSide, kSheetSide, Rgba8{255, 255, 255, 0})), _packer(kSheetSide) {
    // It stands in for whatever finds the sheet full.
    for (const FontFace face : {FontFace::Regular, FontFace::Alternative}) Find(face, Font::Of(face).Find('?').index);
}

const GlyphAtlas::Entry& GlyphAtlas::Find(FontFace face, unsigned glyphIndex) {
    const auto known = _entries.find({face, glyphIndex});
    // `Add` runs only for a new key, and a map never moves its entries, so references handed out
    // earlier stay valid.
    return known != _entries.end() ? known->second : _entries[{face, glyphIndex}] = Add(face, glyphIndex);
}

GlyphAtlas::Entry GlyphAtlas::Add(FontFace face, unsigned glyphIndex) {
    const std::vector<Font::Edge> edges = Font::Of(face).Outline(glyphIndex);
    if (edges.empty()) return {};
    Rect bounds{edges[0].from, edges[0].from};
    for (const Font::Edge& edge : edges) bounds = {glm::min(bounds.min, edge.to), glm::max(bounds.max, edge.to)};
    bounds = bounds.Expanded(kSpread);

    // An outline of 0.5 by 0.7 ems grows to 0.94 by 1.14, which takes 49 by 60 texels.
    const glm::ivec2 size(glm::ceil(bounds.Size() * kTexelsPerEm));
    const auto corner = _packer.Reserve(size);
    if (!corner) return _entries.at({face, Font::Of(face).Find('?').index});

    const std::span<Rgba8> pixels = _sheet->EditPixels();
    for (int row = 0; row < size.y; ++row) {
        const float y = bounds.min.y + static_cast<float>(row) / kTexelsPerEm;
        const std::vector<Font::Edge> near = EdgesNearRow(edges, y);
        for (int column = 0; column < size.x; ++column) {
            const float distance = SignedDistance({bounds.min.x + static_cast<float>(column) / kTexelsPerEm, y}, near);
            // The outline itself gets 128, the full spread outside it 0 and the full spread inside
            // it 255.
            pixels[(corner->y + row) * kSheetSide + corner->x + column].a =
                static_cast<uint8_t>(LevelAt(distance) * 255 + 0.5f);
        }
    }
    // From the middle of the first texel to the middle of the last, so no neighbour is ever sampled.
    const Vec2 span(size - 1);
    const Vec2 first = Vec2(*corner) + 0.5f;
    return {.quad = {bounds.min, bounds.min + span / kTexelsPerEm},
            .uv = {first / float{kSheetSide}, (first + span) / float{kSheetSide}}};
}
