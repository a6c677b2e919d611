/*
 * Builds each mesh in a Draft, which gathers vertices and the indices that join them, then hands
 * both to a new Mesh in Finish. Rings are appended from the inside out or from top to bottom, and
 * JoinRings links the two that came last, so it has to run right after the second of them.
 * Triangles wind clockwise as seen from the side their face looks to. The bubble stacks dome,
 * collar and hollow in one draft, and its blend offsets match vertices by index.
 */
#include "engine/assets/Primitives.h"

#include <cmath>

namespace {

constexpr float kBubbleHeight = 0.85f;
constexpr float kCollarRadius = 1.18f;
constexpr float kCollarHeight = 0.04f;  ///< Just clear of the board.
constexpr float kPaleTip = 0.16f;
constexpr float kHollowBrightness = 0.96f;

Vec2 Around(std::uint32_t step, std::uint32_t steps) {
    const float angle = 2 * kPi * static_cast<float>(step) / static_cast<float>(steps);
    return {std::cos(angle), std::sin(angle)};
}

/// The vertices and triangles of a mesh in the making.
struct Draft {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    std::uint32_t Count() const { return static_cast<std::uint32_t>(vertices.size()); }

    /// `right` and `up` reach from the centre to the edges, as seen from the front.
    void AddFace(Vec3 centre, Vec3 right, Vec3 up) {
        const std::uint32_t first = Count();
        // The corners run clockwise from the top left. As v grows downwards its sign is turned: uv
        // (0, 0) lands at centre - right + up.
        for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
            vertices.push_back({.position = centre + right * (2 * uv.x - 1) + up * (1 - 2 * uv.y),
                                .normal = glm::normalize(glm::cross(up, right)),
                                .uv = uv});
        }
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }

    /// Joins the last two rings of `size` vertices with `segments` quads.
    void JoinRings(std::uint32_t size, std::uint32_t segments) {
        const std::uint32_t outer = Count() - size;
        const std::uint32_t inner = outer - size;
        for (std::uint32_t i = 0; i < segments; ++i) {
            // A closed ring of 20 wraps from vertex 19 to 0. The sphere passes one vertex more
            // than segments, so there the wrap is never reached.
            const std::uint32_t next = (i + 1) % size;
            indices.insert(indices.end(), {inner + i, outer + next, outer + i, inner + i, inner + next, outer + next});
        }
    }

    /// Rings around a centre, facing -z. `vertexAt` is given a direction and the share of the way to the edge.
    template <typename VertexAt>
    void AddDisc(std::uint32_t segments, int rings, VertexAt vertexAt) {
        const std::uint32_t centre = Count();
        vertices.push_back(vertexAt(Vec2(0), 0.0f));
        for (int ring = 1; ring <= rings; ++ring) {
            const float share = static_cast<float>(ring) / static_cast<float>(rings);
            for (std::uint32_t i = 0; i < segments; ++i) vertices.push_back(vertexAt(Around(i, segments), share));
            if (ring > 1) JoinRings(segments, segments);
        }
        // The innermost ring has none inside it to join, so it closes as a fan around the centre;
        // this needs at least one ring.
        for (std::uint32_t i = 0; i < segments; ++i) {
            indices.insert(indices.end(), {centre, centre + 1 + (i + 1) % segments, centre + 1 + i});
        }
    }

    // Moves the vectors out, so it has to be the last call on a draft.
    std::shared_ptr<Mesh> Finish(std::vector<BlendOffset> blendShape = {}) {
        return std::make_shared<Mesh>(std::move(vertices), std::move(indices), std::move(blendShape));
    }
};

// Takes each colour channel the given share of the way to white: with 0.16, 0 becomes 41 and 255
// stays. The result is opaque whatever the alpha of `color`.
Rgba8 Paler(Rgba8 color, float share) {
    const auto pale = [share](float channel) { return std::lerp(channel / 255.0f, 1.0f, share); };
    return Rgba8::From(pale(color.r), pale(color.g), pale(color.b));
}

}  // namespace

std::shared_ptr<Mesh> Primitives::Quad(Vec2 size) {
    Draft draft;
    draft.AddFace({0, 0, 0}, {size.x / 2, 0, 0}, {0, size.y / 2, 0});
    return draft.Finish();
}

