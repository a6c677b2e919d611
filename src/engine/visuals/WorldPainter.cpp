/*
 * Turns quads and ribbons into shared lists of corners, indices and batches. Begin must come first
 * in a frame, since it empties the lists and sets the camera that PlaneOf and DrawRibbon read.
 * Both drawing methods add corners and let JoinLastCorners link the newest four.
 */
#include "engine/visuals/WorldPainter.h"

#include "engine/visuals/ParticleSheet.h"

namespace {

Vec4 Premultiplied(Color color, float glow) {
    // Half-transparent red gives (0.5, 0, 0, 0.5) without glow. At a glow of 1 the alpha is 0 and
    // the colour stays, so nothing behind is dimmed.
    return Vec4(color.r, color.g, color.b, 1 - glow) * color.a;
}

}  // namespace

void WorldPainter::Begin(const Mat4& cameraToWorld) {
    _cameraToWorld = cameraToWorld;
    _corners.clear();
    _indices.clear();
    _batches.clear();
}

WorldPainter::Plane WorldPainter::PlaneOf(const Mat4& localToWorld, bool facingCamera) const {
    const Plane own{localToWorld[3], localToWorld[0], localToWorld[1]};
    if (!facingCamera) return own;
    // Keeps the lengths of the object's axes, and so its scale, but drops its rotation.
    return {own.origin, CameraRight() * glm::length(own.right), CameraUp() * glm::length(own.up)};
}

void WorldPainter::DrawQuad(const std::shared_ptr<const Texture>& texture, const Quad& quad) {
    const Vec4 color = Premultiplied(quad.color, quad.glow);
    for (const Vec2& side : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        const Vec2 uv = quad.uv.Center() + quad.uv.Size() * side / 2.0f;
        _corners.push_back({quad.center + quad.right * side.x + quad.up * side.y, uv, color, quad.edge});
    }
    JoinLastCorners(texture);
}

void WorldPainter::DrawRibbon(std::span<const RibbonPoint> points, float glow) {
    if (points.size() < 2) return;
    // The line across the middle of the dot is the band's profile.
    const Rect dot = ParticleSheet::UvOf(ParticleShape::Dot);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const RibbonPoint& point = points[i];
        // Takes the direction from both neighbours, or from the one there is at either end.
        const Vec3 along = points[std::min(i + 1, points.size() - 1)].position - points[i == 0 ? 0 : i - 1].position;
        const Vec3 across = glm::cross(Normalized(along), Normalized(point.position - CameraPosition()));
        const Vec3 side = Normalized(across) * (point.width / 2);
        const Vec4 color = Premultiplied(point.color, glow);
        _corners.push_back({point.position - side, {dot.min.x, dot.Center().y}, color});
        _corners.push_back({point.position + side, {dot.max.x, dot.Center().y}, color});
        // The first pair has nothing to join; later quads share a pair with the one before.
        if (i > 0) JoinLastCorners(ParticleSheet::Get());
    }
}

void WorldPainter::JoinLastCorners(const std::shared_ptr<const Texture>& texture) {
    // Only the latest batch may grow, as joining an earlier one would change the blending order.
    if (_batches.empty() || _batches.back().texture != texture) {
        _batches.push_back({.texture = texture, .firstIndex = static_cast<std::uint32_t>(_indices.size())});
    }
    const auto first = static_cast<std::uint32_t>(_corners.size() - 4);
    // Two triangles share the edge between the second and third corners, so corners must come in
    // pairs.
    _indices.insert(_indices.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
    _batches.back().indexCount += 6;
}
