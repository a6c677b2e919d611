/*
 * Turns pictures, boxes, lines, glyphs and polygons into triangles in the draw list. Begin sets
 * the state for the calls that follow and must come first, because triangles are counted into the
 * last batch. Each shape is built as a convex polygon in local units, cut to the filled part, and
 * only then moved to the screen. Textured shapes also record which vertices use which texture, and
 * neighbours with the same one are merged.
 */
#include "engine/ui/paint/UiPainter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/assets/Texture.h"

namespace {

using Polygon = std::vector<UiVertex>;

// The order is bottom left, bottom right, top right, top left. Positions and texture corners are
// paired by index, and callers rely on the first two being the bottom.
std::array<Vec2, 4> CornersOf(const Rect& rect) {
    return {rect.min, Vec2{rect.max.x, rect.min.y}, rect.max, Vec2{rect.min.x, rect.max.y}};
}

/// The part of a convex polygon that lies on the side of `point` to which `normal` points.
Polygon Cut(std::span<const UiVertex> polygon, Vec2 point, Vec2 normal) {
    Polygon kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const UiVertex& from = polygon[i];
        const UiVertex& to = polygon[(i + 1) % polygon.size()];
        const float fromSide = glm::dot(from.position - point, normal);
        const float toSide = glm::dot(to.position - point, normal);
        if (fromSide >= 0) kept.push_back(from);
        if ((fromSide >= 0) == (toSide >= 0)) continue;

        // The sides differ in sign here, so the divisor is never zero. With 3 at one end and -1 at
        // the other, t is 3 / 4.
        const float t = fromSide / (fromSide - toSide);
        // Starts as a copy because kind, core, edge, ramp and band are the same at all corners of
        // a shape; only position, uv and colour vary.
        UiVertex& crossing = kept.emplace_back(from);
        crossing.position = glm::mix(from.position, to.position, t);
        crossing.uv = glm::mix(from.uv, to.uv, t);
        crossing.color = glm::mix(from.color, to.color, t);
    }
    return kept;
}

/// The direction in which a clock's hand moves on after that share of a turn.
Vec2 ClockwiseAt(float turn) {
    // At 0 the hand points up and moves right, (1, 0); at 0.25 it points right and moves down, (0,
    // -1).
    const float angle = turn * 2 * kPi;
    return {std::cos(angle), -std::sin(angle)};
}

}  // namespace

void UiPainter::Begin(const State& state) {
    _state = state;
    // Graphics under the same clip go on in the open batch, so a new one starts only where the
    // clip changes.
    if (_list.batches.empty() || _list.batches.back().clip != state.clip) {
        _list.batches.push_back({.clip = state.clip, .firstIndex = static_cast<uint32_t>(_list.indices.size())});
    }
}

void UiPainter::DrawPicture(const std::shared_ptr<const Texture>& texture, const Rect& rect, const Rect& uv) {
    const auto positions = CornersOf(rect);
    const auto uvs = CornersOf(uv);
    std::array<UiVertex, 4> quad;
    for (size_t i = 0; i < quad.size(); ++i) {
        quad[i] = {.position = positions[i], .uv = uvs[i], .color = Tinted(kWhite), .kind = UiVertex::kPicture};
    }
    // The uv rectangle may run backwards to flip the picture, hence the absolute size. A whole 200
    // by 200 texture on 100 by 50 units gives (0.5, 0.25); the larger counts, so at 2 pixels per
    // unit that is 1 pixel per texel.
    const Vec2 density = rect.Size() / (glm::abs(uv.Size()) * Vec2(texture->Width(), texture->Height()));
    const float pixelsPerTexel = std::max(density.x, density.y) * PixelsPerLocalUnit();
    EmitTextured({.texture = texture, .pixelsPerTexel = pixelsPerTexel, .grey = _state.grey}, quad);
}

