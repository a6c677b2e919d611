/*
 * Poses the mesh about the origin, draws it into two depth buffers, one from the eye and one from
 * the light, and shades each covered sample. Both buffers index the same list of posed spots, so a
 * sample's triangle and weights are enough to rebuild the point it shows, which is then tested
 * against the light's buffer. Shading works in linear light, and only its last step returns to
 * gamma.
 */
#include "bake/picture/Portrait.h"

#include <array>
#include <glm/gtc/matrix_transform.hpp>

#include "bake/model/Field.h"
#include "bake/model/Stance.h"
#include "bake/picture/DepthBuffer.h"
#include "bake/recipe/RecipeNode.h"
#include "engine/assets/Primitives.h"

namespace {

constexpr int kSupersampling = 3;
constexpr float kLensDegrees = 20.0f;
constexpr float kFilledShare = 0.94f;
constexpr float kGamma = 2.2f;
// Its length is 1, so dot products with it need no normalising.
constexpr Vec3 kToLight{-0.56f, 0.76f, -0.33f};

// A subject is scaled so that its longest side spans two units; these lengths are at that scale.
constexpr float kSubjectRadius = 1.8f;
constexpr float kShadowSoftness = 0.07f;
constexpr float kShadowLift = 0.05f;
constexpr int kShadowSize = 512;

/// A point of the posed subject.
struct Spot {
    Vec3 position;
    Vec3 normal;
    Vec3 color;    ///< Linear.
    Vec3 surface;  ///< Occlusion, gloss and glow.
};

std::vector<Spot> Pose(const Mesh& mesh, float turn) {
    const Extent box{mesh.LocalBounds().min, mesh.LocalBounds().max};
    // A box whose longest side is 4 gets a scale of 0.5. It is centred because the eye and the
    // light both look at the origin.
    const Stance pose =
        Stance::Turn({0, turn, 0}) * Stance{.scale = 2.0f / LargestOf(box.Size())} * Stance{.offset = -box.Centre()};
    std::vector<Spot> spots;
    for (const auto& [position, normal, color, surface, uv] : mesh.Vertices()) {
        spots.push_back({pose.Apply(position), pose.axes * normal,
                         glm::pow(Vec3(color.r, color.g, color.b) / 255.0f, Vec3(kGamma)),
                         Vec3(surface.occlusion, surface.gloss, surface.glow) / 255.0f});
    }
    return spots;
}

Spot Between(const Spot& a, const Spot& b, const Spot& c, Vec2 weights) {
    const auto mix = [&](Vec3 Spot::*field) {
        return a.*field + (b.*field - a.*field) * weights.x + (c.*field - a.*field) * weights.y;
    };
    return {mix(&Spot::position), DirectionOf(mix(&Spot::normal)), mix(&Spot::color), mix(&Spot::surface)};
}

/// The subject as the key light sees it.
class SoftShadow {
public:
    SoftShadow(const std::vector<Spot>& spots, const std::vector<std::uint32_t>& indices)
        : _depths(kShadowSize, Project(spots), indices) {
        constexpr float kGoldenAngle = 2.39996f;
        for (std::size_t i = 0; i < _taps.size(); ++i) {
            const float radius = std::sqrt((i + 0.5f) / _taps.size()) * kShadowSoftness;
            const Vec2 around{std::cos(i * kGoldenAngle), std::sin(i * kGoldenAngle)};
            // The square root spreads the taps evenly over a disc, the outermost about 9.8 samples
            // from the centre. Their z is a depth allowance that grows with the radius, so that a
            // slanted surface does not shadow itself at the wider taps.
            _taps[i] = {around * radius * kSamplesPerUnit, -radius * 1.5f};
        }
    }

