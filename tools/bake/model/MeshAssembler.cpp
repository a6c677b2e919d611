/*
 * Turns a sculpture into one pair of vertex and index buffers of roughly the wanted size. Bubbles
 * go in first, because the triangles they use decide what is left for the pieces. MeshWithinBudget
 * then meshes the pieces at a shared error, without their buried triangles, and AddPiece shades
 * and appends each skin once for every copy. Append brings everything into the game's space, and
 * Finish orders the buffers and gives them away, so an assembler makes one mesh only.
 */
#include "bake/model/MeshAssembler.h"

#include <meshoptimizer.h>

#include <utility>

#include "bake/model/PopIt.h"
#include "engine/assets/Primitives.h"

namespace {

// Triangles must lie deeper than this to be dropped, so those that barely dip below another
// surface stay.
constexpr float kBuriedDepth = 0.012f;
constexpr float kPopItFloorOcclusion = 0.7f;
/// However many triangles the bubbles take, the pieces keep this share of the budget.
constexpr float kLeastShareForPieces = 0.6f;

/// What sets the light mesh apart from the full one.
struct Finesse {
    Fineness firstTry;
    // The steering in MeshWithinBudget stops here, even if the mesh is then still over its budget.
    float coarsestError;
    int occlusionPasses;
    BubbleDetail bubble;
};

constexpr Finesse kFull{.firstTry = {.error = 0.002f, .worstShare = 0.02f, .borderPasses = 2},
                        .coarsestError = 0.012f,
                        .occlusionPasses = 3,
                        .bubble = {.segments = 14, .rings = 3, .isPressable = false}};
constexpr Finesse kLight{.firstTry = {.error = 0.008f, .worstShare = 0.045f, .borderPasses = 1},
                         .coarsestError = 0.03f,
                         .occlusionPasses = 1,
                         .bubble = {.segments = 10, .rings = 2, .isPressable = false}};

const Finesse& FinesseOf(const MeshAssembler::Setup& setup) {
    return setup.isLight ? kLight : kFull;
}

Rgba8 ToRgba8(Vec3 color) {
    return Rgba8::From(color.r, color.g, color.b);
}

}  // namespace

std::shared_ptr<Mesh> MeshAssembler::Assemble(const Sculpture& sculpture, const Setup& setup) {
    MeshAssembler assembler(sculpture, setup);
    if (setup.hasBubbles) {
        for (const PlacedBubble& bubble : sculpture.Bubbles()) assembler.AddBubble(bubble);
    }
    // With 4300 triangles allowed and 3000 spent on bubbles, 1300 are left, but the pieces still
    // get 0.6 * 4300 = 2580. The mesh can therefore exceed its setting.
    const float left = setup.triangles - assembler._indices.size() / 3.0f;
    const std::vector<Surface> skins =
        assembler.MeshWithinBudget(std::max(left, setup.triangles * kLeastShareForPieces));
    // Skins come back in the order of the pieces, so one index serves both.
    for (std::size_t i = 0; i < skins.size(); ++i) {
        const PlacedPiece& placed = sculpture.Pieces()[i];
        for (const Stance& copy : placed.copies) assembler.AddPiece(skins[i], placed, copy);
    }
    return assembler.Finish();
}

// All pieces share one bound on the error, which is steered until their triangles fill the budget.
std::vector<Surface> MeshAssembler::MeshWithinBudget(float budget) const {
    Fineness detail = FinesseOf(_setup).firstTry;
    std::vector<Surface> skins;
    // If no attempt lands in the accepted range, the skins of the last one are used.
    for (int attempt = 0; attempt < 5; ++attempt) {
        skins.clear();
        float triangles = 0;
        for (const PlacedPiece& placed : _sculpture.Pieces()) {
            Surface& skin = skins.emplace_back(placed.piece.Mesh(detail));
            DropBuried(skin, placed);
            // A skin is meshed once but appended for each copy, so it counts that many times.
            triangles += skin.TriangleCount() * placed.copies.size();
        }
        const float fill = triangles / budget;
        // More triangles than wanted raise the error, fewer lower it. A fill of 2 multiplies it by
        // 2.06 to the power 1.2, about 2.4. The factor 1.03 aims at a fill of about 0.97, just
        // below the budget.
        const float error = std::clamp(detail.error * std::pow(fill * 1.03f, 1.2f), Piece::kFinestError,
                                       FinesseOf(_setup).coarsestError);
        // An error that did not change is held at one of its bounds, and another attempt would
        // only repeat this one.
        if ((fill > 0.9f && fill < 1.03f) || error == detail.error) break;
        detail.error = error;
    }
    return skins;
}

void MeshAssembler::DropBuried(Surface& skin, const PlacedPiece& placed) const {
    const auto isBuried = [&](Vec3 position) {
        // All copies share this skin, so a point must be buried in every one of them; a triangle
        // that shows in a single copy has to stay.
        return std::ranges::all_of(placed.copies, [&](const Stance& copy) {
            return _sculpture.Distance(copy.Apply(position), 0.0f, &placed) < -kBuriedDepth;
        });
    };
    std::vector<bool> isPointBuried;
    for (const SkinPoint& point : skin.points) isPointBuried.push_back(isBuried(point.position));

    std::vector<std::uint32_t> kept;
    for (std::size_t first = 0; first < skin.indices.size(); first += 3) {
        const std::span corners(&skin.indices[first], 3);
        Vec3 centre{0.0f};
        for (const std::uint32_t corner : corners) centre += skin.points[corner].position / 3.0f;
        // The centre is tested too, because a large triangle can have three buried corners and
        // still show in the middle. It comes second, so it is worked out only where the corners
        // pass.
        if (std::ranges::all_of(corners, [&](std::uint32_t i) { return isPointBuried[i]; }) && isBuried(centre))
            continue;
        kept.insert(kept.end(), corners.begin(), corners.end());
    }
    // Only the indices shrink. The points no longer used stay until Finish drops them.
    skin.indices = std::move(kept);
}