void UiPainter::DrawStamp(const std::shared_ptr<const Texture>& texture, const Stamp& stamp) {
    const auto sides = CornersOf({{-1, -1}, {1, 1}});
    const auto uvs = CornersOf(stamp.uv);
    std::array<UiVertex, 4> quad;
    for (size_t i = 0; i < quad.size(); ++i) {
        const Vec2 position = stamp.center + stamp.right * sides[i].x + stamp.up * sides[i].y;
        quad[i] = {.position = position, .uv = uvs[i], .color = Tinted(stamp.color), .kind = UiVertex::kPicture};
    }
    EmitTextured({.texture = texture, .pixelsPerTexel = _pixelsPerUnit}, quad);
}

void UiPainter::DrawBox(const Box& box) {
    const Vec2 half = box.rect.Size() / 2.0f;
    if (half.x <= 0 || half.y <= 0) return;
    // A radius beyond half the shorter side would make the core negative, so a large one simply
    // gives round ends.
    const float radius = std::min({box.radius, half.x, half.y});
    const float edgeWidth = std::max(box.blur, CrispEdgeWidth());
    const Vec4 top = Tinted(box.color.top);
    const Vec4 bottom = Tinted(box.color.bottom);

    const auto emit = [&](Rect part) {
        if (box.within) part = part.Intersection(*box.within);
        if (part.IsEmpty()) return;
        std::array<UiVertex, 4> quad;
        std::ranges::transform(CornersOf(part), quad.begin(), [&](Vec2 corner) {
            // Height and uv are measured on the whole box, not on the part, so the pieces of a rim
            // or a cut box join without a seam in colour or shape.
            const float height = std::clamp((corner.y - box.rect.min.y) / box.rect.Height(), 0.0f, 1.0f);
            return UiVertex{.position = corner,
                            .uv = corner - box.rect.Center(),
                            .color = glm::mix(bottom, top, height),
                            .core = half - radius,
                            .edge = -radius,
                            .ramp = 1 / edgeWidth,
                            .band = box.band};
        });
        EmitFilledPart(quad);
    };

    // A software rasteriser pays for every pixel, so the hole of a large rim is left out.
    constexpr float kSmallestHole = 60;
    const Rect outer = box.rect.Expanded(edgeWidth / 2);
    // A rounded corner crosses its diagonal about 0.29 of the radius in from each side, so 0.3
    // keeps the hole clear of the curved rim. A solid band leaves no hole and the box goes out in
    // one piece.
    const Rect hole = box.rect.Expanded(-(box.band + edgeWidth / 2 + radius * 0.3f));
    if (std::min(hole.Width(), hole.Height()) < kSmallestHole) return emit(outer);
    // Bottom and top strips take the full width and the sides fit between them. The four must not
    // overlap, or a translucent rim would blend twice there.
    emit({outer.min, {outer.max.x, hole.min.y}});
    emit({{outer.min.x, hole.min.y}, {hole.min.x, hole.max.y}});
    emit({{hole.max.x, hole.min.y}, {outer.max.x, hole.max.y}});
    emit({{outer.min.x, hole.max.y}, outer.max});
}

void UiPainter::DrawLine(Vec2 from, Vec2 to, float width, Color color) {
    // A line is a box with a core of no height, rounded by half its width. From (0, 0) to (10, 0)
    // at width 4 the core is (5, 0), and the round ends reach 2 beyond each point.
    const Vec2 core{glm::distance(from, to) / 2, 0};
    // Normalizing a zero vector gives no usable direction; with a fixed one, a line of no length
    // becomes a dot.
    const Vec2 along = core.x > 0 ? glm::normalize(to - from) : Vec2(1, 0);
    const Vec2 across{-along.y, along.x};
    std::array<UiVertex, 4> quad;
    std::ranges::transform(CornersOf(Rect{-core, core}.Expanded(width / 2 + CrispEdgeWidth())), quad.begin(),
                           [&](Vec2 at) {
                               return UiVertex{.position = (from + to) / 2.0f + along * at.x + across * at.y,
                                               .uv = at,
                                               .color = Tinted(color),
                                               .core = core,
                                               .edge = -width / 2,
                                               .ramp = 1 / CrispEdgeWidth()};
                           });
    EmitFilledPart(quad);
}

