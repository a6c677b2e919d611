/*
 * Lays out a flat band with two forked tails and sends their corners through Bend, which wraps
 * them round a hub far below the ribbon. The measures come from Band, and so from the object's own
 * rectangle; the rectangle given to Paint is ignored. Order matters in Paint, as later shapes
 * cover earlier ones: tails, shadow, cloth, lip, then the outlines.
 */
#include "scenes/kit/Ribbon.h"

#include <cmath>

#include "engine/ui/paint/UiPainter.h"

namespace {

// PaintStrip and PaintArc share this count, so the straight pieces of the outline meet at the same
// points as the cloth's edges.
constexpr int kSegments = 12;
constexpr float kOutlineWidth = 6;

float ShareOf(int segment) {
    return static_cast<float>(segment) / kSegments;
}

}  // namespace

// In a rectangle 100 high the band is 78 high, held to the top, and starts 38 in from either side;
// the room left over is for the tails.
Rect Ribbon::Band() const {
    const Rect rect = GetRectTransform().LocalRect();
    const float tail = rect.Height() * 0.38f;
    return {{rect.min.x + tail, rect.max.y - rect.Height() * 0.78f}, {rect.max.x - tail, rect.max.y}};
}

float Ribbon::ArchRadius() const {
    return Band().Width() * 2.8f;
}

void Ribbon::Paint(UiPainter& painter, const Rect&) const {
    PaintTail(painter, -1);
    PaintTail(painter, 1);

    const Rect band = Band();
    const Vec2 topLeft{band.min.x, band.max.y};
    const Vec2 bottomRight{band.max.x, band.min.y};
    // The shadow is a strip of this height under the band, fading downwards. The lip is a stroke
    // of the same width, moved in by half of it so that it stays within the band's lower edge.
    const float lip = band.Height() * 0.09f;
    PaintStrip(painter, {band.min - Vec2(0, lip), bottomRight}, {Palette::kShadow, Palette::kShadow.WithAlpha(0)});
    PaintStrip(painter, band, {_skin.top, _skin.bottom});
    PaintArc(painter, band.min + lip / 2, bottomRight + Vec2(-lip, lip) / 2.0f, lip, _skin.lip);

    PaintArc(painter, topLeft, band.max, kOutlineWidth, _skin.outline);
    PaintArc(painter, band.min, bottomRight, kOutlineWidth, _skin.outline);
    painter.DrawLine(Bend(band.min), Bend(topLeft), kOutlineWidth, _skin.outline);
    painter.DrawLine(Bend(bottomRight), Bend(band.max), kOutlineWidth, _skin.outline);
}

// Distance from the middle becomes an angle, height becomes distance from the hub. The band's
// centre stays put; an end at half its height turns by 0.5 / 2.8, about 0.18 radians, and sinks by
// some 4% of the band's width.
Vec2 Ribbon::Bend(Vec2 point) const {
    const Vec2 hub = Band().Center() - Vec2(0, ArchRadius());
    const Vec2 offset = point - hub;
    const float angle = offset.x / ArchRadius();
    return hub + Vec2(std::sin(angle), std::cos(angle)) * offset.y;
}

void Ribbon::PaintTail(UiPainter& painter, float side) const {
    const Rect band = Band();
    // In heights of the band, from the middle of its end: x outwards, y up.
    const auto at = [&](float x, float y) {
        return Bend(band.Center() + Vec2(side * (band.Width() / 2 + x * band.Height()), y * band.Height()));
    };
    // The points at x -0.36 lie behind the band, which is painted later and hides the join. The
    // third point is the notch of the fork; it makes the shape concave, hence the three triangles.
    const Vec2 rim[] = {at(-0.36f, 0.24f), at(0.5f, 0.24f), at(0.3f, -0.18f), at(0.5f, -0.6f), at(-0.36f, -0.6f)};
    const Color cloth = _skin.lip;
    painter.DrawPolygon({{rim[0], cloth}, {rim[1], cloth}, {rim[2], cloth}});
    painter.DrawPolygon({{rim[0], cloth}, {rim[2], cloth}, {rim[4], cloth}});
    painter.DrawPolygon({{rim[2], cloth}, {rim[3], cloth}, {rim[4], cloth}});
    for (size_t i = 1; i < std::size(rim); ++i) painter.DrawLine(rim[i - 1], rim[i], kOutlineWidth, _skin.outline);

    const Color fold = _skin.outline;
    painter.DrawPolygon({{rim[4], fold}, {at(0, -0.5f), fold}, {at(-0.36f, -0.45f), fold}});
    painter.DrawLine(rim[4], at(0, -0.5f), kOutlineWidth, fold);
    painter.DrawLine(rim[4], rim[0], kOutlineWidth, fold);
}

void Ribbon::PaintStrip(UiPainter& painter, const Rect& strip, const Gradient& color) const {
    for (int segment = 0; segment < kSegments; ++segment) {
        const float left = Lerp(strip.min.x, strip.max.x, ShareOf(segment));
        const float right = Lerp(strip.min.x, strip.max.x, ShareOf(segment + 1));
        painter.DrawPolygon({{Bend({left, strip.min.y}), color.bottom},
                             {Bend({right, strip.min.y}), color.bottom},
                             {Bend({right, strip.max.y}), color.top},
                             {Bend({left, strip.max.y}), color.top}});
    }
}

void Ribbon::PaintArc(UiPainter& painter, Vec2 from, Vec2 to, float width, Color color) const {
    for (int segment = 0; segment < kSegments; ++segment) {
        painter.DrawLine(Bend(Lerp(from, to, ShareOf(segment))), Bend(Lerp(from, to, ShareOf(segment + 1))), width,
                         color);
    }
}
