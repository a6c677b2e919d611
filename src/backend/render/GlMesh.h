#pragma once

#include <span>

#include "backend/gl/GlVertexArray.h"
#include "backend/gl/UploadCache.h"
#include "backend/render/MeshInstance.h"

class Mesh;

/// A Mesh as the graphics driver holds it.
class GlMesh {
public:
    void Upload(const Mesh& mesh);
    /// Draws a copy for each record, in one call.
    void Draw(std::span<const MeshInstance> instances) const;

private:
    GlVertexArray _vertexArray;
    GlBuffer _vertices;
    GlBuffer _blendShape;
    /// With a buffer of its own the vertex array never changes, which would make the driver compile anew.
    mutable GlBuffer _instances;
    GlBuffer _indices{GL_ELEMENT_ARRAY_BUFFER};
    GLsizei _indexCount = 0;
};

using MeshCache = UploadCache<Mesh, GlMesh>;
