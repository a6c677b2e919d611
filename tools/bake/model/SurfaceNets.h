#pragma once

#include "bake/model/Solids.h"
#include "bake/model/Surface.h"

/// Finds the surface of a solid on a grid: one point in each cell that the surface crosses, and one quad around each
/// grid edge that pierces it.
class SurfaceNets {
public:
    /// A box that hugs the solid, which its own box need not do; empty when there is no solid.
    static Extent TightBox(const BasicSolid& solid);
    static Surface Build(const BasicSolid& solid, const Extent& box, float cell);

private:
    SurfaceNets(const BasicSolid& solid, const Extent& box, float cell);

    void SampleBlock(glm::ivec3 first, int size);
    void VisitCell(glm::ivec3 cell);
    void AddQuad(int cell, int axis, bool startsInside);
    int IndexOf(glm::ivec3 node) const { return node.x + node.y * _stride.y + node.z * _stride.z; }

    const BasicSolid& _solid;
    float _cell;
    Vec3 _origin;
    glm::ivec3 _nodes;
    glm::ivec3 _stride;
    std::vector<float> _distances;
    std::vector<std::uint32_t> _pointOfCell;
    Surface _skin;
};
