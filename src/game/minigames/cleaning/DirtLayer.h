#pragma once

#include <memory>
#include <vector>

#include "engine/core/Geometry.h"

class Mesh;
class Texture;

/// The mud on a toy, as a picture laid over it from the front. It is washed away on the CPU, so it needs no screen.
class DirtLayer {
public:
    /// The mesh's texture coordinates are a projection from the front that covers its bounds.
    explicit DirtLayer(const Mesh& mesh);

    std::shared_ptr<const Texture> GetTexture() const { return _texture; }
    /// The share of the toy's surface, front and back, that is still dirty: 1 at first, and never rising. The jet
    /// reaches only the front, so it stops at about a half.
    float Ratio() const { return static_cast<float>(_dirtyCount) / static_cast<float>(_surfaceCount); }
    /// The place and the radius are in the mesh's space.
    void Wash(Vec2 center, float radius);
    /// A place on the front that is still dirty, if there is one: the one nearest the top left.
    Vec2 FirstDirtyPlace() const;

private:
    static constexpr int kSize = 160;  ///< Texels a side.

    /// Marks the front and returns how many texels the back covers.
    int MarkSurface(const Mesh& mesh);
    Vec2 PlaceOf(int x, int y) const;

    Rect _area;
    std::shared_ptr<Texture> _texture;
    std::vector<bool> _dirty;  ///< Of the front; false too where there is none.
    int _surfaceCount = 1;
    int _dirtyCount = 1;
};
