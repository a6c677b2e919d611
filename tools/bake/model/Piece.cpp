/*
 * Builds the skin of one part and colours its points. The constructor meshes the shape on a grid,
 * cuts the paints into it and keeps a finely simplified skin. Mesh works on a copy of that, so it
 * can be called again with other detail: it simplifies, rounds the paint borders, cuts at the
 * fade's ends and then sets normals and gloss. Normals come from the shape's distance function
 * rather than from the triangles, so they stay smooth on a coarse mesh.
 */
#include "bake/model/Piece.h"

#include <meshoptimizer.h>

#include "bake/model/PaintCutter.h"
#include "bake/model/SurfaceNets.h"
#include "bake/recipe/RecipeNode.h"

namespace {

constexpr float kCellsPerUnit = 50.0f;
constexpr float kFlatFaceGloss = 0.1f;

}  // namespace

// The scale and the box are worked out from the shape, so the class must declare the shape before
// them.
Piece::Piece(const RecipeNode& node, float outerScale)
    : _shape(node, {"color", "gloss", "glow", "fade", "paint", "res", "on"}),
      _color(node["color"].Color()),
      _gloss(node.NumberOr("gloss", 0.6f, kShareRange)),
      _glow(node.NumberOr("glow", 0.0f, kShareRange)),
      _scale(outerScale * _shape.Place().scale),
      _box(SurfaceNets::TightBox(_shape.Body())) {
    if (const auto fade = node.Find("fade")) {
        fade->AllowOnly({"color", "from", "to"});
        _fade = {(*fade)["color"].Color(), (*fade)["from"].Point(), (*fade)["to"].Point()};
        // Without a distance between its ends the fade has no direction.
        if (_fade->from == _fade->to) fade->Fail("\"from\" and \"to\" are the same point");
    }
    // The order matters: later paints cover earlier ones, and coat n belongs to the paint at n -
    // 1.
    for (const RecipeNode& paint : node.ItemsOf("paint")) {
        _paints.push_back({Figure(paint, {"color"}), paint["color"].Color()});
    }
    if (_box.IsEmpty()) node.Fail("nothing is left of this part");

    const float size = LargestOf(_box.Size());
    // The cell is in the shape's own units, but the count follows the size as placed. A size of
    // 0.5 at scale 1 gives 25 cells of 0.02; small parts still get 20 and large ones stop at 80,
    // unless "res" decides.
    _cell = size / node.IntegerOr("res", std::clamp(static_cast<int>(size * _scale * kCellsPerUnit), 20, 80), {8, 300});
    PaintCutter cutter(SurfaceNets::Build(_shape.Body(), _box, _cell));
    for (const Paint& paint : _paints) cutter.Cover(paint.region);
    const Surface painted = cutter.Finish();
    // Must come before simplifying, which reads the first point.
    if (painted.indices.empty()) node.Fail("nothing is left of this part, or it is thinner than a cell: raise \"res\"");
    // Uses half the finest error, to spare later calls needless triangles while leaving them most
    // of their allowance.
    _finest = Simplified(painted, kFinestError / 2.0f, 0.005f);
}

Vec3 Piece::ColorAt(const SkinPoint& point) const {
    if (point.coat > 0) return _paints[point.coat - 1].color;
    if (!_fade) return _color;
    // In linear light, which is how colours are mixed across a triangle.
    const Vec3 gamma{2.2f};
    // Halfway between 0 and 1 this gives 0.5, which the next line turns back into about 0.73.
    const Vec3 mixed = Lerp(glm::pow(_color, gamma), glm::pow(_fade->color, gamma), _fade->ShareAt(point.position));
    return glm::pow(mixed, 1.0f / gamma);
}

Surface Piece::Mesh(const Fineness& detail) const {
    Surface skin = Simplified(_finest, detail.error, detail.worstShare);
    for (const Paint& paint : _paints) {
        for (int pass = 0; pass < detail.borderPasses; ++pass) RoundBorder(skin, paint.region);
    }
    if (_fade) {
        for (const float end : {0.0f, 1.0f}) CutAtFade(skin, end);
    }
    // Normals wait until here because the steps above add and move points. Flattening comes last,
    // as it overrides some of them.
    for (SkinPoint& point : skin.points) {
        point.normal = NormalAt(point.position, 0.4f);
        point.gloss = _gloss;
    }
    FlattenLargeFaces(skin);
    return skin;
}

Surface Piece::Simplified(const Surface& skin, float error, float worstShare) const {
    Surface simple = skin;
    const float* positions = &skin.points.front().position.x;
    const float size = meshopt_simplifyScale(positions, skin.points.size(), sizeof(SkinPoint)) * _scale;
    // The error is given in placed units, but the library wants a share of the mesh's size. An
    // error of 0.002 on a size of 0.5 is 0.004; on a size of 0.05 it would be 0.04, which a worst
    // share of 0.02 caps. With a target of 0 indices, only the error ends the simplifying.
    simple.indices.resize(meshopt_simplify(simple.indices.data(), skin.indices.data(), skin.indices.size(), positions,
                                           skin.points.size(), sizeof(SkinPoint), 0, std::min(error / size, worstShare),
                                           0, nullptr));
    // A part so small that it would vanish is kept as it was.
    if (simple.indices.empty()) return skin;
    simple.points.resize(meshopt_optimizeVertexFetch(simple.points.data(), simple.indices.data(), simple.indices.size(),
                                                     skin.points.data(), skin.points.size(), sizeof(SkinPoint)));
    return simple;
}