    float LitShare(const Spot& spot) const {
        // The lift keeps the point clear of its own surface. Where nothing was drawn, the depth is
        // still 1e9 and counts as lit; 12 lit taps of 16 give 0.75.
        const Vec3 centre = Project(spot.position + spot.normal * kShadowLift);
        const auto isLit = [&](Vec3 tap) { return centre.z + tap.z < _depths.At(centre + tap).depth; };
        return static_cast<float>(std::ranges::count_if(_taps, isLit)) / _taps.size();
    }

private:
    // No point of the scaled subject lies further than the square root of 3, about 1.73, from the
    // centre, so the radius of 1.8 keeps it inside the map, at some 142 samples a unit.
    static constexpr float kSamplesPerUnit = kShadowSize / (2.0f * kSubjectRadius);

    Vec3 Project(Vec3 position) const {
        const Vec3 seen = _view * position;
        return {Vec2(seen.x, -seen.y) * kSamplesPerUnit + kShadowSize / 2.0f, seen.z};
    }

    std::vector<Vec3> Project(const std::vector<Spot>& spots) const {
        std::vector<Vec3> points;
        for (const Spot& spot : spots) points.push_back(Project(spot.position));
        return points;
    }

    // Must stay above _depths: members start in this order, and the constructor calls Project to
    // fill _depths. Only the rotation is kept, so the rays are parallel and a depth may be
    // negative.
    glm::mat3 _view = glm::lookAtLH(kToLight, Vec3(0), Vec3(0, 1, 0));
    DepthBuffer _depths;
    std::array<Vec3, 16> _taps{};
};

/// The spots in perspective, moved and scaled to fill a square of `size`.
std::vector<Vec3> Frame(const std::vector<Spot>& spots, Vec3 eye, int size) {
    const glm::mat4 view = glm::lookAtLH(eye, Vec3(0), Vec3(0, 1, 0));
    std::vector<Vec3> points;
    Extent seen;
    for (const Spot& spot : spots) {
        const Vec3 local = view * Vec4(spot.position, 1.0f);
        // Minus one over the distance still grows with distance and, unlike the distance itself,
        // runs straight across a triangle on screen, as the depth buffer's weights need.
        seen.Include(points.emplace_back(Vec3(local.x, -local.y, -1.0f) / local.z));
    }
    // For a portrait of 256 pixels, size is 768 and the longer side fills about 722. Depth takes
    // the same positive zoom, which keeps its order.
    const float zoom = size * kFilledShare / std::max(seen.Size().x, seen.Size().y);
    for (Vec3& point : points) point = (point - seen.Centre()) * zoom + size / 2.0f;
    return points;
}

/// The game's toy shading; keep the two alike.
Rgba8 Shade(const Spot& spot, Vec3 eye, float lit) {
    const Vec3 normal = spot.normal;
    const Vec3 toEye = glm::normalize(eye - spot.position);
    const float occlusion = spot.surface.x;
    const float gloss = spot.surface.y;
    const float facing = glm::clamp(glm::dot(normal, toEye), 0.0f, 1.0f);

    // The light wraps round to a dot product of -0.25, and full shadow still lets a tenth through.
    const float key = glm::clamp((glm::dot(normal, kToLight) + 0.25f) / 1.01f, 0.0f, 1.2f) * glm::mix(0.1f, 1.0f, lit);
    const Vec3 ambient = glm::mix(Vec3(0.52f, 0.42f, 0.50f), Vec3(0.48f, 0.48f, 0.53f), normal.y * 0.5f + 0.5f);
    const float fill = 0.14f * std::max(-normal.z, 0.0f) * facing;
    const Vec3 light = glm::min(ambient + fill + Vec3(0.52f, 0.52f, 0.47f) * key, 1.04f) * (0.45f + 0.55f * occlusion);

    // Shade moves towards a richer version of the colour, never towards grey.
    const float shade = glm::clamp(1.0f - light.g, 0.0f, 1.0f);
    // Scales the largest channel to 1: (0.8, 0.4, 0.2) becomes (1, 0.5, 0.25), which then dims the
    // weaker channels alone. The floor spares black a division by zero.
    const Vec3 hue = spot.color / std::max(LargestOf(spot.color), 0.01f);
    Vec3 color = spot.color * glm::mix(Vec3(1), hue, shade * 0.7f) * (light + Vec3(0.30f, 0.10f, 0.28f) * shade);

    const float mirror = std::max(glm::dot(normal, glm::normalize(kToLight + toEye)), 0.0f);
    const float shine = 0.1f * std::pow(mirror, 14.0f) + 0.8f * gloss * glm::smoothstep(0.962f, 0.996f, mirror);
    const float rim = std::pow(1.0f - facing, 3.0f) * 0.32f * occlusion * std::min(gloss * 4.0f, 1.0f);
    // Highlights take a share of the room left below 1, so 0.8 with a highlight of 0.5 ends at
    // 0.9.
    color += (1.0f - glm::min(color, 1.0f)) * (shine * gloss * lit + rim);

    color = glm::pow(glm::max(glm::mix(color, spot.color, spot.surface.z), 0.0f), Vec3(1.0f / kGamma));
    return Rgba8::From(color.r, color.g, color.b);
}

}  // namespace