std::shared_ptr<Mesh> Primitives::Box(Vec3 size) {
    const Vec3 x{size.x / 2, 0, 0};
    const Vec3 y{0, size.y / 2, 0};
    const Vec3 z{0, 0, size.z / 2};
    Draft draft;
    // One direction of each face flips with the side, which keeps cross(up, right) pointing out of
    // the box.
    for (const float side : {-1.0f, 1.0f}) {
        draft.AddFace(side * x, side * z, y);
        draft.AddFace(side * y, x, side * z);
        draft.AddFace(side * z, -side * x, y);
    }
    return draft.Finish();
}

std::shared_ptr<Mesh> Primitives::Sphere(float radius, int segments) {
    const auto columns = static_cast<std::uint32_t>(segments);
    const std::uint32_t rows = columns / 2;
    Draft draft;
    for (std::uint32_t row = 0; row <= rows; ++row) {
        // Half a turn from pole to pole: x is the height of the row and y its radius, clamped
        // because the sine at the lower pole can round to just below zero.
        const Vec2 tilt = Around(row, 2 * rows);
        // The last column repeats the place of the first, so that u can reach 1 at the seam.
        for (std::uint32_t column = 0; column <= columns; ++column) {
            const Vec2 around = Around(column, columns) * std::max(tilt.y, 0.0f);
            const Vec3 normal{-around.y, tilt.x, around.x};
            draft.vertices.push_back(
                {.position = normal * radius, .normal = normal, .uv = Vec2(column, row) / Vec2(columns, rows)});
        }
        if (row > 0) draft.JoinRings(columns + 1, columns);
    }
    return draft.Finish();
}

std::shared_ptr<Mesh> Primitives::Bubble(Rgba8 color, BubbleDetail detail) {
    const auto segments = static_cast<std::uint32_t>(detail.segments);
    Draft draft;
    draft.AddDisc(segments, detail.rings, [&](Vec2 around, float share) {
        const Vec2 across = around * std::sin(share * kPi / 2);
        const float height = std::cos(share * kPi / 2);
        return Vertex{.position = {across, -kCollarHeight - height * kBubbleHeight},
                      .normal = glm::normalize(Vec3(across, -height / kBubbleHeight - 0.15f)),
                      .color = Paler(color, kPaleTip * height),
                      .surface = {.occlusion = Rgba8::ToByte(share < 1 ? 1.0f : 0.6f), .gloss = 230}};
    });
    // Pressed, the dome lies flat just inside the board.
    std::vector<BlendOffset> pressed;
    // The offsets take every dome vertex to z = 0.04, the tip by 0.93 from -0.89. They are worked
    // out before the collar joins the draft, so they cover the dome alone.
    for (const Vertex& vertex : draft.vertices) {
        pressed.push_back({{0, 0, kCollarHeight - vertex.position.z}, -kForward - vertex.normal});
    }

    // A dark collar, without which the bubble looks painted on.
    for (const auto& [radius, occlusion] : {std::pair{1.0f, 0.0f}, std::pair{kCollarRadius, 0.7f}}) {
        for (std::uint32_t i = 0; i < segments; ++i) {
            draft.vertices.push_back({.position = {Around(i, segments) * radius, -kCollarHeight},
                                      .color = color,
                                      .surface = {.occlusion = Rgba8::ToByte(occlusion), .gloss = 20}});
        }
    }
    draft.JoinRings(segments, segments);
    if (!detail.isPressable) return draft.Finish();

    // The hollow is flat, so the board needs no hole; the normals and shade of a bowl make it look deep.
    draft.AddDisc(segments, 2, [&](Vec2 around, float share) {
        return Vertex{.position = {around * share, -kCollarHeight},
                      .normal = glm::normalize(Vec3(-around * share, share * share * 0.6f - 1.0f)),
                      .color = Rgba8::From((color.ToColor() * kHollowBrightness).WithAlpha(1)),
                      .surface = {.occlusion = Rgba8::ToByte(0.55f - 0.4f * share), .gloss = 50}};
    });
    // Brings the list to one entry a vertex: with 20 segments and 4 rings, the dome's 81 become
    // 162 with collar and hollow.
    pressed.resize(draft.vertices.size());
    return draft.Finish(std::move(pressed));
}