// Simplifying turns a painted circle into a polygon. This halves the border's edges and moves each new point back to
// where the paint meets the surface.
void Piece::RoundBorder(Surface& skin, const Figure& region) const {
    std::unordered_map<std::uint64_t, int> trianglesAtEdge;
    for (std::size_t i = 0; i < skin.indices.size(); ++i) {
        // Pairs each corner with the next in its triangle; index 5 wraps round to 3. Points are
        // doubled where coats meet, so an edge on a paint border counts one triangle and an inner
        // edge two.
        ++trianglesAtEdge[EdgeKey(skin.indices[i], skin.indices[i - i % 3 + (i + 1) % 3])];
    }
    const auto toPaint = [&](Vec3 point) { return region.Distance(point); };
    skin.SplitEdges([&](std::uint32_t a, std::uint32_t b, SkinPoint& middle) {
        if (trianglesAtEdge[EdgeKey(a, b)] > 1) return false;
        const Vec3 start = skin.points[a].position;
        const Vec3 end = skin.points[b].position;
        // Edges at the borders of other paints also have one triangle, so both ends must lie close
        // to this region's border.
        const bool isOnBorder = std::abs(toPaint(start)) + std::abs(toPaint(end)) < 0.008f;
        if (!isOnBorder || std::abs(toPaint(middle.position)) < 0.0015f) return false;

        Vec3 moved = middle.position;
        for (int step = 0; step < 3; ++step) {
            const Vec3 normal = NormalAt(moved, 0.2f);
            const Vec3 outwards = Gradient(toPaint, moved, 0.002f);
            // Taking out the part along the normal leaves a direction within the surface, so the
            // step towards the paint's border does not lift the point off. The second term below
            // pulls it back onto the shape.
            const Vec3 alongSurface = DirectionOf(outwards - normal * glm::dot(outwards, normal));
            moved -= alongSurface * toPaint(moved) + normal * _shape.Body().distance(moved);
        }
        // At a corner of the paint the search runs off, and would drag a spike after it.
        if (glm::distance(moved, middle.position) > 0.3f * glm::distance(start, end)) return false;
        middle.position = moved;
        return true;
    });
}

// A long triangle that reached past an end of the fade would streak, so each is cut there.
void Piece::CutAtFade(Surface& skin, float end) const {
    skin.SplitEdges([&](std::uint32_t a, std::uint32_t b, SkinPoint& middle) {
        const float before = _fade->ShareAt(skin.points[a].position) - end;
        const float after = _fade->ShareAt(skin.points[b].position) - end;
        // Splits only if the ends lie on different sides. Shares of -0.25 and 0.75 around the end
        // 0 cut the edge at a quarter. For this, ShareAt has to go on below 0 and above 1 outside
        // the fade.
        if (before * after >= 0.0f) return false;
        middle.position = glm::mix(skin.points[a].position, skin.points[b].position, before / (before - after));
        return true;
    });
}

// A large flat face would take its normals from the rounded edges around it, and so streak and flash white.
void Piece::FlattenLargeFaces(Surface& skin) const {
    for (std::size_t first = 0; first < skin.indices.size(); first += 3) {
        SkinPoint* corners[] = {&skin.Corner(first), &skin.Corner(first + 1), &skin.Corner(first + 2)};
        const Vec3 a = corners[0]->position;
        const Vec3 b = corners[1]->position;
        const Vec3 c = corners[2]->position;
        // The cross product is twice the area, so triangles below three cells in area are left
        // alone.
        if (glm::length(glm::cross(b - a, c - a)) < 6.0f * _cell * _cell) continue;

        const Vec3 centre = (a + b + c) / 3.0f;
        const Vec3 normal = NormalAt(centre, 0.1f);
        const bool isFlat = std::ranges::all_of(corners, [&](const SkinPoint* corner) {
            // Samples lie 0.4 of the way to the corners, clear of a rounded rim. The bound allows
            // about a quarter of a degree.
            return glm::dot(normal, NormalAt(glm::mix(centre, corner->position, 0.4f), 0.1f)) > 0.99999f;
        });
        for (SkinPoint* corner : corners) {
            // A corner whose normal is more than about 32 degrees off keeps it, as it belongs to a
            // real bend.
            if (!isFlat || glm::dot(corner->normal, normal) < 0.85f) continue;
            corner->normal = normal;
            corner->gloss = std::min(_gloss, kFlatFaceGloss);
        }
    }
}

// The step is a share of a cell: a wider one evens out fine detail, a narrower one follows the
// shape more closely.
Vec3 Piece::NormalAt(Vec3 point, float cells) const {
    return Gradient(_shape.Body().distance, point, _cell * cells);
}
