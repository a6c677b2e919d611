#pragma once

#include "backend/gl/GlVertexArray.h"
#include "backend/gl/UploadCache.h"

class Mesh;

/// A Mesh as the graphics driver holds it.
class GlMesh {
public:
    void Upload(const Mesh& mesh);
    /// Draws a copy for each of `count` MeshInstance records in the buffer.
    void Draw(const GlBuffer& instances, std::size_t first, std::size_t count) const;

private:
    GlVertexArray _vertexArray;
    GlBuffer _vertices;
    GlBuffer _blendShape;
    GlBuffer _indices{GL_ELEMENT_ARRAY_BUFFER};
    GLsizei _indexCount = 0;
};

using MeshCache = UploadCache<Mesh, GlMesh>;