void UiPainter::DrawGlyph(const Glyph& glyph) {
    if (glyph.entry.quad.IsEmpty()) return;
    const auto corners = CornersOf(glyph.entry.quad);
    const auto uvs = CornersOf({{0, 0}, {1, 1}});
    // The quad is stored for size 1, so both axes carry the size; up is right turned a quarter
    // anticlockwise.
    const Vec2 right = Vec2(std::cos(glyph.lean), std::sin(glyph.lean)) * glyph.size;
    const Vec2 up{-right.y, right.x};
    const Vec4 colors[] = {Tinted(glyph.color.bottom), Tinted(glyph.color.top)};
    // The ramp grows with the size, so the soft edge stays equally wide in pixels on small and
    // large letters.
    const float ramp = 2 * GlyphFields::kSpread * glyph.size / CrispEdgeWidth();

    std::array<UiVertex, 4> quad;
    for (size_t i = 0; i < quad.size(); ++i) {
        quad[i] = {.position = glyph.pen + right * corners[i].x + up * corners[i].y,
                   .uv = uvs[i],
                   .color = colors[i / 2],
                   .kind = UiVertex::kGlyph,
                   .edge = GlyphFields::LevelAt(glyph.grow),
                   .ramp = ramp};
    }
    EmitTextured({.texture = glyph.entry.field, .distanceField = true}, quad);
}

void UiPainter::DrawRect(const Rect& rect, const Gradient& color) {
    if (CoversScreen(rect, color)) {
        // Nothing drawn earlier can show through, so it is dropped. Clear also resets hidesWorld
        // and removes the batches, so the flag is set after it and Begin runs again to open a
        // batch.
        _list.Clear();
        _list.hidesWorld = true;
        Begin(_state);
    }
    const auto at = CornersOf(rect);
    DrawPolygon({{at[0], color.bottom}, {at[1], color.bottom}, {at[2], color.top}, {at[3], color.top}});
}

void UiPainter::DrawPolygon(std::initializer_list<Corner> corners) {
    Polygon polygon;
    // The vertices keep the default kind, a box with uv and core at zero: every pixel counts as
    // its centre, deeper than the edge, so the sides get no soft rim.
    for (const Corner& corner : corners)
        polygon.push_back({.position = corner.position, .color = Tinted(corner.color)});
    EmitFilledPart(polygon);
}

Vec4 UiPainter::Tinted(Color color) const {
    Vec3 rgb{color.r, color.g, color.b};
    if (_state.grey) rgb = Greyed(rgb);
    // Colour is multiplied by the final alpha: white at 0.5 under a white tint at 0.5 gives 0.25
    // in all four channels.
    return Vec4(rgb * Vec3(_state.tint.r, _state.tint.g, _state.tint.b), 1) * (color.a * _state.tint.a);
}

bool UiPainter::CoversScreen(const Rect& rect, const Gradient& color) const {
    const Mat4& toScreen = _state.toScreen;
    const bool opaque = Tinted(color.top).a >= 1 && Tinted(color.bottom).a >= 1;
    const bool whole = _state.fill.start <= 0 && _state.fill.amount >= 1;
    // Two corners describe the covered area only while the axes stay straight, so a turned
    // rectangle never qualifies.
    const bool upright = toScreen[0].y == 0 && toScreen[1].x == 0;
    const Rect covered{toScreen * Vec4(rect.min, 0, 1), toScreen * Vec4(rect.max, 0, 1)};
    const Rect screen{{0, 0}, kScreenSize};
    return opaque && whole && upright && covered.Intersection(_state.clip).Intersection(screen) == screen;
}