void MeshAssembler::BakeOcclusion(Surface& skin, const PlacedPiece& placed, const Stance& copy) const {
    const auto occlusionAt = [&](const SkinPoint& point) {
        // A pop-it's floor is shaded evenly, as it is too coarse to show the bubbles' shade.
        const bool isFloor = placed.isPopItBoard && point.normal.z > 0.5f && point.position.z < PopIt::kFloor + 0.02f;
        return isFloor ? kPopItFloorOcclusion : OcclusionAt(copy.Apply(point.position), copy.axes * point.normal);
    };
    for (SkinPoint& point : skin.points) point.occlusion = occlusionAt(point);

    // Long edges would smear it, so those are halved.
    for (int pass = 0; pass < FinesseOf(_setup).occlusionPasses; ++pass) {
        skin.SplitEdges([&](std::uint32_t a, std::uint32_t b, SkinPoint& middle) {
            if (glm::distance(skin.points[a].position, skin.points[b].position) * copy.scale < 0.17f) return false;
            // The middle comes with the occlusion blended from both ends, and is given the real
            // one. The edge is split only where the two differ visibly: 0.9 blended against 0.7
            // measured splits, 0.75 against 0.7 does not.
            const float smeared = std::exchange(middle.occlusion, occlusionAt(middle));
            return std::abs(middle.occlusion - smeared) > 0.08f;
        });
    }
}

float MeshAssembler::OcclusionAt(Vec3 position, Vec3 normal) const {
    // Smooth unions report distances too short; without slack they would mottle open surfaces.
    constexpr float kSlack = 0.8f;
    float blocked = 0.0f;
    // Probes at four heights above the surface. In the open the clearance equals the height and
    // nothing is blocked. A clearance of 0.04 at height 0.1 gives 1 - 0.04 / 0.08 = 0.5, so 0.15
    // is blocked. Four full blocks make 1.2, hence the floor of zero below.
    for (const float height : {0.04f, 0.1f, 0.2f, 0.34f}) {
        const float clearance = _sculpture.Distance(position + normal * height, height);
        blocked += 0.3f * std::clamp(1.0f - clearance / (height * kSlack), 0.0f, 1.0f);
    }
    return std::max(1.0f - blocked, 0.0f);
}

// The skin is taken by value because the occlusion differs from copy to copy and its baking adds
// points. Vertices stay in the piece's own space until Append places them.
void MeshAssembler::AddPiece(Surface skin, const PlacedPiece& placed, const Stance& copy) {
    if (_setup.hasOcclusion && !placed.isDetail) BakeOcclusion(skin, placed, copy);
    std::vector<Vertex> vertices;
    for (const SkinPoint& point : skin.points) {
        vertices.push_back({.position = point.position,
                            .normal = point.normal,
                            .color = ToRgba8(placed.piece.ColorAt(point)),
                            .surface = {.occlusion = Rgba8::ToByte(point.occlusion),
                                        .gloss = Rgba8::ToByte(point.gloss),
                                        .glow = Rgba8::ToByte(placed.piece.Glow())}});
    }
    Append(vertices, skin.indices, copy);
}

void MeshAssembler::AddBubble(const PlacedBubble& bubble) {
    const Finesse& finesse = FinesseOf(_setup);
    const auto mesh = Primitives::Bubble(ToRgba8(bubble.color), finesse.bubble);
    // This mirror and the one in Append cancel out, so a bubble keeps its winding unless its place
    // is itself mirrored.
    Append(mesh->Vertices(), mesh->Indices(), bubble.place * Stance::Mirror(2));
}

void MeshAssembler::Append(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices,
                           const Stance& place) {
    // Mirroring along z, and reading the result as left-handed, shows the same toy: now facing -z.
    const Stance toGame = Stance::Mirror(2) * place;
    // Taken before any vertex is added, as the new indices count from here.
    const auto firstVertex = static_cast<std::uint32_t>(_vertices.size());
    for (Vertex vertex : vertices) {
        vertex.position = toGame.Apply(vertex.position);
        vertex.normal = toGame.axes * vertex.normal;
        _vertices.push_back(vertex);
    }
    for (const std::uint32_t index : indices) _indices.push_back(firstVertex + index);
    // A mirrored triangle faces the wrong way. Reversing the whole new run turns each one round: 0
    // 1 2 3 4 5 becomes 5 4 3 2 1 0.
    if (toGame.IsMirrored()) std::reverse(_indices.end() - std::ssize(indices), _indices.end());
}

std::shared_ptr<Mesh> MeshAssembler::Finish() {
    // The triangle order must be settled first, since the next call lays out the vertices in the
    // order in which the indices use them. It returns how many are in use, and the resize cuts off
    // the rest.
    meshopt_optimizeVertexCache(_indices.data(), _indices.data(), _indices.size(), _vertices.size());
    _vertices.resize(meshopt_optimizeVertexFetch(_vertices.data(), _indices.data(), _indices.size(), _vertices.data(),
                                                 _vertices.size(), sizeof(Vertex)));
    return std::make_shared<Mesh>(std::move(_vertices), std::move(_indices));
}
