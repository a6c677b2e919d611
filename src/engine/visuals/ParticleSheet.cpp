/*
 * Paints a grid of particle shapes into a single texture, and tells callers which part of it holds
 * a given shape. The constructor visits the texels of each cell, turns them into points with y
 * upwards, and asks TexelAt for a colour. That goes through AlphaAt to a distance function, whose
 * result Covered turns into a soft edge. CellOf serves both the painting and UvOf, so the two
 * agree on where a shape lies.
 */
#include "engine/visuals/ParticleSheet.h"

#include "engine/assets/Texture.h"
#include "engine/core/Slot.h"

namespace {

constexpr int kCell = 96;  // Texels.
constexpr int kColumns = 4;
constexpr int kRows = 3;
constexpr float kReach = 1.08f;  // Shapes span -1 to 1; the rest keeps neighbours apart.
// Width of the soft rim in shape units. A texel spans 2.16 / 96 = 0.0225, so the rim is about one
// and a half texels wide.
constexpr float kEdge = 0.035f;

// A shape past the last cell would be written beyond the end of the pixels.
static_assert(static_cast<int>(ParticleShape::Count) <= kColumns * kRows);

// The functions below give a point's distance outside a shape.

float Segment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    return glm::distance(point, from + along * Clamp01(glm::dot(point - from, along) / glm::dot(along, along)));
}

// Folds the plane into half of one of five equal sectors, so a single edge from tip to notch
// stands for all ten. Taking off 0.13 rounds the corners and brings the tips to 0.86 + 0.13 =
// 0.99.
float Star(Vec2 point) {
    constexpr float kSector = 2 * kPi / 5;
    const float angle = std::abs(Repeat(std::atan2(point.x, point.y) + kSector / 2, kSector) - kSector / 2);
    const Vec2 folded = Vec2(std::sin(angle), std::cos(angle)) * glm::length(point);
    const Vec2 tip(0, 0.86f);
    const Vec2 notch = Vec2(std::sin(kSector / 2), std::cos(kSector / 2)) * 0.4f;
    // The vector is the edge's outward normal, so a negative product means the point lies on the
    // centre's side.
    const bool inside = glm::dot(folded - tip, Vec2(tip.y - notch.y, notch.x)) < 0;
    return Segment(folded, tip, notch) * (inside ? -1 : 1) - 0.13f;
}

/// Four points with hollow sides.
float Sparkle(Vec2 point) {
    const Vec2 folded = glm::abs(point);
    // The sides are arcs of circles around the corners. Beyond the tips the arcs part again, so
    // the square at 1 has to cut that off.
    return std::max(1.215f - glm::distance(folded, Vec2(1.2f)), std::max(folded.x, folded.y) - 1);
}

float Streamer(Vec2 point) {
    constexpr float kSway = 0.27f;
    constexpr float kWaves = 4.6f;
    const float y = std::clamp(point.y, -0.85f, 0.85f);
    const float slope = kSway * kWaves * std::cos(y * kWaves);
    // Dividing by the slope's length turns the sideways gap into roughly the distance across the
    // band, which would otherwise look thin where it slants.
    return glm::length(Vec2((point.x - kSway * std::sin(y * kWaves)) / std::hypot(1.0f, slope), point.y - y)) - 0.15f;
}

/// A ball that runs out into a tip.
float Teardrop(Vec2 point, Vec2 ball, float radius, Vec2 tip) {
    // The smallest distance to 17 circles, shrinking from the ball to the tip, gives their union.
    constexpr int kSteps = 16;
    float distance = kReach;
    for (int step = 0; step <= kSteps; ++step) {
        const float share = static_cast<float>(step) / kSteps;
        distance = std::min(distance, glm::distance(point, Lerp(ball, tip, share)) - Lerp(radius, 0.12f, share));
    }
    return distance;
}

float Cloud(Vec2 point) {
    float distance = glm::length(point) - 0.7f;
    for (const Vec3& lobe : {Vec3(-0.5f, 0.2f, 0.48f), Vec3(0.05f, 0.48f, 0.5f), Vec3(0.56f, 0.05f, 0.42f),
                             Vec3(0.28f, -0.48f, 0.44f), Vec3(-0.36f, -0.45f, 0.4f)}) {
        distance = std::min(distance, glm::distance(point, Vec2(lobe)) - lobe.z);
    }
    return distance;
}