PortraitPose Portrait::ReadPose(const RecipeNode& recipe) {
    PortraitPose usual;
    // A flat toy is all front, which it shows best turned a little towards the light.
    if (recipe.BoolOr("flat", false)) usual.turn = 12.0f;
    const std::optional<RecipeNode> icon = recipe.Find("icon");
    // A bare true or false carries no measures, so the usual pose stands.
    if (!icon || icon->IsBool()) return usual;
    icon->AllowOnly({"size", "turn", "pitch"});
    return {.size = icon->IntegerOr("size", usual.size, {32, 768}),
            .turn = icon->NumberOr("turn", usual.turn),
            .pitch = icon->NumberOr("pitch", usual.pitch, {-85, 85})};
}

Mesh Portrait::WithBubbles(const Model& board) {
    std::vector<Vertex> vertices = board.full->Vertices();
    std::vector<std::uint32_t> indices = board.full->Indices();
    for (const BubblePlace& place : board.bubbles) {
        const auto bubble = Primitives::Bubble(place.color);
        // The offset is the count before this bubble's vertices go in, so the indices must come
        // first: after 100 vertices, index 2 becomes 102.
        for (const std::uint32_t index : bubble->Indices()) indices.push_back(index + vertices.size());
        for (Vertex vertex : bubble->Vertices()) {
            vertex.position = place.position + vertex.position * place.radius;
            vertices.push_back(vertex);
        }
    }
    return {std::move(vertices), std::move(indices)};
}

Picture Portrait::Paint(const Mesh& mesh, const PortraitPose& pose) {
    const std::vector<Spot> spots = Pose(mesh, pose.turn);
    const std::vector<std::uint32_t>& indices = mesh.Indices();
    // About 7.1 units. This sets the strength of the perspective but not the size, as Frame
    // rescales.
    const float distance = 1.25f / std::tan(glm::radians(kLensDegrees / 2.0f));
    const Vec3 eye = Stance::Turn({pose.pitch, 0, 0}).Apply({0, 0, -distance});

    const int size = pose.size * kSupersampling;
    const DepthBuffer view(size, Frame(spots, eye, size), indices);
    const SoftShadow shadow(spots, indices);
    Picture picture = Picture::Filled(size, size, {.a = 0});
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const DepthBuffer::Sample& sample = view.At({x, y});
            if (sample.firstIndex < 0) continue;
            const std::uint32_t* corners = &indices[sample.firstIndex];
            const Spot spot = Between(spots[corners[0]], spots[corners[1]], spots[corners[2]], sample.weights);
            picture.At(x, y) = Shade(spot, eye, shadow.LitShare(spot));
        }
    }
    return picture.Shrunk(kSupersampling);
}
