#include "engine/assets/Primitives.h"

#include <cmath>

namespace {

constexpr float kBubbleHeight = 0.85f;
constexpr float kCollarRadius = 1.18f;
constexpr float kCollarHeight = 0.04f;  ///< Just clear of the board.
constexpr float kPaleTip = 0.16f;

/// The vertices and triangles of a mesh in the making.
struct Draft {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    std::uint32_t Count() const { return static_cast<std::uint32_t>(vertices.size()); }

    /// `right` and `up` reach from the centre to the edges, as seen from the front.
    void AddFace(Vec3 centre, Vec3 right, Vec3 up) {
        const std::uint32_t first = Count();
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
            const std::uint32_t next = (i + 1) % size;
            indices.insert(indices.end(), {inner + i, outer + next, outer + i, inner + i, inner + next, outer + next});
        }
    }

    std::shared_ptr<Mesh> Finish(std::vector<BlendOffset> blendShape = {}) {
        return std::make_shared<Mesh>(std::move(vertices), std::move(indices), std::move(blendShape));
    }
};

Vec2 Around(std::uint32_t step, std::uint32_t steps) {
    const float angle = 2 * kPi * static_cast<float>(step) / static_cast<float>(steps);
    return {std::cos(angle), std::sin(angle)};
}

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
        const Vec2 tilt = Around(row, 2 * rows);
        for (std::uint32_t column = 0; column <= columns; ++column) {
            const Vec2 around = Around(column, columns) * tilt.y;
            const Vec3 normal{-around.y, tilt.x, around.x};
            draft.vertices.push_back(
                {.position = normal * radius, .normal = normal, .uv = Vec2(column, row) / Vec2(columns, rows)});
        }
        if (row > 0) draft.JoinRings(columns + 1, columns);
    }
    return draft.Finish();
}

std::shared_ptr<Mesh> Primitives::Bubble(Rgba8 color, int segments, int rings) {
    const auto size = static_cast<std::uint32_t>(segments);
    Draft draft;
    std::vector<BlendOffset> pressed;

    // Pressed, the dome lies nearly flat on the board, and the normals of a bowl make it look sunk in.
    const auto addToDome = [&](Vec2 around, float tilt, std::uint8_t occlusion) {
        const Vec2 across = around * std::sin(tilt);
        const float height = std::cos(tilt);
        const Vec3 position{across, -kCollarHeight - height * kBubbleHeight};
        const Vec3 normal = glm::normalize(Vec3(across, -height / kBubbleHeight - 0.15f));
        const Vec3 bowlNormal = glm::normalize(Vec3(-across, -height - 0.25f));
        draft.vertices.push_back({.position = position,
                                  .normal = normal,
                                  .color = Paler(color, kPaleTip * height),
                                  .surface = {.occlusion = occlusion, .gloss = 230}});
        pressed.push_back({{0, 0, height * kBubbleHeight}, bowlNormal - normal});
    };
    addToDome({0, 0}, 0, 255);
    for (int ring = 1; ring <= rings; ++ring) {
        const float tilt = kPi / 2 * static_cast<float>(ring) / static_cast<float>(rings);
        for (std::uint32_t i = 0; i < size; ++i) addToDome(Around(i, size), tilt, ring == rings ? 153 : 255);
        if (ring > 1) draft.JoinRings(size, size);
    }
    for (std::uint32_t i = 0; i < size; ++i) draft.indices.insert(draft.indices.end(), {0, 1 + (i + 1) % size, 1 + i});

    // A dark collar, without which the bubble looks painted on.
    for (const auto& [radius, occlusion] : {std::pair{1.0f, 0.0f}, std::pair{kCollarRadius, 0.7f}}) {
        for (std::uint32_t i = 0; i < size; ++i) {
            draft.vertices.push_back({.position = {Around(i, size) * radius, -kCollarHeight},
                                      .color = color,
                                      .surface = {.occlusion = Rgba8::ToByte(occlusion), .gloss = 20}});
        }
    }
    draft.JoinRings(size, size);
    pressed.resize(draft.vertices.size());
    return draft.Finish(std::move(pressed));
}