// Exactly on the outline this gives 0.5; half of kEdge further in it is 1, and as far out it is 0.
float Covered(float distance) {
    return Clamp01(0.5f - distance / kEdge);
}

float Halo(Vec2 point, float radius) {
    return glm::smoothstep(0.0f, 1.0f, 1 - glm::length(point) / radius);
}

float AlphaAt(ParticleShape shape, Vec2 point) {
    switch (shape) {
        case ParticleShape::Dot: return Covered(glm::length(point) - 1);
        case ParticleShape::Glow: return Halo(point, 1);
        case ParticleShape::Puff: return Covered(Cloud(point));
        case ParticleShape::Sparkle: return std::max(Covered(Sparkle(point)), Halo(point, 0.7f) * 0.6f);
        case ParticleShape::Star: return Covered(Star(point));
        case ParticleShape::Strip:
            return Covered(glm::length(glm::max(glm::abs(point) - Vec2(0.3f, 0.7f), 0.0f)) - 0.12f);
        case ParticleShape::Streamer: return Covered(Streamer(point));
        case ParticleShape::Ring: return Covered(std::abs(glm::length(point) - 0.92f) - 0.08f);
        case ParticleShape::Heart:
            // Mirroring x makes one slanted teardrop serve as both halves of the heart.
            return Covered(Teardrop({std::abs(point.x), point.y}, {0.44f, 0.33f}, 0.54f, {0, -0.75f}));
        case ParticleShape::Drop: return Covered(Teardrop(point, {0, -0.36f}, 0.62f, {0, 0.86f}));
        case ParticleShape::Count: break;
    }
    return 0;
}

Rgba8 TexelAt(ParticleShape shape, Vec2 point) {
    // A lilac underside keeps a white puff round and sets it off from a pale room.
    const float shade =
        shape == ParticleShape::Puff ? glm::smoothstep(0.55f, 1.45f, glm::distance(point, Vec2(-0.2f, 0.4f))) : 0;
    return Rgba8::From(1 - 0.13f * shade, 1 - 0.18f * shade, 1 - 0.03f * shade, AlphaAt(shape, point));
}

glm::ivec2 CellOf(ParticleShape shape) {
    // Fills the grid row by row: Drop, at 9, lands in column 1 of row 2.
    return {static_cast<int>(shape) % kColumns, static_cast<int>(shape) / kColumns};
}

}  // namespace

const std::shared_ptr<const Texture>& ParticleSheet::Get() {
    return Slot<ParticleSheet>()._texture;
}

Rect ParticleSheet::UvOf(ParticleShape shape) {
    const Vec2 corner = CellOf(shape);
    const Vec2 cells(kColumns, kRows);
    // Rows count downwards, so `min` has the larger v: Dot runs from (0, 1/3) to (1/4, 0).
    return {(corner + Vec2(0, 1)) / cells, (corner + Vec2(1, 0)) / cells};
}

ParticleSheet::ParticleSheet() {
    constexpr int kWidth = kColumns * kCell;
    // Cells without a shape stay transparent.
    std::vector pixels(kWidth * kRows * kCell, Rgba8{.a = 0});
    for (int index = 0; index < static_cast<int>(ParticleShape::Count); ++index) {
        const auto shape = static_cast<ParticleShape>(index);
        const glm::ivec2 corner = CellOf(shape) * kCell;
        for (int y = 0; y < kCell; ++y) {
            for (int x = 0; x < kCell; ++x) {
                // Samples the middle of each texel: column 0 gives (0.5 / 48 - 1) * 1.08, about
                // -1.07. The negative factor turns y upwards.
                const Vec2 point = ((Vec2(x, y) + 0.5f) / (kCell / 2.0f) - 1.0f) * Vec2(kReach, -kReach);
                pixels[(corner.y + y) * kWidth + corner.x + x] = TexelAt(shape, point);
            }
        }
    }
    _texture = std::make_shared<Texture>(kWidth, kRows * kCell, std::move(pixels));
}