float UiPainter::PixelsPerLocalUnit() const {
    // Uneven scales are averaged: 2 and 1 at 2 pixels per unit give 3. The lower bound keeps the
    // edge width finite when an object is scaled to zero.
    const float scale = (glm::length(Vec2(_state.toScreen[0])) + glm::length(Vec2(_state.toScreen[1]))) / 2;
    return std::max(scale * _pixelsPerUnit, 1e-3f);
}

float UiPainter::CrispEdgeWidth() const {
    // More than a pixel, because the shader's smooth step looks narrower than it is.
    return 1.5f / PixelsPerLocalUnit();
}

void UiPainter::EmitTextured(UiDrawList::TextureUse use, std::span<const UiVertex> polygon) {
    use.firstVertex = static_cast<uint32_t>(_list.vertices.size());
    EmitFilledPart(polygon);
    // Counted afterwards, because the fill may cut corners away, add some or leave nothing.
    use.vertexCount = static_cast<uint32_t>(_list.vertices.size()) - use.firstVertex;

    UiDrawList::TextureUse* last = _list.textures.empty() ? nullptr : &_list.textures.back();
    // Merging needs vertices that follow on directly: 4 from vertex 8 can be joined by a use that
    // starts at 12, but not if a box was drawn between.
    if (last && last->texture == use.texture && last->grey == use.grey &&
        last->firstVertex + last->vertexCount == use.firstVertex) {
        last->vertexCount += use.vertexCount;
        last->pixelsPerTexel = std::max(last->pixelsPerTexel, use.pixelsPerTexel);
    } else {
        _list.textures.push_back(std::move(use));
    }
}

void UiPainter::EmitFilledPart(std::span<const UiVertex> polygon) {
    const Fill& fill = _state.fill;
    const Rect& area = _state.fillArea;
    if (fill.start <= 0 && fill.amount >= 1) return Emit(polygon);
    if (fill.amount <= fill.start) return;

    // Two cuts through the centre can only enclose a wedge of up to half a turn. A fill from 0 to
    // 0.75 is therefore emitted as 0 to 0.5 and 0.5 to 0.75.
    if (fill.method == FillMethod::Radial) {
        // Up to half a turn is convex.
        for (float from = fill.start; from < fill.amount; from += 0.5f) {
            const float to = std::min(from + 0.5f, fill.amount);
            Emit(Cut(Cut(polygon, area.Center(), ClockwiseAt(from)), area.Center(), -ClockwiseAt(to)));
        }
        return;
    }
    // The cuts are placed on the fill area, not on the polygon, so all the shapes of one graphic
    // share one fill. With an area from x 100 to 300 and an amount of 0.25, what lies left of 150
    // stays.
    const Vec2 axis = fill.method == FillMethod::Horizontal ? Vec2(1, 0) : Vec2(0, 1);
    Polygon part(polygon.begin(), polygon.end());
    if (fill.start > 0) part = Cut(part, area.min + area.Size() * fill.start, axis);
    if (fill.amount < 1) part = Cut(part, area.min + area.Size() * fill.amount, -axis);
    Emit(part);
}

void UiPainter::Emit(std::span<const UiVertex> polygon) {
    const auto first = static_cast<uint32_t>(_list.vertices.size());
    for (const UiVertex& vertex : polygon) {
        _list.vertices.emplace_back(vertex).position = Vec2(_state.toScreen * Vec4(vertex.position, 0, 1));
    }
    // A fan around the first corner, which is right only for convex polygons. A quad starting at
    // vertex 8 gives 8, 9, 10 and 8, 10, 11; fewer than three corners give no triangle.
    for (uint32_t i = 2; i < polygon.size(); ++i) {
        _list.indices.insert(_list.indices.end(), {first, first + i - 1, first + i});
        _list.batches.back().indexCount += 3;
    }
}
