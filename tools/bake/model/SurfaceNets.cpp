/*
 * Meshes a solid by sampling its distance on a grid, putting one point into each cell that the
 * surface crosses, and joining the points of the four cells around a crossed grid edge. TightBox
 * narrows a loose box by repeated probing. In Build, the samples must exist before the cells are
 * visited, and the cells go in rising order, because a quad uses points that the cells behind it
 * have already stored.
 */
#include "bake/model/SurfaceNets.h"

namespace {

constexpr int kLargestBlock = 8;
/// Odd margins, in cells, keep the flat faces of a solid off the planes of the grid.
constexpr Vec3 kMargin{1.37f, 1.41f, 1.43f};

glm::ivec3 CornerOffset(int corner) {
    return {corner & 1, (corner >> 1) & 1, corner >> 2};
}

template <typename Visit>
void ForEachNode(glm::ivec3 first, glm::ivec3 end, int step, Visit visit) {
    for (int z = first.z; z < end.z; z += step) {
        for (int y = first.y; y < end.y; y += step) {
            for (int x = first.x; x < end.x; x += step) visit(glm::ivec3(x, y, z));
        }
    }
}

}  // namespace

Extent SurfaceNets::TightBox(const BasicSolid& solid) {
    constexpr int kProbes = 14;
    Extent box = solid.box;
    for (bool isShrinking = true; isShrinking;) {
        const Vec3 step = box.Size() / static_cast<float>(kProbes);
        Extent found;
        ForEachNode(glm::ivec3(0), glm::ivec3(kProbes), 1, [&](glm::ivec3 probe) {
            const Vec3 point = box.low + step * (Vec3(probe) + 0.5f);
            // Half the diagonal of a probe's cell reaches its corners; the extra 0.05 is slack, so
            // that a cell that the solid just touches is kept.
            if (solid.distance(point) < glm::length(step) * 0.55f) found.Include(point, step / 2.0f);
        });
        isShrinking = !found.IsEmpty() && LargestOf(found.Size()) < 0.9f * LargestOf(box.Size());
        box = found;
    }
    return box;
}

Surface SurfaceNets::Build(const BasicSolid& solid, const Extent& box, float cell) {
    SurfaceNets nets(solid, box, cell);
    ForEachNode(glm::ivec3(0), nets._nodes, kLargestBlock, [&](glm::ivec3 at) { nets.SampleBlock(at, kLargestBlock); });
    ForEachNode(glm::ivec3(0), nets._nodes - 1, 1, [&](glm::ivec3 at) { nets.VisitCell(at); });
    return std::move(nets._skin);
}

// A box of 10 cells gets 15 nodes, from about -1.4 to 12.6 cells, which keeps the surface clear of
// the outermost cells. The later members are computed from the earlier ones and need that order of
// declaration.
SurfaceNets::SurfaceNets(const BasicSolid& solid, const Extent& box, float cell)
    : _solid(solid),
      _cell(cell),
      _origin(box.low - kMargin * cell),
      _nodes(glm::ivec3(box.Size() / cell) + 5),
      _stride(1, _nodes.x, _nodes.x * _nodes.y),
      _distances(_stride.z * _nodes.z),
      _pointOfCell(_distances.size()) {}

// A block is filled from one sample only if its farthest corner is still more than a cell from the
// surface: for size 8 the bound is 8.3 cells and that corner 6.1 away. Nodes beside the surface
// thus get their own samples, which VisitCell needs to place crossings.
void SurfaceNets::SampleBlock(glm::ivec3 first, int size) {
    const float halfSpan = (size - 1) / 2.0f;
    const float distance = _solid.distance(_origin + (Vec3(first) + halfSpan) * _cell);
    const glm::ivec3 end = glm::min(first + size, _nodes);
    // Far from the surface only the sign matters, and one sample serves the whole block.
    if (size == 1 || std::abs(distance) > (halfSpan * 2.0f + 1.3f) * _cell) {
        ForEachNode(first, end, 1, [&](glm::ivec3 node) { _distances[IndexOf(node)] = distance; });
    } else {
        ForEachNode(first, end, size / 2, [&](glm::ivec3 part) { SampleBlock(part, size / 2); });
    }
}

void SurfaceNets::VisitCell(glm::ivec3 cell) {
    const int index = IndexOf(cell);
    float corners[8];
    int inside = 0;
    for (int k = 0; k < 8; ++k) {
        corners[k] = _distances[index + IndexOf(CornerOffset(k))];
        inside += corners[k] < 0.0f;
    }
    if (inside == 0 || inside == 8) return;

    Vec4 crossings{0.0f};
    for (int k = 0; k < 8; ++k) {
        for (int axis = 0; axis < 3; ++axis) {
            // For a corner that already has this bit, next is the corner itself, so each of the 12
            // edges counts once.
            const float next = corners[k | (1 << axis)];
            if ((corners[k] < 0.0f) == (next < 0.0f)) continue;
            Vec4 crossing(CornerOffset(k), 1.0f);
            crossing[axis] = corners[k] / (corners[k] - next);
            crossings += crossing;
        }
    }
    Vec3 position = _origin + (Vec3(cell) + Vec3(crossings) / crossings.w) * _cell;
    // One step along the gradient brings the averaged point nearer to the true surface; the limit
    // of half a cell keeps a poor estimate from throwing it far off.
    const float stray = std::clamp(_solid.distance(position), -_cell / 2.0f, _cell / 2.0f);
    position -= Gradient(_solid.distance, position, _cell * 0.2f) * stray;
    _pointOfCell[index] = static_cast<std::uint32_t>(_skin.points.size());
    _skin.points.push_back({.position = position});

    if (cell.x == 0 || cell.y == 0 || cell.z == 0) return;
    for (int axis = 0; axis < 3; ++axis) {
        // A cell handles just the three edges that start at its corner 0 and leaves the other nine
        // to its neighbours, so no quad comes twice.
        if ((corners[0] < 0.0f) != (corners[1 << axis] < 0.0f)) AddQuad(index, axis, corners[0] < 0.0f);
    }
}

void SurfaceNets::AddQuad(int cell, int axis, bool startsInside) {
    int u = _stride[(axis + 1) % 3];
    int v = _stride[(axis + 2) % 3];
    // Swapping the steps reverses the winding, so that the triangles face out of the solid
    // whichever end of the edge is inside.
    if (!startsInside) std::swap(u, v);
    for (const int back : {0, u, u + v, 0, u + v, v}) _skin.indices.push_back(_pointOfCell[cell - back]);
}
